// The saved-file viewer (Form4), "Gestione Visualizzazione FILE Salvati": the saved files, to look at.
#pragma once

#include <QWidget>

namespace quindra {

class FolderPanel;
class UserDialogs;

class FileViewerWindow final : public QWidget {
    Q_OBJECT
public:
    FileViewerWindow(UserDialogs &dialogs, QWidget *parent);
    FolderPanel &panel() const { return *panel_; }

protected:
    void changeEvent(QEvent *event) override; // a language change says the texts again

private Q_SLOTS:
    void endClicked();

private:
    FolderPanel *panel_;
};

} // namespace quindra
