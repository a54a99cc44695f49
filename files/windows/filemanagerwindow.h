// Form2, "Gestione  FILE Salvati": browse to a design file and load it into
// the main window (mode "Apri") or delete it (mode "Elimina").
#pragma once

#include <QWidget>

class QLineEdit;
class QModelIndex;
class QPushButton;

namespace quindra {

class DesignTarget;
class FolderPanel;
class UserDialogs;

class FileManagerWindow final : public QWidget {
    Q_OBJECT
public:
    FileManagerWindow(DesignTarget &target, UserDialogs &dialogs, QWidget *parent);

    // Takes `mode` ("Apri" or "Elimina") and hides the other mode's command.
    void setMode(const QString &mode);
    FolderPanel &panel() const { return *panel_; }

private Q_SLOTS:
    void file1Clicked(const QModelIndex &index);
    void command1Clicked(); // "Carica File Selezionato"
    void command2Clicked(); // "Elimina File Selezionato"
    void command3Clicked(); // "Fine"

private:
    DesignTarget &target_;
    UserDialogs &dialogs_;
    FolderPanel *panel_;
    QLineEdit *text3_; // the mode
    QPushButton *command1_;
    QPushButton *command2_;
    QString nfiles_;
};

// Form4, "Gestione Visualizzazione FILE Salvati": the saved files, to look at.
class FileViewerWindow final : public QWidget {
    Q_OBJECT
public:
    FileViewerWindow(UserDialogs &dialogs, QWidget *parent);
    FolderPanel &panel() const { return *panel_; }

private Q_SLOTS:
    void command3Clicked(); // "Fine"

private:
    FolderPanel *panel_;
};

} // namespace quindra
