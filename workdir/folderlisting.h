// What the folder windows list of a folder, read from the disk: its
// subfolders and its files, without hidden or system entries, in the order a
// user expects.
#pragma once

#include <QString>
#include <QStringList>

namespace quindra {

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
