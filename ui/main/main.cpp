#include "ui/common/datetime.h"
#include "ui/common/dialogs.h"
#include "ui/common/fonts.h"
#include "ui/common/style.h"
#include "ui/main/mainwindow.h"
#include "workdir/language.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <optional>

int main(int argc, char **argv) {
    // The font configuration is read while the application connects to the
    // display; the window's first text needs it.
    quindra::FontConfigurationLoader fontConfiguration;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quindra"));
    QApplication::setStyle(new quindra::ProgramStyle);
    // `--lang it|en|de` speaks that language for this run; otherwise the
    // language last chosen, Italian at first.
    QStringList args = QCoreApplication::arguments();
    std::optional<quindra::Language> language;
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString code;
        if (args[i] == QStringLiteral("--lang") && i + 1 < args.size())
            code = args.takeAt(i + 1);
        else if (args[i].startsWith(QStringLiteral("--lang=")))
            code = args[i].mid(7);
        else
            continue;
        args.removeAt(i--);
        language = quindra::languageFromCode(code);
        if (!language)
            std::fprintf(stderr, "quindra: --lang takes it, en or de\n");
    }
    if (const auto problem = quindra::useLanguage(language.value_or(quindra::readLanguageSetting())))
        std::fprintf(stderr, "quindra: %s\n", qPrintable(*problem));
    fontConfiguration.wait();
    quindra::StandardDialogs dialogs;
    quindra::MainWindow window(dialogs, quindra::systemClock());
    window.show();
    // `quindra FILE.dat` (a file opened from the file manager) loads that design.
    if (args.size() > 1)
        QTimer::singleShot(0, &window,
                           [&window, path = QFileInfo(args[1]).absoluteFilePath()] { window.openDesignFile(path); });
    return app.exec();
}
