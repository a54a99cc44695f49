// The folder browser panel that the saved-file manager, the saved-file viewer
// and the working-folder window share: a drive list, a folder list, a file
// list, the stored working folder under its marker label and, where the
// window has one, a box that follows the folder list.
#pragma once

#include <QList>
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

    // Says the panel's texts in the language of the moment (its window calls
    // it on a language change).
    void showTexts();

    // Opens on the stored working folder (when its window is created).
    void loadPanel();
    // The two folder commands of the working-folder window.
    void createFolder();
    void deleteFolder();

    // The stored working folder loadPanel read (patprec).
    const QString &storedFolder() const { return storedFolder_; }

    // What the user chose: the drive list's entry and the folder the folder
    // list shows.
    QString chosenDrive() const;
    QString chosenFolder() const;
    // The path box (Text1), where the window has one: it follows the folder
    // list; a window may put a file's path in it.
    QString pathBoxText() const;
    void setPathBoxText(const QString &text);

    // The file list: its names, and whether a row's text names its file
    // exactly (not when the name's bytes are not valid UTF-8).
    int fileCount() const;
    QString fileName(int row) const;
    bool fileNameIsExact(int row) const;
    // Reads the folder list and the file list again from the disk.
    void refresh();

    // The panel's parts, for the window's focus order and captions.
    enum class Part { driveList, folderList, fileList, pathBox, storedFolderBox };
    QWidget *part(Part which) const;

Q_SIGNALS:
    // A click on the file list's `row`, and the arrow keys' moves in it.
    void fileClicked(int row);
    void fileHighlighted(int row);

private Q_SLOTS:
    void driveChanged(int index);
    void folderChanged();
    void folderOpenFailed(const QString &folder);
    void folderNameNotHeld(const QString &folder);

private:
    bool isStoredFolder(const QString &folder) const;
    void fillDrives();
    void refreshFiles();

    UserDialogs &dialogs_;
    QWidget *client_;
    QComboBox *driveList_;   // Drive1
    FolderList *folderList_; // Dir1
    QListView *fileList_;    // File1
    QStringListModel *files_;
    QList<bool> filesExact_;       // for each row of the file list
    QLineEdit *pathBox_ = nullptr; // Text1
    QLineEdit *storedFolderBox_;   // Text2
    QLabel *storedMarker_;         // Label3, shown while the stored folder is the one shown
    QString storedFolder_;
    int shownDrive_ = -1; // the drive list's entry before the user's choice
};

} // namespace quindra
