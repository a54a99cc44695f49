/*
 * Lists the volumes a user would know, finds the drive behind a list entry or a path, and
 * remembers the current drive and a folder for each drive. One State object, shared by the whole
 * program, holds the source of volumes and these choices. The volumes are asked for again at each
 * lookup, so a drive mounted meanwhile is found. The current drive is worked out when it is first
 * needed and then kept until it is set or the volumes are replaced.
 */
#include "workdir/drives.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>

#include <algorithm>

namespace quindra::drives {

namespace {

bool recognisable(const QStorageInfo &volume) {
    const QString root = volume.rootPath();
    if (root == QStringLiteral("/"))
        return true;
    // Network mounts are accepted before the device test below, because their device is a server
    // and share, not a path under /dev/.
    const QByteArray type = volume.fileSystemType();
    static const QList<QByteArray> network = {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs"};
    if (network.contains(type))
        return true;
    // Snap images are squashfs on loop devices, whose names do start with /dev/, so the type has
    // to be tested as well.
    if (!volume.device().startsWith("/dev/") || type == "squashfs" || type == "tmpfs" || type == "devtmpfs")
        return false;
    for (const char *hidden : {"/snap/", "/boot", "/proc", "/sys", "/dev", "/run/user", "/var/lib/"})
        if (root.startsWith(QString::fromLatin1(hidden)))
            return false;
    return true;
}

QList<Drive> machineVolumes() {
    QList<Drive> found;
#ifdef Q_OS_WIN
    for (const QFileInfo &drive : QDir::drives())
        found.append({drive.absolutePath(), QString()});
#else
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (recognisable(volume))
            found.append({volume.rootPath(), volume.name()});
#endif
    return found;
}

struct State {
    std::function<QList<Drive>()> volumes = machineVolumes;
    std::optional<QString> current;         // set on first use
    QHash<QString, QString> currentFolders; // by root
};

State &state() {
    static State s;
    return s;
}

// The root must be followed by a slash or by nothing, so "/media/a" does not hold "/media/ab". A
// root that already ends in a slash, such as "/" or "C:/", is also matched by the path without it,
// "C:".
bool contains(const QString &root, const QString &path) {
    if (root.endsWith(QLatin1Char('/')))
        return path.startsWith(root, Qt::CaseInsensitive) || path + QLatin1Char('/') == root;
    return path.compare(root, Qt::CaseInsensitive) == 0 ||
           path.startsWith(root + QLatin1Char('/'), Qt::CaseInsensitive);
}

} // namespace

QString entryText(const Drive &drive) {
    const QString root = QDir::toNativeSeparators(drive.root);
    return drive.label.isEmpty() ? root : root + QStringLiteral(" [") + drive.label + QLatin1Char(']');
}

QList<Drive> list() {
    QList<Drive> all = state().volumes();
    std::sort(all.begin(), all.end(), [](const Drive &a, const Drive &b) { return a.root < b.root; });
    return all;
}

std::optional<Drive> fromEntry(const QString &entry) {
    if (entry.isEmpty())
        return std::nullopt;
    for (const Drive &drive : list()) {
#ifdef Q_OS_WIN
        if (drive.root.startsWith(entry.front(), Qt::CaseInsensitive))
            return drive;
#else
        // The label is not compared: "/media/usb [DATI]" still finds "/media/usb" after a
        // relabelling, while "/media/usb2" does not match it.
        const QString root = QDir::toNativeSeparators(drive.root);
        if (entry == root || entry.startsWith(root + QStringLiteral(" [")))
            return drive;
#endif
    }
    return std::nullopt;
}

std::optional<Drive> containing(const QString &path) {
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    std::optional<Drive> best;
    // With "/" and "/home" mounted, "/home/ham" lies in both; the longer root, 5 characters
    // against 1, wins.
    for (const Drive &drive : list())
        if (contains(drive.root, clean) && (!best || drive.root.size() > best->root.size()))
            best = drive;
    return best;
}

bool isReady(const Drive &drive) {
    const QFileInfo root(drive.root);
    return root.isDir() && root.isReadable() && QDir(drive.root).isReadable();
}

namespace {

// On first use: the current drive is the one of the program's current
// folder, and that folder is the drive's current folder.
State &started() {
    State &s = state();
    if (!s.current) {
        const QString here = QDir::currentPath();
        const auto drive = containing(here);
        s.current = drive ? drive->root : QDir::rootPath();
        if (drive && !s.currentFolders.contains(drive->root))
            s.currentFolders.insert(drive->root, here);
    }
    return s;
}

} // namespace

QString currentDrive() { return *started().current; }

// Going through started() first records the program's folder under its own drive before the
// current drive is replaced.
void setCurrentDrive(const QString &root) { started().current = root; }

QString currentFolder(const QString &root) { return started().currentFolders.value(root, root); }

void setCurrentFolder(const QString &root, const QString &folder) { started().currentFolders.insert(root, folder); }

void setVolumesForTesting(std::function<QList<Drive>()> volumes) {
    State &s = state();
    // An empty function brings back the machine's own volumes. Clearing the rest makes the next
    // use derive the current drive from the new list.
    s.volumes = volumes ? std::move(volumes) : machineVolumes;
    s.current.reset();
    s.currentFolders.clear();
}

} // namespace quindra::drives
