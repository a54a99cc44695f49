#include "ui/common/datetime.h"
#include "ui/common/dialogs.h"
#include "ui/common/fonts.h"
#include "ui/common/style.h"
#include "ui/main/arguments.h"
#include "ui/main/mainwindow.h"
#include "workdir/configfile.h"
#include "workdir/language.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// `text` on `stream`; false when it could not be written.
bool put(const QString &text, std::FILE *stream) {
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stream) == 0;
}

// The usage after what was wrong, on standard error: status 2.
int misused(const QString &why) {
    put(QStringLiteral("quindra: ") + why + QLatin1Char('\n') + quindra::programUsage(), stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    // `--lang it|en|de` speaks that language for this run; otherwise the
    // language last chosen, Italian at first. The help and a wrong --lang are
    // said before the application connects to the display.
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw.append(QString::fromLocal8Bit(argv[i]));
    const quindra::ProgramArguments early = quindra::readEarlyArguments(raw);
    if (early.help || !early.misuse.isEmpty()) {
        quindra::useLanguage(early.language.value_or(quindra::readLanguageSetting()));
        if (!early.misuse.isEmpty())
            return misused(early.misuse);
        return put(quindra::programUsage() + QLatin1Char('\n') + quindra::programHelp(), stdout) ? 0 : 1;
    }
    // The font configuration is read while the application connects to the
    // display; the window's first text needs it.
    quindra::FontConfigurationLoader fontConfiguration;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quindra"));
    QApplication::setStyle(new quindra::ProgramStyle);
    if (const auto problem = quindra::useLanguage(early.language.value_or(quindra::readLanguageSetting())))
        std::fprintf(stderr, "quindra: %s\n", qPrintable(*problem));
    // Qt's own options are gone from the application's arguments.
    const quindra::ProgramArguments args = quindra::readProgramArguments(QCoreApplication::arguments().mid(1));
    // The font configuration is done before anything ends the program: the
    // application's end takes the font configuration down with it.
    fontConfiguration.wait();
    if (!args.misuse.isEmpty())
        return misused(args.misuse);
    if (args.help)
        return put(quindra::programUsage() + QLatin1Char('\n') + quindra::programHelp(), stdout) ? 0 : 1;
    quindra::StandardDialogs dialogs;
    quindra::MainWindow window(dialogs, quindra::systemClock());
    // Without a home folder nothing is kept or saved: the window says so in
    // a box where it matters, and a terminal hears it at once.
    if (!quindra::homeFolder())
        put(QStringLiteral("quindra: ") + quindra::noHomeFolderReason() + QLatin1Char('\n'), stderr);
    window.show();
    // `quindra FILE.dat` (a file opened from the file manager) loads that design.
    if (!args.file.isEmpty())
        QTimer::singleShot(0, &window,
                           [&window, path = QFileInfo(args.file).absoluteFilePath()] { window.openDesignFile(path); });
    return app.exec();
}
