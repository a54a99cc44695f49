// The program's own way to the diagrams: the main window, given no maker,
// loads the module that lies beside it (this test is built beside it, as the
// program is) the first time "Diagrammi" is opened.
#include "tests/common/sandbox.h"
#include "tests/ui/common/runs.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

using namespace quindra;

class PlotsModuleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theMainWindowLoadsTheModuleBesideIt() {
        const testfiles::Sandbox home; // a home and a configuration of the test's own
        ScriptedDialogs dialogs;
        MainWindow window(dialogs, systemClock());
        window.show();
        testfiles::calculateIn(window, 8, "10", 7); // WR90, 10 GHz, 16 slots
        window.menuBar()->findChild<QAction *>(QStringLiteral("Diagrammi"))->trigger();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('\n'))));
        // Its own copy of the window's class: found by its name, not its type.
        auto *plots = window.findChild<QWidget *>(QStringLiteral("Diagrammi"));
        QVERIFY(plots);
        QVERIFY(plots->isVisible());
        QCOMPARE(plots->findChildren<QGraphicsView *>().size(), 4); // the four charts
        const QString notes = plots->findChild<QLabel *>(QStringLiteral("Label5"))->text();
        QVERIFY2(notes.contains(QStringLiteral("4.782")), qPrintable(notes));
    }
};

QTEST_MAIN(PlotsModuleTest)
#include "plotsmodule_test.moc"
