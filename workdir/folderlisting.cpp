#include "workdir/folderlisting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace quindra {

namespace {

// The sort keys of names, all in one buffer: each name case-folded, each
// run of digits written as a marker "0", the count of its digits (leading
// zeros aside) and those digits, so that comparing keys gives the natural
// order ("Disegno2" before "disegno10") without folding at every comparison.
// The UTF-16 units are stored high byte first, so that memcmp orders keys as
// a comparison of their units would: a sort of a million names compares
// bytes, allocates nothing per name and frees everything at once.
class SortKeys {
public:
    explicit SortKeys(const QStringList &names) {
        keys_.reserve(static_cast<std::size_t>(names.size()));
        for (qsizetype i = 0; i < names.size(); ++i)
            add(names[i], i);
    }

    // The positions of the names in their order; names whose keys are equal
    // (they differ only in letter case or leading zeros) in a fixed order.
    std::vector<qsizetype> order(const QStringList &names) {
        // Names in one folder often share a long start ("disegno"): the keys
        // are compared from where they first can differ, eight bytes at once
        // as an integer before the rest byte by byte.
        const std::size_t skip = commonStart();
        for (Key &k : keys_)
            k.head = head(k, skip);
        const char *bytes = bytes_.data();
        std::sort(keys_.begin(), keys_.end(), [&](const Key &a, const Key &b) {
            if (a.head != b.head)
                return a.head < b.head;
            const std::size_t from = std::min({skip + 8, a.size, b.size});
            const int c =
                std::memcmp(bytes + a.offset + from, bytes + b.offset + from, std::min(a.size, b.size) - from);
            if (c != 0)
                return c < 0;
            if (a.size != b.size)
                return a.size < b.size;
            return names[a.name] < names[b.name];
        });
        std::vector<qsizetype> positions;
        positions.reserve(keys_.size());
        for (const Key &k : keys_)
            positions.push_back(k.name);
        return positions;
    }

private:
    struct Key {
        std::size_t offset;
        std::size_t size;
        qsizetype name;
        std::uint64_t head = 0; // the eight bytes after the common start, first byte highest
    };

    // How many bytes every key begins with alike (a whole number of units).
    std::size_t commonStart() const {
        if (keys_.empty())
            return 0;
        const Key &first = keys_.front();
        std::size_t common = first.size;
        for (const Key &k : keys_) {
            std::size_t i = 0;
            const std::size_t most = std::min(common, k.size);
            while (i < most && bytes_[first.offset + i] == bytes_[k.offset + i])
                ++i;
            common = i;
        }
        return common & ~std::size_t(1);
    }

    // Bytes missing at a key's end count as zero, below any unit: a key that
    // ends first sorts first, as a shorter string does.
    std::uint64_t head(const Key &k, std::size_t skip) const {
        std::uint64_t h = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            const std::size_t at = skip + i;
            h = (h << 8) | (at < k.size ? static_cast<unsigned char>(bytes_[k.offset + at]) : 0);
        }
        return h;
    }

    void unit(char16_t u) {
        bytes_.push_back(static_cast<char>(u >> 8));
        bytes_.push_back(static_cast<char>(u & 0xff));
    }

    void add(const QString &name, qsizetype position) {
        const std::size_t start = bytes_.size();
        const auto *c = reinterpret_cast<const char16_t *>(name.utf16());
        const qsizetype n = name.size();
        for (qsizetype i = 0; i < n;) {
            if (c[i] < u'0' || c[i] > u'9') {
                // ASCII letters fold by arithmetic; the rest through Unicode.
                if (c[i] < 0x80)
                    unit(c[i] >= u'A' && c[i] <= u'Z' ? static_cast<char16_t>(c[i] + 32) : c[i]);
                else
                    unit(QChar(c[i]).toCaseFolded().unicode());
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < n && c[end] >= u'0' && c[end] <= u'9')
                ++end;
            qsizetype first = i;
            while (first + 1 < end && c[first] == u'0')
                ++first; // leading zeros aside
            unit(u'0');
            unit(static_cast<char16_t>(std::min<qsizetype>(end - first, 0xffff)));
            for (qsizetype d = first; d < end; ++d)
                unit(c[d]);
            i = end;
        }
        keys_.push_back({start, bytes_.size() - start, position});
    }

    std::vector<char> bytes_;
    std::vector<Key> keys_;
};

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
    list.names =
        QDir(folder).entryList(kind == Kind::files ? QDir::Files : (QDir::Dirs | QDir::NoDotAndDotDot), QDir::NoSort);
    list.exact = QList<bool>(list.names.size(), true);
    return list;
}
#endif

// The positions of `names` in the order a user expects.
std::vector<qsizetype> userOrder(const QStringList &names) { return SortKeys(names).order(names); }

FolderEntries sorted(FolderEntries list) {
    FolderEntries out;
    out.names.reserve(list.names.size());
    out.exact.reserve(list.exact.size());
    for (const qsizetype i : userOrder(list.names)) {
        out.names.append(std::move(list.names[i]));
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
