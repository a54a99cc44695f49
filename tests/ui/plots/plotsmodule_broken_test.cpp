// A module that is there but is no library: the main window names the file
// that failed and the loader's reason. This test lies in a folder of its own
// beside a file of that name that holds text.
#include "tests/common/sandbox.h"
#include "tests/ui/common/controls.h"
#include "tests/ui/common/runs.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>
#include <QTest>

using namespace quindra;

class PlotsModuleBrokenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBrokenModuleIsNamedWithTheLoadersReason() {
        const QString module = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quindra-plots.so"));
        QVERIFY2(QFile::exists(module), qPrintable(module));
        const testfiles::Sandbox home;
        ScriptedDialogs dialogs;
        MainWindow window(dialogs, systemClock());
        window.show();
        FIND_CONTROL(QAction, diagrammi, window.menuBar(), QStringLiteral("Diagrammi"));
        testfiles::calculateIn(window, 8, "10", 7);
        for (int opening = 0; opening < 2; ++opening) {
            diagrammi->trigger();
            QCOMPARE(dialogs.messages.size(), opening + 1);
            const QString message = dialogs.messages.last();
            QVERIFY2(message.startsWith(QStringLiteral("Il modulo dei diagrammi ") + module +
                                        QStringLiteral(" non si è potuto caricare (")),
                     qPrintable(message));
            // The loader's reason, the file named once.
            QVERIFY2(message.endsWith(QStringLiteral("(invalid ELF header): reinstallare Quindra")), qPrintable(message));
            QCOMPARE(message.count(module), 1);
        }
        QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Diagrammi")));
    }
};

QTEST_MAIN(PlotsModuleBrokenTest)
#include "plotsmodule_broken_test.moc"
