// The saved-file manager (Form2), "Gestione  FILE Salvati": browse to a design file and load it into
// the main window (mode "Apri") or delete it (mode "Elimina").
#pragma once

#include "files/designfile.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace quindra {

class FolderPanel;
class UserDialogs;

// The command the manager was opened for; none until the main window gives
// one.
enum class FileManagerMode { none, apri, elimina };

class FileManagerWindow final : public QWidget {
    Q_OBJECT
public:
    FileManagerWindow(UserDialogs &dialogs, QWidget *parent);

    // Takes `mode` and hides the other mode's command.
    void setMode(FileManagerMode mode);
    FileManagerMode mode() const { return mode_; }
    FolderPanel &panel() const { return *panel_; }

protected:
    void changeEvent(QEvent *event) override; // a language change says the texts again

Q_SIGNALS:
    // The design file at `path` was read and checked. The receiver takes the
    // design into its inputs and says where it came from in its status line
    // (loadedStatusText) before this window closes.
    void designLoaded(const LoadedDesign &design, const QString &path);

private Q_SLOTS:
    void fileClicked(int row);
    void fileHighlighted(int row); // the arrow keys
    void loadClicked();            // "Carica File Selezionato"
    void deleteClicked();          // "Elimina File Selezionato"
    void endClicked();             // "Fine"

private:
    // Why the command must not act on `chosenFile_`, or an empty text: the row
    // clicked last names a file whose name the program cannot hold, and the
    // path box still shows that row. `refusal` is the message, with %1 for
    // the path.
    QString nameNotHeld(const char *refusal) const;

    UserDialogs &dialogs_;
    FileManagerMode mode_ = FileManagerMode::none;
    FolderPanel *panel_;
    QLineEdit *modeBox_;        // Text3: shows the mode's text, as the window always had it; never read
    QPushButton *loadButton_;   // Command1
    QPushButton *deleteButton_; // Command2
    QString chosenFile_;        // the path the last command acted on (nfiles)
    QString clickedPath_;       // what the last click on a file put into the path box
    bool clickedExact_ = true;  // whether that file's name is held exactly
};

// What the status line says of a design loaded from `path`.
QString loadedStatusText(const QString &path);

} // namespace quindra
