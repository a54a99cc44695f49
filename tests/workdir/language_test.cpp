// The language setting: its own small file, Italian when it is missing or
// damaged, and the catalogues compiled in for English and German.
#include "calc/design.h"
#include "wording/designwords.h"
#include "workdir/configfile.h"
#include "workdir/language.h"

#include "tests/common/nohome.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindra {
namespace {

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("XDG_CONFIG_HOME", home_.path().toLocal8Bit());
    }
    void TearDown() override {
        useLanguage(Language::italian);
        qunsetenv("XDG_CONFIG_HOME");
    }
    void writeSetting(const QByteArray &bytes) {
        QDir().mkpath(home_.filePath(QStringLiteral("quindra")));
        QFile file(languageSettingPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir home_;
};

TEST_F(LanguageTest, TheSettingFileNamesTheLanguageOrItIsItalian) {
    EXPECT_EQ(languageSettingPath(), home_.filePath(QStringLiteral("quindra/lingua")));
    EXPECT_EQ(readLanguageSetting(), Language::italian); // no file
    const std::pair<QByteArray, Language> cases[] = {
        {"en\n", Language::english},     {"de", Language::german},
        {"it\n", Language::italian},     {"fr\n", Language::italian},
        {"", Language::italian},         {"\xff\xfe\x00", Language::italian},
        {"en\nde\n", Language::italian}, {QByteArray(4096, 'e'), Language::italian},
    };
    for (const auto &[bytes, expected] : cases) {
        writeSetting(bytes);
        EXPECT_EQ(readLanguageSetting(), expected) << bytes.left(16).toStdString();
    }
}

TEST_F(LanguageTest, APipeIsNeitherWaitedForNorRead) {
    // A pipe with a writer and "de" in it: opening it would not wait, but
    // reading it would, for more than the writer sent (the test's TIMEOUT
    // ends that), and would take what another program sent. It is no setting.
    ASSERT_TRUE(QDir().mkpath(home_.filePath(QStringLiteral("quindra"))));
    const QByteArray path = QFile::encodeName(languageSettingPath());
    ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
    const int writer = ::open(path.constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "de\n", 3), 3);
    EXPECT_EQ(readLanguageSetting(), Language::italian);
    char left[8] = {};
    EXPECT_EQ(::read(writer, left, sizeof left), 3); // still all there: nothing read it
    EXPECT_EQ(std::string(left, 3), "de\n");
    ::close(writer);
}

TEST_F(LanguageTest, WithoutAHomeFolderNothingIsReadOrWritten) {
    testfiles::NoHome noHome;
    if (noHome.rootConfigWasThere())
        GTEST_SKIP() << "/.config exists already: what a run made there could not be told apart";
    EXPECT_EQ(languageSettingPath(), QString());
    EXPECT_EQ(readLanguageSetting(), Language::italian);
    const Status written = writeLanguageSetting(Language::german);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.reason(), noHomeFolderReason());
    EXPECT_FALSE(noHome.somethingMade());
}

TEST_F(LanguageTest, AChoiceIsWrittenAndReadBack) {
    writeSetting("damaged\x01");
    for (Language language : {Language::german, Language::english, Language::italian}) {
        ASSERT_TRUE(writeLanguageSetting(language).ok());
        EXPECT_EQ(readLanguageSetting(), language);
    }
    QFile file(languageSettingPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("it\n"));
}

TEST_F(LanguageTest, AFolderThatCannotBeMadeIsReported) {
    // The configuration folder is a file: nothing can be made inside it.
    QFile blocker(home_.filePath(QStringLiteral("quindra")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Status written = writeLanguageSetting(Language::english);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.reason().contains(home_.filePath(QStringLiteral("quindra")))) << written.reason().toStdString();
}

TEST_F(LanguageTest, TheCatalogueChangesTheCalculationsMessages) {
    const DesignInput input{8, "", "22.86", "10.16", "16"};
    const std::pair<Language, std::string> cases[] = {
        {Language::english, "Wrong or missing data in the Frequency box"},
        {Language::german, "Falsche oder fehlende Angabe im Feld Frequenz"},
        {Language::italian, "Dati Errati o Mancanti per il campo Frequenza"},
    };
    for (const auto &[language, message] : cases) {
        EXPECT_EQ(useLanguage(language), std::nullopt);
        EXPECT_EQ(currentLanguage(), language);
        EXPECT_EQ(designRefusalText(calculateDesign(input), '.'), message);
    }
}

} // namespace
} // namespace quindra
