#include "ui/main/modules.h"

#include "files/translated.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace quindra {

FollowerMaker plotsModuleMaker(QString &problem) {
    static FollowerMaker maker = nullptr;
    static QString reason;
    static bool tried = false;
    if (!tried) {
        tried = true;
        // Where the module is, from the program's own folder only.
        const QDir here(QCoreApplication::applicationDirPath());
        const QStringList places{
            here.filePath(QStringLiteral("quindra-plots.so")),
            QDir::cleanPath(here.filePath(QStringLiteral(QUINDRA_MODULES_FROM_BIN "/quindra-plots.so")))};
        for (const QString &place : places) {
            QLibrary module(place);
            if (!module.load()) {
                reason = module.errorString();
                continue;
            }
            maker = reinterpret_cast<FollowerMaker>(module.resolve("quindraMakePlotsWindow"));
            if (maker)
                break;
            reason = module.errorString();
        }
        if (!maker)
            reason = translated("Form1", "Il modulo dei diagrammi non si è potuto caricare (%1): reinstallare Quindra")
                         .arg(QDir::toNativeSeparators(places.last()));
    }
    problem = reason;
    return maker;
}

} // namespace quindra
