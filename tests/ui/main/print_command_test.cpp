// The print command after a completed run, then the drilling template's,
// against whatever print system the environment names (print_test.sh starts
// a CUPS scheduler of its own and points CUPS_SERVER at it).
#include "tests/common/sandbox.h"
#include "tests/ui/common/scripteddialogs.h"
#include "ui/main/mainwindow.h"
#include "ui/main/selector.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace quindra;

class PrintCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsTheWindowAfterACompletedRun() {
        testfiles::Sandbox home;
        ScriptedDialogs dialogs;
        MainWindow window(dialogs, systemClock());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *guide = window.findChild<Selector *>(QStringLiteral("Combo1"));
        guide->setCurrentIndex(8);
        Q_EMIT guide->activated(8);
        window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("10"));
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(window.findChild<QWidget *>(QStringLiteral("Image1"))->isVisible());
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));

        // Then the drilling template of the same result, through the print
        // dialog on the default printer: its three pages (two slots, the launcher,
        // the table) at true scale.
        dialogs.acceptPrinter = true;
        window.menuBar()->findChild<QAction *>(QStringLiteral("DimaForatura"))->trigger();
        auto *drawing = window.findChild<QWidget *>(QStringLiteral("DimaDiForatura"));
        QVERIFY(drawing);
        QTest::mouseClick(drawing->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(PrintCommandTest)
#include "print_command_test.moc"
