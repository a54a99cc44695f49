// The language setting: its own small file, Italian when it is missing or
// damaged, and the catalogues compiled in for English and German.
#include "calc/design.h"
#include "workdir/language.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        EXPECT_EQ(calculateDesign(input).message, message);
    }
}

} // namespace
} // namespace quindra
