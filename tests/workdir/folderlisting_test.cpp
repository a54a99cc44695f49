#include "workdir/folderlisting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

namespace quindra {
namespace {

QStringList sorted(QStringList names) {
    sortForUser(names);
    return names;
}

TEST(FolderListing, SortsAsAUserExpects) {
    // Letter case ignored, numbers by value, leading zeros aside, ties in a fixed order.
    EXPECT_EQ(sorted({"disegno10.dat", "Disegno2.dat", "appunti.txt"}),
              (QStringList{"appunti.txt", "Disegno2.dat", "disegno10.dat"}));
    EXPECT_EQ(sorted({"a10", "a9", "a009b", "a0010"}), (QStringList{"a9", "a009b", "a0010", "a10"}));
    EXPECT_EQ(sorted({"b", "B", "a"}), (QStringList{"a", "B", "b"}));
    EXPECT_EQ(sorted({"Ärger", "zeta", "alfa"}), (QStringList{"alfa", "zeta", "Ärger"}));
    EXPECT_EQ(sorted({"x99999999999999999999999", "x100000000000000000000000"}),
              (QStringList{"x99999999999999999999999", "x100000000000000000000000"}));
}

// The natural order written the slow, plain way: compare piece by piece,
// digit runs by value, the rest case-folded; equal names in their own order.
bool naturallyBefore(const QString &a, const QString &b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && a[i].unicode() < 0x80 && b[j].isDigit() && b[j].unicode() < 0x80) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei] >= u'0' && a[ei] <= u'9')
                ++ei;
            while (ej < b.size() && b[ej] >= u'0' && b[ej] <= u'9')
                ++ej;
            QStringView x = QStringView(a).sliced(i, ei - i), y = QStringView(b).sliced(j, ej - j);
            while (x.size() > 1 && x.front() == u'0')
                x = x.sliced(1);
            while (y.size() > 1 && y.front() == u'0')
                y = y.sliced(1);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (x != y)
                return x < y;
            i = ei;
            j = ej;
            continue;
        }
        const char16_t p = a[i].toCaseFolded().unicode(), q = b[j].toCaseFolded().unicode();
        // A digit run against anything else: the run reads as the digit "0" would.
        const char16_t pp = a[i] >= u'0' && a[i] <= u'9' ? u'0' : p;
        const char16_t qq = b[j] >= u'0' && b[j] <= u'9' ? u'0' : q;
        if (pp != qq)
            return pp < qq;
        if (p != q)
            return p < q;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return a.size() - i < b.size() - j;
    return a < b;
}

TEST(FolderListing, SortsAThousandNamesAsThePlainNaturalOrderDoes) {
    // Names sharing long starts, differing in case, digits, leading zeros, length and letters beyond ASCII.
    const QStringList pieces = {"disegno", "Disegno", "DISEGNO", "antenna ", "wr", "", "à", "É", "z"};
    QStringList names;
    std::uint32_t seed = 12345;
    const auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int i = 0; i < 1000; ++i) {
        QString name = pieces[static_cast<qsizetype>(next() % pieces.size())];
        const int digits = static_cast<int>(next() % 6);
        for (int d = 0; d < digits; ++d)
            name += QChar(u'0' + static_cast<char16_t>(next() % 10));
        if (next() % 3 == 0)
            name += QStringLiteral(".dat");
        if (next() % 4 == 0)
            name += QString::number(next() % 100);
        names << name;
    }
    QStringList expected = names;
    std::stable_sort(expected.begin(), expected.end(), naturallyBefore);
    EXPECT_EQ(sorted(names), expected);
}

TEST(FolderListing, SortsNamesAlikeFarIntoThemAsThePlainNaturalOrderDoes) {
    // Names that agree for dozens of characters and part late, end where
    // others go on, differ only in letter case or leading zeros, carry runs of
    // up to forty digits, and have letters of every width, among them UTF-16
    // surrogates (which sort below U+E000 as units, above it as code points).
    const QStringList starts = {"relazione finale antenna a fessure ", "Relazione finale antenna a fessure ",
                                "relazione finale antenna a fessure guida ", "relazione", ""};
    const QStringList letters = {"a", "B", "\u00e9", "\u07ff", "\u0800", "\ue000", "\uffe1", "\U0001F600", " ", "-"};
    QStringList names;
    std::uint32_t seed = 54321;
    const auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    while (names.size() < 2000) {
        QString name = starts[static_cast<qsizetype>(next() % starts.size())];
        const int parts = static_cast<int>(next() % 5);
        for (int p = 0; p < parts; ++p) {
            if (next() % 2 == 0) {
                const int digits = 1 + static_cast<int>(next() % 40);
                for (int d = 0; d < digits; ++d)
                    name += QChar(u'0' + static_cast<char16_t>(next() % 3 == 0 ? 0 : next() % 10));
            } else {
                name += letters[static_cast<qsizetype>(next() % letters.size())];
            }
        }
        names << name;
        if (next() % 8 == 0)
            names << name.toUpper();
        if (next() % 8 == 0)
            names << QString(name).replace(QStringLiteral("1"), QStringLiteral("01"));
    }
    QStringList expected = names;
    std::stable_sort(expected.begin(), expected.end(), naturallyBefore);
    EXPECT_EQ(sorted(names), expected);
}

TEST(FolderListing, ListsNeitherHiddenNorSystemEntries) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    for (const char *folder : {"Antenne", "vuota", ".nascosta"})
        ASSERT_TRUE(dir.mkdir(QString::fromLatin1(folder)));
    for (const char *file : {"disegno10.dat", "Disegno2.dat", ".nascosto"}) {
        QFile f(dir.filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("tubo"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("Disegno2.dat")), dir.filePath(QStringLiteral("link.dat"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("Antenne")), dir.filePath(QStringLiteral("Scorciatoia"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("broken"))));

    EXPECT_EQ(visibleFiles(root.path()), (QStringList{"Disegno2.dat", "disegno10.dat", "link.dat"}));
    EXPECT_EQ(visibleSubfolders(root.path()), (QStringList{"Antenne", "Scorciatoia", "vuota"}));
    EXPECT_EQ(visibleFiles(dir.filePath(QStringLiteral("missing"))), QStringList());
}

TEST(FolderListing, GivesPathsAsTheFolderListShowsThem) {
    EXPECT_EQ(folderListPath(QStringLiteral("/tmp/../tmp/./x/")), QStringLiteral("/tmp/x"));
    EXPECT_EQ(folderListPath(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(folderListPath(QStringLiteral("//usr")), QStringLiteral("/usr"));
}

} // namespace
} // namespace quindra
