/*
 * Sorts paths by what the file system says of them and words the result for messages. pathKind
 * looks at the entry itself first and follows it only when it is a link; notAFileReason turns that
 * answer into a sentence, empty for a regular file. The answer holds for the moment of the call
 * only, so code that opens the path afterwards still has to check what it opened.
 */
#include "files/paths.h"

#include "files/translated.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace quindra {

namespace {

PathKind kindOf(mode_t mode) {
    if (S_ISREG(mode))
        return PathKind::regularFile;
    if (S_ISDIR(mode))
        return PathKind::folder;
    return PathKind::special;
}

} // namespace

QString displayPath(const QString &path) { return QDir::toNativeSeparators(path); }

QString shortDisplayPath(const QString &path) {
    constexpr qsizetype head = 32, tail = 16; // characters of a long name that stay
    const QFileInfo info(path);
    const QString name = info.fileName();
    // A name is cut only when that shortens it: 49 characters (32 + 1 + 16) stay whole, while 60
    // become 32, the ellipsis and 16, again 49.
    if (name.size() <= head + tail + 1)
        return displayPath(path);
    const QString cut = name.left(head) + QChar(0x2026) + name.right(tail);
    const QString folder = path.left(path.size() - name.size());
    return displayPath(folder + cut);
}

bool isPlainFileName(const QString &name) {
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0))
            return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QStringLiteral(".") &&
           name != QStringLiteral("..");
}

QString notAFileReason(const QString &path) {
    const QString shown = displayPath(path);
    switch (pathKind(path)) {
    case PathKind::regularFile: return QString();
    case PathKind::missing: return translated("File", "Il file %1 non esiste").arg(shown);
    case PathKind::folder: return translated("File", "%1 è una cartella, non un file").arg(shown);
    case PathKind::special:
        return translated("File", "%1 è un file di sistema (una pipe, un dispositivo o un socket), non un file di dati")
            .arg(shown);
    case PathKind::linkLoop: return translated("File", "%1 è un collegamento che rimanda a se stesso").arg(shown);
    case PathKind::danglingLink: return translated("File", "%1 è un collegamento a un file che non esiste").arg(shown);
    case PathKind::unreachable: return translated("File", "Impossibile raggiungere il file %1").arg(shown);
    case PathKind::nameTooLong:
        return translated("File", "Il nome del file %1 è troppo lungo per il file system (%2 caratteri)")
            .arg(shortDisplayPath(path))
            .arg(QFileInfo(path).fileName().size());
    }
    return QString();
}

// For a root process isWritable() holds even for a file of mode 0444; the owner's bit is what
// still marks it read-only.
bool isReadOnly(const QFileInfo &file) { return !file.isWritable() || !(file.permissions() & QFileDevice::WriteOwner); }

PathKind pathKind(const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat link;
    if (::lstat(native.constData(), &link) != 0) {
        // ENOTDIR means that a step on the way is not a folder, as in a.txt/b where a.txt is a
        // file, so nothing can exist there.
        if (errno == ENOENT || errno == ENOTDIR)
            return PathKind::missing;
        if (errno == ENAMETOOLONG)
            return PathKind::nameTooLong;
        // lstat does not follow the last link, so a loop reported here lies in the folders on the
        // way.
        return errno == ELOOP ? PathKind::linkLoop : PathKind::unreachable;
    }
    if (!S_ISLNK(link.st_mode))
        return kindOf(link.st_mode);
    struct stat target;
    if (::stat(native.constData(), &target) != 0) {
        if (errno == ELOOP)
            return PathKind::linkLoop;
        // lstat has already found the link itself, so a missing entry now means its target.
        return errno == ENOENT || errno == ENOTDIR ? PathKind::danglingLink : PathKind::unreachable;
    }
    return kindOf(target.st_mode);
}

} // namespace quindra
