#include "workdir/folderlisting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace quindra {

namespace {

bool isDigit(char16_t u) { return u >= u'0' && u <= u'9'; }

// A unit case-folded: ASCII letters by arithmetic, the rest through Unicode.
char16_t folded(char16_t u) {
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + 32) : u;
    return QChar(u).toCaseFolded().unicode();
}

// The sort keys of names, all in one buffer: each name case-folded, each
// run of digits written as a marker "0", the count of its digits (leading
// zeros aside) and those digits, so that comparing keys gives the natural
// order ("Disegno2" before "disegno10") without folding at every comparison.
// Each UTF-16 unit is written as UTF-8 writes a code point of that value, in
// one to three bytes: comparing the bytes orders keys as comparing their
// units would, and a key of ASCII takes a byte a character. A sort of a
// million names allocates nothing per name and frees everything at once.
class SortKeys {
public:
    // Room for `count` keys of about `bytes` bytes in all.
    SortKeys(std::size_t count, std::size_t bytes) {
        bytes_.reserve(bytes);
        starts_.reserve(count + 1);
        starts_.push_back(0);
    }

    void add(QStringView name) {
        const char16_t *c = name.utf16();
        const auto n = static_cast<std::size_t>(name.size());
        for (std::size_t i = 0; i < n;) {
            if (isDigit(c[i]))
                i = addDigits(c, i, n);
            else
                addUnit(folded(c[i++]));
        }
        starts_.push_back(bytes_.size());
    }

    std::size_t size() const { return starts_.size() - 1; }

    // The positions of the keys in their order; keys that are equal (their
    // names differ only in letter case or leading zeros) ordered by
    // `nameLess(a, b)`, which compares the names at positions a and b.
    template <class NameLess> std::vector<std::size_t> order(NameLess nameLess) const {
        std::vector<Item> items(size());
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i].key = i;
        // Runs of keys still to be sorted, kept in a list rather than on the
        // stack: names sharing long starts need many rounds.
        std::vector<Run> pending;
        if (!items.empty())
            pending.push_back({0, items.size(), 0});
        while (!pending.empty()) {
            const Run run = pending.back();
            pending.pop_back();
            sortRun(items, run, pending, nameLess);
        }
        std::vector<std::size_t> positions;
        positions.reserve(items.size());
        for (const Item &item : items)
            positions.push_back(item.key);
        return positions;
    }

private:
    // A key as the sort moves it: sixteen of its bytes, first byte highest,
    // beside its position, so that most comparisons read no key.
    struct Item {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::size_t key = 0;
    };
    using Items = std::vector<Item>::iterator;

    // Items [first, last), whose keys agree in their first `depth` bytes
    // and are none of them shorter.
    struct Run {
        std::size_t first;
        std::size_t last;
        std::size_t depth;
    };

    // The run of digits from `i`: the marker, the count of its digits
    // without leading zeros, those digits; where the run ends.
    std::size_t addDigits(const char16_t *c, std::size_t i, std::size_t n) {
        std::size_t end = i;
        while (end < n && isDigit(c[end]))
            ++end;
        std::size_t first = i;
        while (first + 1 < end && c[first] == u'0')
            ++first; // leading zeros aside
        addUnit(u'0');
        addUnit(static_cast<char16_t>(std::min<std::size_t>(end - first, 0xffff)));
        for (std::size_t d = first; d < end; ++d)
            addUnit(c[d]);
        return end;
    }

    // A unit as UTF-8 writes a code point of that value: one byte below
    // 0x80, two below 0x800, three above. A longer form starts with a
    // higher byte, so the bytes keep the units' order.
    void addUnit(char16_t u) {
        if (u < 0x80)
            bytes_.push_back(static_cast<unsigned char>(u));
        else
            addWideUnit(u);
    }

    void addWideUnit(char16_t u) {
        if (u < 0x800) {
            bytes_.push_back(static_cast<unsigned char>(0xc0 | (u >> 6)));
        } else {
            bytes_.push_back(static_cast<unsigned char>(0xe0 | (u >> 12)));
            bytes_.push_back(static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3f)));
        }
        bytes_.push_back(static_cast<unsigned char>(0x80 | (u & 0x3f)));
    }

    std::size_t keySize(std::size_t key) const { return starts_[key + 1] - starts_[key]; }

    // Eight bytes of a key from `at`, first byte highest; bytes beyond its
    // end count as zero.
    std::uint64_t chunk(std::size_t key, std::size_t at) const {
        const std::size_t begin = starts_[key] + at, end = starts_[key + 1];
        std::uint64_t c = 0;
        for (std::size_t p = begin; p < begin + 8; ++p)
            c = (c << 8) | (p < end ? bytes_[p] : 0u);
        return c;
    }

    // How many bytes from `depth` all the keys share (none of them longer
    // than `depth` falls short of it).
    std::size_t commonStart(Items first, Items last, std::size_t depth) const {
        const unsigned char *model = bytes_.data() + starts_[first->key] + depth;
        std::size_t common = keySize(first->key) - depth;
        for (Items it = first + 1; it != last && common > 0; ++it) {
            const unsigned char *key = bytes_.data() + starts_[it->key] + depth;
            const std::size_t most = std::min(common, keySize(it->key) - depth);
            std::size_t i = 0;
            while (i < most && key[i] == model[i])
                ++i;
            common = i;
        }
        return common;
    }

    static bool chunksLess(const Item &a, const Item &b) { return a.high != b.high ? a.high < b.high : a.low < b.low; }
    static bool sameChunks(const Item &a, const Item &b) { return a.high == b.high && a.low == b.low; }

    // One run sorted: names in one folder often begin alike ("disegno"), so
    // the sixteen bytes each key is sorted on are taken after the start they
    // all share. Keys alike in those sixteen bytes are sorted further.
    template <class NameLess>
    void sortRun(std::vector<Item> &items, const Run &run, std::vector<Run> &pending, NameLess &nameLess) const {
        const Items first = items.begin() + static_cast<std::ptrdiff_t>(run.first);
        const Items last = items.begin() + static_cast<std::ptrdiff_t>(run.last);
        const std::size_t depth = run.depth + commonStart(first, last, run.depth);
        for (Items it = first; it != last; ++it) {
            it->high = chunk(it->key, depth);
            it->low = chunk(it->key, depth + 8);
        }
        std::sort(first, last, chunksLess);
        for (Items alike = first; alike != last;) {
            const Items end = std::find_if(alike + 1, last, [&](const Item &i) { return !sameChunks(i, *alike); });
            if (end - alike > 1)
                sortAlike(items, alike, end, depth + 16, pending, nameLess);
            alike = end;
        }
    }

    // Keys that agree in their first `depth` bytes (the missing ones as
    // zero). Those that end within them are the start of every other one
    // here: they come first, shorter before longer, equal keys by name. The
    // rest is left in `pending`, to be sorted on the bytes that follow.
    template <class NameLess>
    void sortAlike(std::vector<Item> &items, Items first, Items last, std::size_t depth, std::vector<Run> &pending,
                   NameLess &nameLess) const {
        const Items rest = std::partition(first, last, [&](const Item &i) { return keySize(i.key) <= depth; });
        std::sort(first, rest, [&](const Item &a, const Item &b) {
            const std::size_t x = keySize(a.key), y = keySize(b.key);
            return x != y ? x < y : nameLess(a.key, b.key);
        });
        if (last - rest > 1)
            pending.push_back({static_cast<std::size_t>(rest - items.begin()),
                               static_cast<std::size_t>(last - items.begin()), depth});
    }

    std::vector<unsigned char> bytes_;
    std::vector<std::size_t> starts_; // key i is bytes_[starts_[i], starts_[i + 1])
};

// The positions of `names` in the order a user expects.
std::vector<std::size_t> userOrder(const QStringList &names) {
    std::size_t units = 0;
    for (const QString &name : names)
        units += static_cast<std::size_t>(name.size());
    // A key of ASCII takes a byte a character, and two more a run of digits.
    SortKeys keys(static_cast<std::size_t>(names.size()), units + units / 4);
    for (const QString &name : names)
        keys.add(name);
    return keys.order([&](std::size_t a, std::size_t b) {
        return names[static_cast<qsizetype>(a)] < names[static_cast<qsizetype>(b)];
    });
}

enum class Kind { files, folders };

// A name as the program holds it, and whether it is held exactly. ASCII
// reads alike in every encoding of file names: such a name is widened as it
// is, without the decoder. Only beyond ASCII can the way there and back
// differ.
void append(FolderEntries &list, const char *raw) {
    const char *end = raw;
    while (*end != '\0' && static_cast<unsigned char>(*end) < 0x80)
        ++end;
    if (*end == '\0') {
        list.names.append(QString::fromLatin1(raw, end - raw));
        list.exact.append(true);
        return;
    }
    QString name = QFile::decodeName(raw);
    list.exact.append(QFile::encodeName(name) == QByteArrayView(raw));
    list.names.append(std::move(name));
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

// The list in the order a user expects. Each name is moved to its place,
// not copied: the gather reads the old list in no order, and moving touches
// only the list, never the text of the names.
FolderEntries sorted(FolderEntries list) {
    const std::vector<std::size_t> order = userOrder(list.names);
    const auto count = static_cast<qsizetype>(order.size());
    // Made to the size exactly: resize() would leave room to grow.
    FolderEntries out{QStringList(count), QList<bool>(count)};
    QString *names = out.names.data();
    bool *exact = out.exact.data();
    QString *from = list.names.data();
    const bool *fromExact = list.exact.constData();
    for (qsizetype k = 0; k < count; ++k) {
        names[k] = std::move(from[order[static_cast<std::size_t>(k)]]);
        exact[k] = fromExact[order[static_cast<std::size_t>(k)]];
    }
    return out;
}

} // namespace

void sortForUser(QStringList &names) {
    QStringList out;
    out.reserve(names.size());
    for (const std::size_t i : userOrder(names))
        out.append(names[static_cast<qsizetype>(i)]);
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
