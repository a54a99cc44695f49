// The print command after a completed run, then the drilling template's,
// against whatever print system the environment names (print_test.sh starts
// a CUPS scheduler of its own and points CUPS_SERVER at it).
#include "tests/common/sandbox.h"
#include "tests/ui/common/controls.h"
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

private:
    // WR90 at 10 GHz calculated in `window`, shown; false after a failure.
    [[nodiscard]] static bool calculateIn(MainWindow &window) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            QTest::qFail("the main window is not shown", __FILE__, __LINE__);
            return false;
        }
        auto *guide = testing::uniqueChild<Selector>(&window, QStringLiteral("Combo1"));
        auto *frequency = testing::uniqueChild<QLineEdit>(&window, QStringLiteral("Text1"));
        auto *calculate = testing::uniqueChild<QPushButton>(&window, QStringLiteral("Command1"));
        auto *image = testing::uniqueChild<QWidget>(&window, QStringLiteral("Image1"));
        if (!guide || !frequency || !calculate || !image)
            return false;
        guide->setCurrentIndex(8);
        Q_EMIT guide->activated(8);
        frequency->setText(QStringLiteral("10"));
        QTest::mouseClick(calculate, Qt::LeftButton);
        if (!image->isVisible()) {
            QTest::qFail("no result after the run", __FILE__, __LINE__);
            return false;
        }
        return true;
    }

private Q_SLOTS:
    void printsTheWindowAfterACompletedRun() {
        testfiles::Sandbox home;
        ScriptedDialogs dialogs;
        MainWindow window(dialogs, systemClock());
        if (!calculateIn(window))
            return;
        FIND_CONTROL(QWidget, image1, &window, QStringLiteral("Image1"));
        FIND_CONTROL(QPushButton, print, &window, QStringLiteral("Command3"));
        QVERIFY(image1->isVisible());
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
    }

    // The drilling template of the same result, through the print dialog on
    // the default printer: its three pages (two slots, the launcher, the
    // table) at true scale.
    void printsTheDrillingTemplateOfTheResult() {
        testfiles::Sandbox home;
        ScriptedDialogs dialogs;
        MainWindow window(dialogs, systemClock());
        if (!calculateIn(window))
            return;
        dialogs.acceptPrinter = true;
        FIND_CONTROL(QAction, dimaForatura, window.menuBar(), QStringLiteral("DimaForatura"));
        dimaForatura->trigger();
        FIND_CONTROL(QWidget, drawing, &window, QStringLiteral("DimaDiForatura"));
        FIND_CONTROL(QPushButton, print, drawing, QStringLiteral("Command3"));
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(PrintCommandTest)
#include "print_command_test.moc"
