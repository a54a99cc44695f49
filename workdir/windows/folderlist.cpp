/*
 * Lists folder entries in an order natural to people and shows one folder as a tree, with its
 * ancestors above it and its subfolders below. setPath() normalises and checks a path, then fill()
 * rebuilds the tree from disk; path_ changes only after that has succeeded. Activating a row leads
 * back to setPath() through the path stored in the row. A refresh rebuilds the rows without
 * emitting changed().
 */
#include "workdir/windows/folderlist.h"

#include "ui/common/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>

#include <algorithm>

namespace quindra {

namespace {
constexpr int pathRole = Qt::UserRole;
}

namespace {

// Natural order, letter case ignored: "Disegno2" before "disegno10". Runs of
// digits compare by their value; the rest by case-folded text.
int compareForUser(const QString &a, const QString &b) {
    // Two separate positions, because equal numbers may differ in length: "7" and "007".
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Leading zeros aside, the longer run of digits is the larger number.
            qsizetype si = i, sj = j;
            // Stops before the last digit, so "000" keeps one "0" and equals "0".
            while (si + 1 < ei && a[si] == QLatin1Char('0'))
                ++si;
            while (sj + 1 < ej && b[sj] == QLatin1Char('0'))
                ++sj;
            // For "disegno9" and "disegno10", one digit against two puts 9 first. Nothing is
            // converted to an integer, so a very long run cannot overflow.
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            if (const int c = QStringView(a).sliced(si, ei - si).compare(QStringView(b).sliced(sj, ej - sj)); c != 0)
                return c;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a[i].toCaseFolded(), cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    // One name is the beginning of the other, and the shorter comes first: "Disegno" before
    // "Disegno2".
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Names that differ only in leading zeros also arrive here: "a01" comes before "a1".
    return QString::compare(a, b);  // names that differ only in case: a fixed order
}

}  // namespace

void sortForUser(QStringList &names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return compareForUser(a, b) < 0; });
}

QStringList visibleSubfolders(const QString &folder) {
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    sortForUser(names);
    return names;
}

QStringList visibleFiles(const QString &folder) {
    // Without QDir::Hidden and QDir::System: no dot files, no sockets, pipes
    // or devices.
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::NoSort);
    sortForUser(names);
    return names;
}

QString folderListPath(const QString &folder) {
    // "/srv/a/../b/" becomes "/srv/b". Paths are compared as plain strings in setPath() and
    // entryOpened(), so both sides must have gone through here.
    const QString clean = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
    return QDir::toNativeSeparators(clean);
}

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
    if (!fill(target))
        return false;
    // Like the folder lists users know: opening the folder already open
    // re-reads it but is no change.
    const bool changedFolder = target != path_;
    // Stored before the signal, so a slot that asks for the path gets the new one.
    path_ = target;
    if (changedFolder)
        Q_EMIT changed();
    return true;
}

// When the folder has vanished, fill() gives up before clearing, and the old rows stay.
void FolderList::refresh() {
    if (!path_.isEmpty())
        fill(path_);
}

bool FolderList::fill(const QString &folder) {
    const QDir dir(folder);
    if (!dir.exists())
        return false;
    const QStringList subfolders = visibleSubfolders(folder);

    // The chain from the root down to the folder.
    QStringList chain;
    // For "/srv/data" the chain is "/", "/srv", "/srv/data". It holds at least the folder itself,
    // so parentItem is set after the loop below.
    for (QDir up(folder);; ) {
        chain.prepend(up.absolutePath());
        if (up.isRoot() || !up.cdUp())
            break;
    }

    // Painting is held back until the tree is complete, and must be turned on again before
    // returning.
    setUpdatesEnabled(false);
    clear();
    const QIcon open = toolbarPicture(QStringLiteral("open"));
    QTreeWidgetItem *parentItem = nullptr;
    for (const QString &step : chain) {
        const QDir stepDir(step);
        // dirName() is empty for a root, so its path is shown instead.
        const QString text = stepDir.isRoot() ? QDir::toNativeSeparators(step) : stepDir.dirName();
        auto *item = parentItem ? new QTreeWidgetItem(parentItem, {text}) : new QTreeWidgetItem(this, {text});
        item->setIcon(0, open);
        item->setData(0, pathRole, step);
        item->setExpanded(true);
        parentItem = item;
    }
    // Collected without a parent and added in one call, which spares the view an insertion per
    // row; the tree owns them from then on.
    QList<QTreeWidgetItem *> children;
    children.reserve(subfolders.size());
    for (const QString &name : subfolders) {
        auto *item = new QTreeWidgetItem({name});
        item->setData(0, pathRole, dir.filePath(name));
        children.append(item);
    }
    parentItem->addChildren(children);
    parentItem->setExpanded(true);
    setCurrentItem(parentItem);
    setUpdatesEnabled(true);
    return true;
}

void FolderList::entryOpened(QTreeWidgetItem *item) {
    // Copied out first, because a successful setPath() clears the tree and destroys `item`.
    // Activating the folder already open does nothing; after a failure the old tree stays and
    // openFailed() names the path.
    const QString folder = item->data(0, pathRole).toString();
    if (folderListPath(folder) != path_ && !setPath(folder))
        Q_EMIT openFailed(folderListPath(folder));
}

}  // namespace quindra
