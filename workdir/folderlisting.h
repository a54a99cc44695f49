// What the folder windows list of a folder, read from the disk: its
// subfolders and its files, without hidden or system entries, in the order a
// user expects.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quindra {

// A folder's entries of one kind, in the order a user expects, each with
// whether the program holds its name exactly. A name whose bytes are not
// valid UTF-8 is shown with U+FFFD in their place; no path made from that
// text names the entry, so the windows refuse to act on it.
struct FolderEntries {
    QStringList names;
    QList<bool> exact; // one for each name
};
FolderEntries listSubfolders(const QString &folder);
FolderEntries listFiles(const QString &folder);

// The folders inside `folder` that the list shows, in its order.
QStringList visibleSubfolders(const QString &folder);

// The files inside `folder` that the file list shows (no hidden or system
// files, no pattern), in the order a user expects.
QStringList visibleFiles(const QString &folder);

// `names` in the order a user expects: letter case ignored, numbers by value.
void sortForUser(QStringList &names);

// The path as the folder list gives it: absolute, clean, native separators,
// a final separator only for a root.
QString folderListPath(const QString &folder);

} // namespace quindra
