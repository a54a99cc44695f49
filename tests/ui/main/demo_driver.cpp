// Opens the main window and enters the first worked example as a user would
// (WR90 from the catalogue, 10 GHz, 16 slots, "Esegui Calcolo "), then
// prints "ready" and stays open until it is killed: scripts/screenshot.sh
// photographs the screen meanwhile. With an argument it then opens one of the
// other windows over it: Form2 (in mode "Apri"), Form3, Form4, Form5 or
// DimaDiForatura (the drilling template) or Diagrammi (the diagrams).
// QUINDRA_DEMO_GUIDE and QUINDRA_DEMO_SLOTS choose another catalogue row and
// slot count (list positions), QUINDRA_DEMO_FREQUENCY another frequency;
// QUINDRA_DEMO_RUN, a field solver's run folder, is loaded into Diagrammi,
// and QUINDRA_DEMO_MEASURED, a measurement file, laid on its match diagram;
// QUINDRA_DEMO_STALE=1 types another frequency once the other window is
// open. The diagrams come from the module beside the program, as the
// program loads them.
#include "tests/ui/common/darkpalette.h"
#include "ui/common/datetime.h"
#include "ui/common/dialogs.h"
#include "ui/main/mainwindow.h"
#include "workdir/language.h"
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

namespace {

// The standard boxes, but a folder asked for is the run to show.
class DemoDialogs final : public quindra::UserDialogs {
public:
    void message(QWidget *parent, const QString &text) override { standard_.message(parent, text); }
    QString input(QWidget *parent, const QString &prompt) override { return standard_.input(parent, prompt); }
    QString saveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter) override {
        return standard_.saveFileName(parent, caption, suggested, filter);
    }
    // QUINDRA_DEMO_MEASURED=FILE: the measurement a file dialog opens.
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override {
        return qEnvironmentVariableIsSet("QUINDRA_DEMO_MEASURED")
                   ? qEnvironmentVariable("QUINDRA_DEMO_MEASURED")
                   : standard_.openFileName(parent, caption, folder, filter);
    }
    bool choosePrinter(QWidget *parent, QPrinter &printer) override { return standard_.choosePrinter(parent, printer); }
    bool confirm(QWidget *parent, const QString &question) override { return standard_.confirm(parent, question); }
    int choose(QWidget *parent, const QString &caption, const QStringList &items, int current) override {
        return qEnvironmentVariableIsSet("QUINDRA_DEMO_RUN") ? current
                                                             : standard_.choose(parent, caption, items, current);
    }
    QString folder(QWidget *parent, const QString &caption, const QString &suggested) override {
        return qEnvironmentVariableIsSet("QUINDRA_DEMO_RUN") ? qEnvironmentVariable("QUINDRA_DEMO_RUN")
                                                             : standard_.folder(parent, caption, suggested);
    }

private:
    quindra::StandardDialogs standard_;
};

int demoIndex(const char *variable, int fallback) {
    bool ok = false;
    const int index = qEnvironmentVariableIntValue(variable, &ok);
    return ok ? index : fallback;
}

} // namespace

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
    // QUINDRA_DEMO_LANG=en|de: in English or German.
    quindra::useLanguage(
        quindra::languageFromCode(qEnvironmentVariable("QUINDRA_DEMO_LANG")).value_or(quindra::Language::italian));
    DemoDialogs dialogs;
    quindra::MainWindow window(dialogs, quindra::systemClock());
    window.move(0, 0);
    window.show();
    QTimer::singleShot(500, &window, [&window] {
        auto *guide = window.findChild<quindra::Selector *>(QStringLiteral("Combo1"));
        const int row = demoIndex("QUINDRA_DEMO_GUIDE", 8);
        guide->setCurrentIndex(row);
        Q_EMIT guide->activated(row);
        // QUINDRA_DEMO_FREQUENCY: another frequency than 10 GHz (15 shows the band warning).
        const QString frequency = qEnvironmentVariableIsSet("QUINDRA_DEMO_FREQUENCY")
                                      ? qEnvironmentVariable("QUINDRA_DEMO_FREQUENCY")
                                      : QStringLiteral("10");
        QTest::keyClicks(window.findChild<QLineEdit *>(QStringLiteral("Text1")), frequency);
        auto *slots = window.findChild<quindra::Selector *>(QStringLiteral("Combo2"));
        const int count = demoIndex("QUINDRA_DEMO_SLOTS", 7);
        slots->setCurrentIndex(count);
        Q_EMIT slots->activated(count);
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
                if (qEnvironmentVariableIsSet("QUINDRA_DEMO_RUN"))
                    if (auto *load = opened->findChild<QPushButton *>(QStringLiteral("Command7")))
                        QTest::mouseClick(load, Qt::LeftButton);
                if (qEnvironmentVariableIsSet("QUINDRA_DEMO_MEASURED"))
                    if (auto *load = opened->findChild<QPushButton *>(QStringLiteral("Command9")))
                        QTest::mouseClick(load, Qt::LeftButton);
                if (qEnvironmentVariableIsSet("QUINDRA_DEMO_STALE"))
                    window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("10.5"));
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
