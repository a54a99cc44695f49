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

// A name as the program holds it, and whether it is held exactly.
void append(FolderEntries &list, const char *raw) {
    const QString name = QFile::decodeName(raw);
    bool exact = true;
    for (const char *c = raw; *c; ++c)
        if (static_cast<unsigned char>(*c) >= 0x80) { // only then can the way there and back differ
            exact = QFile::encodeName(name) == QByteArrayView(raw);
            break;
        }
    list.names.append(name);
    list.exact.append(exact);
}

#ifdef Q_OS_UNIX
// Reads the folder itself: QDir looks up every entry's details, which takes
// most of a second for a folder of 100 000 files. An entry's type comes with
// its name; only links and file systems that do not tell need a look-up.
FolderEntries entries(const QString &folder, Kind kind) {
    FolderEntries list;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return list;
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
            append(list, entry->d_name);
    }
    ::closedir(dir);
    return list;
}
#else
FolderEntries entries(const QString &folder, Kind kind) {
    // Without QDir::Hidden and QDir::System: no hidden or system files.
    FolderEntries list;
    list.names = QDir(folder).entryList(kind == Kind::files ? QDir::Files : (QDir::Dirs | QDir::NoDotAndDotDot),
                                        QDir::NoSort);
    list.exact = QList<bool>(list.names.size(), true);
    return list;
}
#endif

// The positions of `names` in the order a user expects.
std::vector<qsizetype> userOrder(const QStringList &names) {
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        keys.emplace_back(sortKey(names[i]), i);
    std::sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
        if (const int c = QStringView(a.first).compare(QStringView(b.first)); c != 0)
            return c < 0;
        return names[a.second] < names[b.second]; // names that differ only in case: a fixed order
    });
    std::vector<qsizetype> order;
    order.reserve(keys.size());
    for (const auto &key : keys)
        order.push_back(key.second);
    return order;
}

FolderEntries sorted(const FolderEntries &list) {
    FolderEntries out;
    out.names.reserve(list.names.size());
    out.exact.reserve(list.exact.size());
    for (const qsizetype i : userOrder(list.names)) {
        out.names.append(list.names[i]);
        out.exact.append(list.exact[i]);
    }
    return out;
}

} // namespace

void sortForUser(QStringList &names) {
    QStringList out;
    out.reserve(names.size());
    for (const qsizetype i : userOrder(names))
        out.append(names[i]);
    names = out;
}

FolderEntries listSubfolders(const QString &folder) { return sorted(entries(folder, Kind::folders)); }

FolderEntries listFiles(const QString &folder) { return sorted(entries(folder, Kind::files)); }

QStringList visibleSubfolders(const QString &folder) { return listSubfolders(folder).names; }

QStringList visibleFiles(const QString &folder) { return listFiles(folder).names; }

QString folderListPath(const QString &folder) {
    const QString clean = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
    return QDir::toNativeSeparators(clean);
}

} // namespace quindra
