// Dir1, the folder list: it shows the folders from the drive's root down to
// the current folder, and the subfolders of the current folder (sorted as a
// user expects, letter case ignored, hidden folders left out). A double click
// or Enter opens an entry; a single click only highlights it.
#pragma once

#include <QTreeWidget>

namespace quindra {

class FolderList final : public QTreeWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);

    // The current folder: a full path that ends in the separator only for a
    // drive's root.
    const QString &path() const { return path_; }

    // Opens `folder`. Fails, leaving the list as it was, when it does not
    // exist or cannot be listed. Raises changed() at once, nested, when the
    // current folder becomes another one.
    bool setPath(const QString &folder);

    // Re-reads the current folder from the disk.
    void refresh();

Q_SIGNALS:
    void changed();
    // The user opened an entry that cannot be opened (gone, or unreadable).
    void openFailed(const QString &folder);
    // The user opened an entry whose name the program cannot hold exactly:
    // its path would name another folder, or none.
    void nameNotHeld(const QString &folder);

private:
    void entryOpened(QTreeWidgetItem *item);
    bool fill(const QString &folder);

    QString path_;
};

} // namespace quindra
