#include "workdir/configfile.h"

#include "tests/common/filebytes.h"
#include "tests/common/nohome.h"
#include "tests/common/sandbox.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace quindra {
namespace {

QByteArray fixture(const char *name) { return testfiles::fixtureBytes(QUINDRA_FIXTURES, name); }

QByteArray contentOf(const QString &path) { return testfiles::fileBytes(path); }

// Every test gets a configuration folder of its own: the user's real
// configuration file is never touched.
class ConfigFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        path = configFilePath();
        ASSERT_TRUE(path.startsWith(home.home())) << path.toStdString();
    }

    void put(const QByteArray &bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    testfiles::Sandbox home;
    QString path;
};

TEST_F(ConfigFile, LivesInTheUsersConfigurationFolder) {
    EXPECT_EQ(path, home.config() + QStringLiteral("/Quindra.sys"));
}

TEST_F(ConfigFile, AFirstStartCreatesTheFolderAndAnEmptyRecord) {
    ASSERT_FALSE(QFile::exists(path));
    ASSERT_TRUE(ensureConfigFile().ok());
    EXPECT_EQ(contentOf(path), fixture("fresh.sys"));
    const auto record = readConfigRecord(configRecordSize);
    ASSERT_TRUE(record.ok());
    EXPECT_EQ(record.value(), ConfigRecord{});
}

TEST_F(ConfigFile, AnExistingFileIsNeverRewrittenByEnsure) {
    for (const QByteArray &content : {QByteArray(), QByteArray("garbage"), fixture("lavori.sys"),
                                      QByteArray::fromHex("ffff") + QByteArray(600, 'x')}) {
        put(content);
        ASSERT_TRUE(ensureConfigFile().ok());
        EXPECT_EQ(contentOf(path), content);
    }
}

TEST_F(ConfigFile, EnsureFailsWhenThePathCannotBeReadAndLeavesItAlone) {
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should be
    const Status s = ensureConfigFile();
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_FALSE(readConfigRecord(configRecordSize).ok());
    EXPECT_FALSE(writeConfigRecord({QStringLiteral("c:"), QStringLiteral("C:\\Lavori")}).ok());
}

TEST_F(ConfigFile, TheDriveAndFolderExampleGivesItsFifteenBytes) {
    ASSERT_TRUE(writeConfigRecord({QStringLiteral("c:"), QStringLiteral("C:\\Lavori")}).ok());
    const QByteArray written = contentOf(path);
    EXPECT_EQ(written, fixture("lavori.sys"));
    EXPECT_EQ(written.first(15), QByteArray::fromHex("0200633a0900433a5c4c61766f7269"));
    EXPECT_EQ(written.sliced(15), QByteArray(485, '\0'));
    for (qsizetype length : {configRecordSize, configPanelRecordSize}) {
        const auto back = readConfigRecord(length);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.value(), (ConfigRecord{QStringLiteral("c:"), QStringLiteral("C:\\Lavori")}));
    }
}

TEST_F(ConfigFile, MissingAndShortFilesReadWithZeroBytes) {
    // Missing: two empty texts, and reading does not create the file.
    auto missing = readConfigRecord(configPanelRecordSize);
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(missing.value(), ConfigRecord{});
    EXPECT_FALSE(QFile::exists(path));

    put(QByteArray());
    EXPECT_EQ(readConfigRecord(configRecordSize).value(), ConfigRecord{});

    // Only the first field: the second length is missing and counts as zero.
    put(QByteArray::fromHex("0200633a"));
    EXPECT_EQ(readConfigRecord(configRecordSize).value(), (ConfigRecord{QStringLiteral("c:"), QString()}));

    // The first field claims 3 bytes; the missing third one is a zero byte.
    put(QByteArray::fromHex("0300633a"));
    EXPECT_EQ(readConfigRecord(configRecordSize).value(), (ConfigRecord{QStringLiteral("c:") + QChar(0), QString()}));
}

TEST_F(ConfigFile, ThePanelsShorterRecordRejectsLongTexts) {
    // Texts of 296 bytes end at byte 299: both readers take them.
    const ConfigRecord fits{QStringLiteral("c:"), QStringLiteral("C:\\") + QString(291, QLatin1Char('a'))};
    ASSERT_TRUE(writeConfigRecord(fits).ok());
    EXPECT_EQ(readConfigRecord(configPanelRecordSize).value(), fits);

    // 297 .. 496 bytes: start-up reads them, the browsing windows do not.
    for (int folderLength : {295, 400, 494}) {
        const ConfigRecord longer{QStringLiteral("c:"), QString(folderLength, QLatin1Char('b'))};
        const Status written = writeConfigRecord(longer);
        ASSERT_TRUE(written.ok()) << folderLength << ' ' << written.reason().toStdString();
        EXPECT_EQ(readConfigRecord(configRecordSize).value(), longer);
        const auto panel = readConfigRecord(configPanelRecordSize);
        EXPECT_FALSE(panel.ok()) << folderLength;
        EXPECT_TRUE(panel.reason().contains(QStringLiteral("campo 2"))) << panel.reason().toStdString();
    }
}

TEST_F(ConfigFile, TextsOverTheLimitWriteNothing) {
    ASSERT_TRUE(writeConfigRecord({QStringLiteral("c:"), QStringLiteral("C:\\Lavori")}).ok());
    const QByteArray before = contentOf(path);
    const Status over = writeConfigRecord({QStringLiteral("c:"), QString(495, QLatin1Char('x'))});
    ASSERT_FALSE(over.ok());
    EXPECT_TRUE(over.reason().contains(QStringLiteral("497 byte, oltre il limite di 496")))
        << over.reason().toStdString();
    EXPECT_EQ(contentOf(path), before);

    const Status greek = writeConfigRecord({QStringLiteral("c:"), QStringLiteral("/home/λ")});
    ASSERT_FALSE(greek.ok());
    EXPECT_EQ(contentOf(path), before);
}

TEST_F(ConfigFile, AWriteKeepsWhatALongerFileHoldsAfterTheRecord) {
    const QByteArray tail = QByteArray("after the record") + QByteArray(20, '\x7f');
    put(fixture("fresh.sys") + tail);
    ASSERT_TRUE(writeConfigRecord({QStringLiteral("c:"), QStringLiteral("C:\\Lavori")}).ok());
    EXPECT_EQ(contentOf(path), fixture("lavori.sys") + tail);
}

TEST_F(ConfigFile, BytesAfterTheSecondFieldHaveNoEffect) {
    QByteArray bytes = fixture("lavori.sys");
    for (qsizetype i = 15; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    put(bytes);
    EXPECT_EQ(readConfigRecord(configRecordSize).value(),
              (ConfigRecord{QStringLiteral("c:"), QStringLiteral("C:\\Lavori")}));
}

TEST_F(ConfigFile, AReadOnlyFileIsNotReplaced) {
    put(fixture("fresh.sys"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    EXPECT_FALSE(writeConfigRecord({QStringLiteral("c:"), QStringLiteral("C:\\Lavori")}).ok());
    EXPECT_EQ(contentOf(path), fixture("fresh.sys"));
    EXPECT_TRUE(ensureConfigFile().ok()); // it can be read, so it exists
}

// The working folder read at start: the file made when missing, the stored
// folder, or the reason it cannot be used.
TEST_F(ConfigFile, TheWorkingFolderAtStartIsTheStoredWholePathOrTheReason) {
    struct Case {
        const char *what;
        std::optional<ConfigRecord> stored; // nothing: no file yet
        bool folderInPlaceOfFile;
        std::optional<QString> folder; // nothing: a reason
        const char *reasonHas;
    };
    const Case cases[] = {
        {"first start", std::nullopt, false, QString(), ""},
        {"none chosen yet", ConfigRecord{}, false, QString(), ""},
        {"a whole path", ConfigRecord{QStringLiteral("c:"), QStringLiteral("/srv/Lavori")}, false,
         QStringLiteral("/srv/Lavori"), ""},
        {"a relative path", ConfigRecord{QStringLiteral("c:"), QStringLiteral("Lavori")}, false, std::nullopt,
         "La Cartella di Lavoro registrata \"Lavori\" non è un percorso completo"},
        {"a folder in the file's place", std::nullopt, true, std::nullopt, "Quindra.sys"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (c.stored) {
            ASSERT_TRUE(writeConfigRecord(*c.stored).ok());
        }
        if (c.folderInPlaceOfFile) {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        const Result<QString> folder = workingFolderAtStart();
        ASSERT_EQ(folder.ok(), c.folder.has_value()) << folder.reason().toStdString();
        if (c.folder) {
            EXPECT_EQ(folder.value(), *c.folder);
            EXPECT_TRUE(QFileInfo(path).isFile()); // made sure of
        } else {
            EXPECT_TRUE(folder.reason().contains(QString::fromUtf8(c.reasonHas))) << folder.reason().toStdString();
        }
    }
}

// HOME unset, empty or relative: no home folder. Qt would take the root
// folder (or the current one) for it; nothing is written there, and each
// operation says why it fails.
TEST(NoHomeFolder, TheConfigurationFileIsNeitherReadNorWritten) {
    for (const std::optional<QByteArray> &home :
         {std::optional<QByteArray>(), std::optional<QByteArray>(""), std::optional<QByteArray>("casa-relativa")}) {
        SCOPED_TRACE(home ? home->toStdString() : "unset");
        testfiles::NoHome noHome(home);
        if (noHome.rootConfigWasThere())
            GTEST_SKIP() << "/.config exists already: what a run made there could not be told apart";
        EXPECT_EQ(homeFolder(), std::nullopt);
        EXPECT_EQ(configFilePath(), QString());
        const Status made = ensureConfigFile();
        ASSERT_FALSE(made.ok());
        EXPECT_EQ(made.reason(), noHomeFolderReason());
        const auto read = readConfigRecord(configRecordSize);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.reason(), noHomeFolderReason());
        const Status written = writeConfigRecord({QStringLiteral("c:"), QStringLiteral("/tmp")});
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.reason(), noHomeFolderReason());
        EXPECT_EQ(workingFolderOrHome(QString()), QString());
        EXPECT_EQ(workingFolderOrHome(QStringLiteral("/srv/lavori")), QStringLiteral("/srv/lavori"));
        EXPECT_FALSE(noHome.somethingMade());
    }
}

TEST(NoHomeFolder, AWholeXdgConfigHomeStillHoldsTheFile) {
    testfiles::Sandbox sandbox;
    const QString config = sandbox.config();
    testfiles::NoHome noHome;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    EXPECT_EQ(configFilePath(), config + QStringLiteral("/Quindra.sys"));
    ASSERT_TRUE(ensureConfigFile().ok());
    EXPECT_TRUE(QFileInfo(configFilePath()).isFile());
    // A relative one counts for nothing.
    qputenv("XDG_CONFIG_HOME", "relativa");
    EXPECT_EQ(configFilePath(), QString());
}

} // namespace
} // namespace quindra
