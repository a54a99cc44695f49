#include "workdir/folderlisting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace quindra {

namespace {

// The sort key of a name: case-folded, with every run of digits padded to a
// fixed width, so that a plain comparison of keys gives the natural order
// ("Disegno2" before "disegno10") without folding at every comparison.
QString sortKey(const QString &name) {
    constexpr qsizetype width = 24;
    QString key;
    key.reserve(name.size() + width);
    const auto *c = reinterpret_cast<const char16_t *>(name.utf16());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n;) {
        if (c[i] < u'0' || c[i] > u'9') {
            // ASCII letters fold by arithmetic; the rest through Unicode.
            if (c[i] < 0x80)
                key.append(QChar(c[i] >= u'A' && c[i] <= u'Z' ? c[i] + 32 : c[i]));
            else
                key.append(QChar(c[i]).toCaseFolded());
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && c[end] >= u'0' && c[end] <= u'9')
            ++end;
        qsizetype start = i;
        while (start + 1 < end && c[start] == u'0')
            ++start; // leading zeros aside
        for (qsizetype pad = end - start; pad < width; ++pad)
            key.append(QLatin1Char('0'));
        key.append(QStringView(c + start, end - start));
        i = end;
    }
    return key;
}

enum class Kind { files, folders };

#ifdef Q_OS_UNIX
// Reads the folder itself: QDir looks up every entry's details, which takes
// most of a second for a folder of 100 000 files. An entry's type comes with
// its name; only links and file systems that do not tell need a look-up.
QStringList entries(const QString &folder, Kind kind) {
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    const int fd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue; // hidden, and "." and ".."
        unsigned char type = entry->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat info;
            if (::fstatat(fd, entry->d_name, &info, 0) != 0)
                continue;
            type = S_ISREG(info.st_mode) ? DT_REG : S_ISDIR(info.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        // Sockets, pipes and devices are system files: never listed.
        if ((kind == Kind::files && type == DT_REG) || (kind == Kind::folders && type == DT_DIR))
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    return names;
}
#else
QStringList entries(const QString &folder, Kind kind) {
    // Without QDir::Hidden and QDir::System: no hidden or system files.
    return QDir(folder).entryList(kind == Kind::files ? QDir::Files : (QDir::Dirs | QDir::NoDotAndDotDot),
                                  QDir::NoSort);
}
#endif

} // namespace

void sortForUser(QStringList &names) {
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.emplace_back(sortKey(names[i]), i);
    std::sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
        if (const int c = QStringView(a.first).compare(QStringView(b.first)); c != 0)
            return c < 0;
        return names[a.second] < names[b.second]; // names that differ only in case: a fixed order
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const auto &key : keys)
        sorted.append(names[key.second]);
    names = sorted;
}

QStringList visibleSubfolders(const QString &folder) {
    QStringList names = entries(folder, Kind::folders);
    sortForUser(names);
    return names;
}

QStringList visibleFiles(const QString &folder) {
    QStringList names = entries(folder, Kind::files);
    sortForUser(names);
    return names;
}

QString folderListPath(const QString &folder) {
    const QString clean = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
    return QDir::toNativeSeparators(clean);
}

} // namespace quindra
