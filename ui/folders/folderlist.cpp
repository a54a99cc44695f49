/*
 * Shows one branch of the folder tree, read from the disk: the chain from the drive's root to the
 * current folder, then that folder's subfolders. Each entry carries its path in an item data role,
 * and activating the entry takes that path to setPath, which checks the folder, lets fill rebuild
 * the tree and then stores the path. refresh runs fill again on the stored path and raises no
 * signal.
 */
#include "ui/folders/folderlist.h"

#include "ui/common/pictures.h"
#include "workdir/drives.h"
#include "workdir/folderlisting.h"

#include <QDir>
#include <QFileInfo>

namespace quindra {

namespace {
constexpr int pathRole = Qt::UserRole;
constexpr int inexactRole = Qt::UserRole + 1; // set on an entry whose name is not held exactly
} // namespace

FolderList::FolderList(QWidget *parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(12);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemActivated, this, &FolderList::entryOpened);
}

bool FolderList::setPath(const QString &folder) {
    if (folder.isEmpty())
        return false;
    const QString target = folderListPath(folder);
    const QFileInfo info(target);
    if (!info.isDir() || !QDir(target).isReadable())
        return false;
    // fill() refuses before it clears the tree, so a failure here keeps the old entries as well as
    // the old path_.
    if (!fill(target))
        return false;
    // Like the folder lists users know: opening the folder already open
    // re-reads it but is no change.
    const bool changedFolder = target != path_;
    // Set before the signal, because receivers run nested in this call and read path().
    path_ = target;
    if (changedFolder)
        Q_EMIT changed();
    return true;
}

void FolderList::refresh() {
    if (!path_.isEmpty())
        fill(path_);
}

bool FolderList::fill(const QString &folder) {
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    const FolderEntries subfolders = listSubfolders(folder);

    // The chain from the drive's root down to the folder; a drive mounted
    // below "/" starts at its own root.
    const auto drive = drives::containing(folder);
    // Stays empty outside a known drive; no absolute path equals it, so the climb then goes on to
    // the file system's root.
    const QString driveRoot = drive ? QDir(drive->root).absolutePath() : QString();
    QStringList chain;
    // The folder itself is added before any test, so the chain is never empty and parentItem is
    // set after the loop over it. For /media/usb/a on a drive rooted at /media/usb the chain is
    // /media/usb, /media/usb/a.
    for (QDir up(folder);;) {
        chain.prepend(up.absolutePath());
        if (up.isRoot() || up.absolutePath() == driveRoot || !up.cdUp())
            break;
    }

    setUpdatesEnabled(false);
    clear();
    const QIcon open = toolbarPicture(QStringLiteral("open"));
    QTreeWidgetItem *parentItem = nullptr;
    for (const QString &step : chain) {
        const QDir stepDir(step);
        const bool top = step == chain.front();
        const QString text =
            top && (stepDir.isRoot() || step == driveRoot) ? QDir::toNativeSeparators(step) : stepDir.dirName();
        auto *item = parentItem ? new QTreeWidgetItem(parentItem, {text}) : new QTreeWidgetItem(this, {text});
        item->setIcon(0, open);
        item->setData(0, pathRole, step);
        item->setExpanded(true);
        parentItem = item;
    }
    QList<QTreeWidgetItem *> children;
    children.reserve(subfolders.names.size());
    for (qsizetype i = 0; i < subfolders.names.size(); ++i) {
        auto *item = new QTreeWidgetItem({subfolders.names[i]});
        item->setData(0, pathRole, dir.filePath(subfolders.names[i]));
        // names and exact run in parallel: index i speaks of the same subfolder in both.
        if (!subfolders.exact[i])
            item->setData(0, inexactRole, true);
        children.append(item);
    }
    parentItem->addChildren(children);
    parentItem->setExpanded(true);
    setCurrentItem(parentItem);
    setUpdatesEnabled(true);
    return true;
}

void FolderList::entryOpened(QTreeWidgetItem *item) {
    // Copied out first: setPath() rebuilds the tree, which deletes item.
    const QString folder = item->data(0, pathRole).toString();
    if (item->data(0, inexactRole).toBool())
        return Q_EMIT nameNotHeld(folderListPath(folder));
    // Activating the current folder's own entry stops at the first test, with no re-read and no
    // signal.
    if (folderListPath(folder) != path_ && !setPath(folder))
        Q_EMIT openFailed(folderListPath(folder));
}

} // namespace quindra
