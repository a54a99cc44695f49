// Opens the main window and enters the first worked example as a user would
// (WR90 from the catalogue, 10 GHz, 16 slots, "Esegui Calcolo "), then
// prints "ready" and stays open until it is killed: scripts/screenshot.sh
// photographs the screen meanwhile. With an argument it then opens one of the
// other windows over it: Form2 (in mode "Apri"), Form3, Form4, Form5 or
// DimaDiForatura (the drilling template) or Diagrammi (the diagrams).
#include "tests/ui/common/darkpalette.h"
#include "ui/common/datetime.h"
#include "ui/common/dialogs.h"
#include "ui/main/mainwindow.h"
#include "ui/main/selector.h"
#include "workdir/configfile.h"
#include "workdir/drives.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPalette>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    // --store-working-folder PATH: store PATH as the working folder, with its
    // drive, as the working-folder window does, and end.
    if (argc == 3 && std::strcmp(argv[1], "--store-working-folder") == 0) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        const auto drive = quindra::drives::containing(folder);
        const quindra::Status stored =
            quindra::writeConfigRecord({drive ? quindra::drives::entryText(*drive) : QString(), folder});
        return stored ? 0 : 1;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // QUINDRA_DEMO_DARK=1: under a dark palette, as a dark desktop theme gives it.
    if (qEnvironmentVariableIsSet("QUINDRA_DEMO_DARK"))
        QApplication::setPalette(quindra::testfiles::darkPalette());
    quindra::StandardDialogs dialogs;
    quindra::MainWindow window(dialogs, quindra::systemClock());
    window.move(0, 0);
    window.show();
    QTimer::singleShot(500, &window, [&window] {
        auto *guide = window.findChild<quindra::Selector *>(QStringLiteral("Combo1"));
        guide->setCurrentIndex(8);
        Q_EMIT guide->activated(8);
        // QUINDRA_DEMO_FREQUENCY: another frequency than 10 GHz (15 shows the band warning).
        const QString frequency = qEnvironmentVariableIsSet("QUINDRA_DEMO_FREQUENCY")
                                      ? qEnvironmentVariable("QUINDRA_DEMO_FREQUENCY")
                                      : QStringLiteral("10");
        QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("Text1")), frequency);
        auto *slots = window.findChild<quindra::Selector *>(QStringLiteral("Combo2"));
        slots->setCurrentIndex(7);
        Q_EMIT slots->activated(7);
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        const QStringList args = QApplication::arguments();
        const QString other = args.size() > 1 ? args[1] : QString();
        const char *item = other == QStringLiteral("Form2")            ? "ApriFile"
                           : other == QStringLiteral("Form3")          ? "Cartella"
                           : other == QStringLiteral("Form4")          ? "VFile"
                           : other == QStringLiteral("Form5")          ? "Info"
                           : other == QStringLiteral("DimaDiForatura") ? "DimaForatura"
                           : other == QStringLiteral("Diagrammi")      ? "Diagrammi"
                                                                       : nullptr;
        QWidget *shown = &window;
        if (item) {
            window.menuBar()->findChild<QAction *>(QString::fromLatin1(item))->trigger();
            if (QWidget *opened = window.findChild<QWidget *>(other)) {
                opened->move(0, 0);
                shown = opened;
            }
        }
        // "ready" and the place of the window to photograph.
        QTimer::singleShot(500, [shown] {
            const QRect place = shown->frameGeometry();
            std::printf("ready %dx%d+%d+%d\n", place.width(), place.height(), place.x(), place.y());
            std::fflush(stdout);
        });
    });
    return app.exec();
}
