#include "workdir/folderlisting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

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
