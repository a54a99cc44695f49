// Drives, the current drive and each drive's current folder, as the folder
// windows expect them, on the real file system.
//
// On Windows a drive is a drive letter. Elsewhere each mounted volume a user
// would recognise is a drive: the root file system, a separate /home,
// removable media and network mounts, but no pseudo file systems (proc,
// sysfs, tmpfs run-time folders, snaps). A drive's entry text is its root
// path, followed by its label in brackets when it has one; an entry text is
// read back by its root path (on Windows by its first character, the letter).
//
// The current drive and the drives' current folders are program-wide and
// outlast the windows: the current drive starts as the drive of the program's
// current folder, with that folder as its current folder; another drive's
// current folder is its root until it is given another.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quindra::drives {

struct Drive {
    QString root;  // "/" or "/media/ham/USB"; "C:/" on Windows
    QString label; // the volume's name, or empty
    friend bool operator==(const Drive &, const Drive &) = default;
};

// What the drive list shows for `drive`.
QString entryText(const Drive &drive);

// The drives, in the order of their root paths.
QList<Drive> list();

// The drive an entry text names, among the drives there are now.
std::optional<Drive> fromEntry(const QString &entryText);

// The drive that holds `path` (the one with the longest root that contains it).
std::optional<Drive> containing(const QString &path);

// A drive is ready when its root can be listed.
bool isReady(const Drive &drive);

// The current drive (its root path).
QString currentDrive();
void setCurrentDrive(const QString &root);

// A drive's current folder: its root until it is given another.
QString currentFolder(const QString &root);
void setCurrentFolder(const QString &root, const QString &folder);

// Tests replace the volumes of the machine with their own and start afresh.
void setVolumesForTesting(std::function<QList<Drive>()> volumes);

} // namespace quindra::drives
