#include "workdir/drives.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace quindra {
namespace {

using drives::Drive;

class Drives : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(usb.isValid());
        volumes = {{QStringLiteral("/"), QString()},
                   {QStringLiteral("/home"), QStringLiteral("casa")},
                   {usb.path(), QStringLiteral("USB")},
                   {QStringLiteral("/media/ham/GONE"), QStringLiteral("GONE")}};
        drives::setVolumesForTesting([this] { return volumes; });
    }
    void TearDown() override { drives::setVolumesForTesting(nullptr); }

    QTemporaryDir usb;
    QList<Drive> volumes;
};

TEST_F(Drives, EntryTextsAreRootsWithTheirLabels) {
    EXPECT_EQ(drives::entryText({QStringLiteral("/"), QString()}), QStringLiteral("/"));
    EXPECT_EQ(drives::entryText({QStringLiteral("/home"), QStringLiteral("casa")}), QStringLiteral("/home [casa]"));
    const QList<Drive> listed = drives::list();
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed.front().root, QStringLiteral("/")); // in the order of their roots
}

TEST_F(Drives, AnEntryTextIsReadBackByItsRoot) {
    EXPECT_EQ(drives::fromEntry(QStringLiteral("/home [casa]"))->root, QStringLiteral("/home"));
    // The label may have changed since: the root decides.
    EXPECT_EQ(drives::fromEntry(QStringLiteral("/home [altro]"))->root, QStringLiteral("/home"));
    EXPECT_EQ(drives::fromEntry(QStringLiteral("/"))->root, QStringLiteral("/"));
    EXPECT_FALSE(drives::fromEntry(QStringLiteral("/home2 [x]")).has_value());
    EXPECT_FALSE(drives::fromEntry(QStringLiteral("/nowhere")).has_value());
    EXPECT_FALSE(drives::fromEntry(QString()).has_value());
}

TEST_F(Drives, APathBelongsToTheDriveWithTheLongestRoot) {
    EXPECT_EQ(drives::containing(QStringLiteral("/home/ham/Lavori"))->root, QStringLiteral("/home"));
    EXPECT_EQ(drives::containing(QStringLiteral("/home"))->root, QStringLiteral("/home"));
    EXPECT_EQ(drives::containing(QStringLiteral("/homework"))->root, QStringLiteral("/"));
    EXPECT_EQ(drives::containing(QStringLiteral("/etc"))->root, QStringLiteral("/"));
    EXPECT_EQ(drives::containing(usb.filePath(QStringLiteral("a/b")))->root, usb.path());
}

TEST_F(Drives, ADriveWhoseRootCannotBeListedIsNotReady) {
    EXPECT_TRUE(drives::isReady({usb.path(), QString()}));
    EXPECT_TRUE(drives::isReady({QStringLiteral("/"), QString()}));
    EXPECT_FALSE(drives::isReady({QStringLiteral("/media/ham/GONE"), QString()}));
}

TEST_F(Drives, CurrentDriveAndFoldersArePerProgram) {
    // The drive of the current folder at start, with that folder as its current folder.
    EXPECT_EQ(drives::currentDrive(), drives::containing(QDir::currentPath())->root);
    EXPECT_EQ(drives::currentFolder(drives::currentDrive()), QDir::currentPath());
    // Another drive's current folder is its root until it is given another.
    EXPECT_EQ(drives::currentFolder(usb.path()), usb.path());
    drives::setCurrentFolder(usb.path(), usb.filePath(QStringLiteral("x")));
    drives::setCurrentDrive(usb.path());
    EXPECT_EQ(drives::currentFolder(usb.path()), usb.filePath(QStringLiteral("x")));
    EXPECT_EQ(drives::currentDrive(), usb.path());
    EXPECT_EQ(drives::currentFolder(QStringLiteral("/home")), QStringLiteral("/home"));
}

TEST(MachineDrives, TheRootFileSystemIsAlwaysADriveAndPseudoFileSystemsNever) {
    drives::setVolumesForTesting(nullptr);
    const QList<Drive> listed = drives::list();
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed.front().root, QStringLiteral("/"));
    for (const Drive &d : listed)
        for (const char *pseudo : {"/proc", "/sys", "/dev", "/run/user", "/snap/"})
            EXPECT_FALSE(d.root.startsWith(QLatin1String(pseudo))) << d.root.toStdString();
}

} // namespace
} // namespace quindra
