// The folder browser panel that the saved-file manager, the saved-file viewer
// and the working-folder window share: a drive list, a folder list, a file
// list, the stored working folder under its marker label and, where the
// window has one, a box that follows the folder list.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;
class QWidget;

namespace quindra {

class FolderList;
class UserDialogs;

class FolderPanel final : public QObject {
    Q_OBJECT
public:
    // Makes the panel's controls inside `client`, at their places; with
    // `withPathBox` also Text1.
    FolderPanel(QWidget *client, bool withPathBox, UserDialogs &dialogs);

    // Opens on the stored working folder (when its window is created).
    void loadPanel();
    // The two folder commands of the working-folder window.
    void createFolder();
    void deleteFolder();

    // The stored working folder loadPanel read (patprec).
    const QString &storedFolder() const { return patprec_; }

    QComboBox *drive1() const { return drive1_; }
    FolderList *dir1() const { return dir1_; }
    QListView *file1() const { return file1_; }
    QLineEdit *text1() const { return text1_; } // null without a path box
    QLineEdit *text2() const { return text2_; }
    QLabel *label3() const { return label3_; }
    // Re-reads the file list's folder.
    void refreshFiles();
    // The file list's name at `row`, and whether that text names the file
    // exactly (not when the name's bytes are not valid UTF-8).
    QString fileName(int row) const;
    bool fileNameIsExact(int row) const;

private Q_SLOTS:
    void driveChanged(int index);
    void folderChanged();
    void folderOpenFailed(const QString &folder);
    void folderNameNotHeld(const QString &folder);

private:
    bool isStoredFolder(const QString &folder) const;
    void fillDrives();

    UserDialogs &dialogs_;
    QWidget *client_;
    QComboBox *drive1_;
    FolderList *dir1_;
    QListView *file1_;
    QStringListModel *files_;
    QList<bool> filesExact_; // for each row of the file list
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_;
    QLabel *label3_;
    QString patprec_;
    int shownDrive_ = -1; // the drive list's entry before the user's choice
};

} // namespace quindra
