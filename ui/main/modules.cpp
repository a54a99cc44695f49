#include "ui/main/modules.h"

#include "files/translated.h"
#include "wording/phrase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace quindra {

namespace {

using TranslatorTaker = void (*)(PhraseTranslator);

// The loader's own reason in Qt's sentence about `place`, which names the
// file twice ("Cannot load library F: (F: invalid ELF header)"): what the
// loader says after the file's last naming.
QString loadersReason(const QString &sentence, const QString &place) {
    const QString named = place + QStringLiteral(": ");
    const qsizetype at = sentence.lastIndexOf(named);
    if (at < 0)
        return sentence;
    QString reason = sentence.mid(at + named.size()).trimmed();
    if (reason.endsWith(QLatin1Char(')')) && !reason.contains(QLatin1Char('(')))
        reason.chop(1);
    return reason;
}

} // namespace

FollowerMaker plotsModuleMaker(QString &problem) {
    static FollowerMaker maker = nullptr;
    static QString reason;
    static bool tried = false;
    if (!tried) {
        tried = true;
        // Where the module is, from the program's own folder only: beside
        // the program in the build tree, in its library folder once installed.
        const QDir here(QCoreApplication::applicationDirPath());
        const QStringList places{
            here.filePath(QStringLiteral("quindra-plots.so")),
            QDir::cleanPath(here.filePath(QStringLiteral(QUINDRA_MODULES_FROM_BIN "/quindra-plots.so")))};
        // The first that is there is the one meant: its failure is the one
        // told, with the loader's own reason. With none there, the installed
        // place is named.
        QString failed = places.last();
        QString why = translated("Form1", "il file non c'è");
        for (const QString &place : places) {
            if (!QFileInfo::exists(place))
                continue;
            failed = place;
            QLibrary module(place);
            if (!module.load()) {
                why = loadersReason(module.errorString(), place);
                break;
            }
            const auto take = reinterpret_cast<TranslatorTaker>(module.resolve("quindraUseTranslator"));
            const auto make = reinterpret_cast<FollowerMaker>(module.resolve("quindraMakePlotsWindow"));
            if (!take || !make) {
                why = loadersReason(module.errorString(), place);
                break;
            }
            // The module's texts are looked up by this program's translator,
            // whichever language it speaks now or later.
            take(currentTranslation);
            maker = make;
            break;
        }
        if (!maker)
            reason =
                translated("Form1", "Il modulo dei diagrammi %1 non si è potuto caricare (%2): reinstallare Quindra")
                    .arg(QDir::toNativeSeparators(failed), why);
    }
    problem = reason;
    return maker;
}

} // namespace quindra
