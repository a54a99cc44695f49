// The working-folder window (Form3), "Path Cartella di Lavoro": the folder panel with its path box and
// the commands to store the working folder, create and delete folders.
#pragma once

#include <QWidget>

namespace quindra {

class FolderPanel;
class UserDialogs;

class WorkingFolderWindow final : public QWidget {
    Q_OBJECT
public:
    WorkingFolderWindow(UserDialogs &dialogs, QWidget *parent);
    FolderPanel &panel() const { return *panel_; }

protected:
    void changeEvent(QEvent *event) override; // a language change says the texts again

private Q_SLOTS:
    void selectFolderClicked();
    void createFolderClicked();
    void deleteFolderClicked();
    void endClicked();

private:
    void selectWorkingFolder();

    UserDialogs &dialogs_;
    FolderPanel *panel_;
};

} // namespace quindra
