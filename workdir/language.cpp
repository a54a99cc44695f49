#include "workdir/language.h"

#include "files/recordfile.h"
#include "files/translated.h"
#include "wording/phrase.h"
#include "workdir/configfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace quindra {

namespace {

struct Row {
    Language language;
    const char *code;
    const char *qtCatalogue; // Qt's own texts; English is the language they are written in
};

constexpr Row rows[] = {
    {Language::italian, "it", "qtbase_it"},
    {Language::english, "en", nullptr},
    {Language::german, "de", "qtbase_de"},
};

const Row &rowOf(Language language) {
    for (const Row &row : rows)
        if (row.language == language)
            return row;
    return rows[0];
}

// The catalogues in use. Read by the calculation's phrases from any thread;
// changed only by `useLanguage`, from the thread that runs the windows.
QTranslator &ownTexts() {
    static QTranslator translator;
    return translator;
}
QTranslator &qtTexts() {
    static QTranslator translator;
    return translator;
}
Language inUse = Language::italian;
bool ownLoaded = false;

std::string translatePhrase(const char *context, const char *source) {
    if (!ownLoaded)
        return source;
    const QString text = ownTexts().translate(context, source);
    return text.isEmpty() ? std::string(source) : text.toStdString();
}

} // namespace

QString languageCode(Language language) { return QString::fromLatin1(rowOf(language).code); }

std::optional<Language> languageFromCode(const QString &code) {
    for (const Row &row : rows)
        if (code == QLatin1String(row.code))
            return row.language;
    return std::nullopt;
}

QString languageSettingPath() {
    const auto folder = userConfigFolder();
    return folder ? QDir(folder.value()).filePath(QStringLiteral("quindra/lingua")) : QString();
}

Language readLanguageSetting() {
    if (languageSettingPath().isEmpty()) // no home folder: nothing was ever kept
        return Language::italian;
    // Read as the configuration record is: only a regular file, so that a
    // pipe or a device there neither blocks the start nor is read. A line of
    // a few letters; anything longer is not a setting.
    const auto bytes = readRecordBytes(languageSettingPath(), 16);
    if (!bytes)
        return Language::italian;
    return languageFromCode(QString::fromLatin1(bytes.value().trimmed())).value_or(Language::italian);
}

Status writeLanguageSetting(Language language) {
    const QString path = languageSettingPath();
    if (path.isEmpty())
        return Status::failure(noHomeFolderReason());
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return Status::failure(
            translated("Lingua", "Impossibile creare la cartella %1").arg(QDir::toNativeSeparators(folder)));
    return writeWholeFile(path, languageCode(language).toLatin1() + '\n');
}

std::optional<QString> useLanguage(Language language) {
    const bool application = QCoreApplication::instance() != nullptr;
    if (application) {
        QCoreApplication::removeTranslator(&ownTexts());
        QCoreApplication::removeTranslator(&qtTexts());
    }
    ownLoaded = false;
    inUse = Language::italian;
    setPhraseTranslator(translatePhrase);

    std::optional<QString> problem;
    if (language != Language::italian) {
        const QString catalogue = QStringLiteral(":/quindra/i18n/quindra_%1.qm").arg(languageCode(language));
        if (ownTexts().load(catalogue)) {
            ownLoaded = true;
            inUse = language;
        } else {
            problem = translated("Lingua", "Impossibile leggere le traduzioni %1").arg(catalogue);
        }
    }
    // Qt's own texts follow the language actually spoken.
    if (const char *qt = rowOf(inUse).qtCatalogue;
        qt && !qtTexts().load(QString::fromLatin1(qt), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        problem =
            problem.value_or(translated("Lingua", "Impossibile leggere le traduzioni di Qt %1 in %2")
                                 .arg(QString::fromLatin1(qt),
                                      QDir::toNativeSeparators(QLibraryInfo::path(QLibraryInfo::TranslationsPath))));
    else if (qt && application)
        QCoreApplication::installTranslator(&qtTexts());
    if (ownLoaded && application)
        QCoreApplication::installTranslator(&ownTexts());
    return problem;
}

Language currentLanguage() { return inUse; }

} // namespace quindra
