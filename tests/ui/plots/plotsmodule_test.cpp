// The program's own way to the diagrams: the main window, given no maker,
// loads the module that lies beside it (this test is built beside it, as the
// program is) the first time "Diagrammi" is opened.
#include "tests/common/sandbox.h"
#include "tests/ui/common/languagecheck.h"
#include "tests/ui/common/runs.h"
#include "tests/ui/common/scripteddialogs.h"
#include "tests/ui/common/windowfixture.h"
#include "ui/main/mainwindow.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QAbstractAxis>
#include <QTest>

#include <memory>

using namespace quindra;

class PlotsModuleTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture fixture; // the main window, given no maker of the diagrams
    ScriptedDialogs &dialogs = fixture.dialogs;
    std::unique_ptr<MainWindow> &window = fixture.window;

    // The module's window, if it is open: its own copy of the window's
    // class, found by its name, not its type.
    QWidget *openedPlots() const { return window->findChild<QWidget *>(QStringLiteral("Diagrammi")); }
    void openPlots() { fixture.form1.diagrammi->trigger(); }
    // What the four charts say: their titles, axes and legends.
    static QStringList chartTexts(const QWidget *plots) {
        QStringList texts;
        for (QChartView *view : plots->findChildren<QChartView *>()) {
            QChart *chart = view->chart();
            texts << chart->title();
            for (QAbstractAxis *axis : chart->axes())
                texts << axis->titleText();
            for (QLegendMarker *marker : chart->legend()->markers())
                texts << marker->label();
        }
        texts.removeAll(QString());
        return texts;
    }

private Q_SLOTS:
    void init() {
        fixture.init();
        if (!fixture.openMainWindow())
            return;
    }
    void cleanup() { fixture.cleanup(); }

    void theMainWindowLoadsTheModuleBesideIt() {
        testfiles::calculateIn(*window, 8, "10", 7); // WR90, 10 GHz, 16 slots
        openPlots();
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('\n'))));
        // Its own copy of the window's class: found by its name, not its type.
        QVERIFY(openedPlots());
        FIND_CONTROL(QWidget, plots, window.get(), QStringLiteral("Diagrammi"));
        QVERIFY(plots->isVisible());
        QCOMPARE(plots->findChildren<QGraphicsView *>().size(), 4); // the four charts
        FIND_CONTROL(QLabel, label5, plots, QStringLiteral("Label5"));
        const QString notes = label5->text();
        QVERIFY2(notes.contains(QStringLiteral("4.782")), qPrintable(notes));
    }

    // The window made by the module speaks the program's language: chosen
    // before the window is first opened, or while it is open; its controls,
    // notes, charts and the names it offers for its files.
    void theModulesWindowSpeaksTheProgramsLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("beforeOpening");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English, chosen first") << "en" << true << "Plots";
        QTest::newRow("English, chosen while open") << "en" << false << "Plots";
        QTest::newRow("Deutsch, chosen first") << "de" << true << "Diagramme";
        QTest::newRow("Deutsch, chosen while open") << "de" << false << "Diagramme";
    }
    void theModulesWindowSpeaksTheProgramsLanguage() {
        QFETCH(QString, code);
        QFETCH(bool, beforeOpening);
        QFETCH(QString, caption);
        const Language language = *languageFromCode(code);
        if (beforeOpening)
            testing::switchLanguage(language);
        testfiles::calculateIn(*window, 8, "10", 7);
        openPlots();
        QVERIFY(openedPlots());
        FIND_CONTROL(QWidget, plots, window.get(), QStringLiteral("Diagrammi"));
        FIND_CONTROL(QPushButton, command1, plots, QStringLiteral("Command1"));
        FIND_CONTROL(QLabel, banner, plots, QStringLiteral("staleBanner"));
        const QStringList italianCharts = chartTexts(plots);
        if (!beforeOpening)
            testing::switchLanguage(language);
        QCOMPARE(plots->windowTitle(), caption);
        const QString faults = testing::languageFaults(plots, language);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        const QSet<QString> sources = testing::translatedSources(language);
        const QStringList charts = chartTexts(plots);
        QVERIFY(!charts.isEmpty());
        QStringList left = testing::sourcesIn(charts.join(QLatin1Char('\n')), sources);
        for (const QString &text : charts)
            if (sources.contains(text))
                left << text;
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        if (!beforeOpening)
            QVERIFY(charts != italianCharts);
        // The name offered for a diagram's file.
        QTest::mouseClick(command1, Qt::LeftButton);
        QCOMPARE(dialogs.suggestedFiles.size(), 1);
        const QString stem = QFileInfo(dialogs.suggestedFiles[0]).completeBaseName();
        QVERIFY2(!sources.contains(stem), qPrintable(stem));
        // The stale banner too.
        fixture.form1.text1->setText(QStringLiteral("10.5"));
        QVERIFY(banner->isVisible());
        QVERIFY2(!sources.contains(banner->text()), qPrintable(banner->text()));
    }

    // While the inputs differ from the design drawn, the diagrams say so and
    // offer no save, print or simulation; the next run brings them back.
    void aChangedInputMakesTheDiagramsStale() {
        testfiles::calculateIn(*window, 8, "10", 7);
        openPlots();
        FIND_CONTROL(QWidget, plots, window.get(), QStringLiteral("Diagrammi"));
        FIND_CONTROL(QLabel, banner, plots, QStringLiteral("staleBanner"));
        QList<QPushButton *> outputs;
        for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Command6"}) {
            FIND_CONTROL(QPushButton, output, plots, QString::fromLatin1(name));
            outputs << output;
        }
        const auto enabledOutputs = [&outputs] {
            int enabled = 0;
            for (const QPushButton *output : outputs)
                enabled += output->isEnabled() ? 1 : 0;
            return enabled;
        };
        QVERIFY(!banner->isVisible());
        QCOMPARE(enabledOutputs(), 5);
        fixture.form1.text1->setText(QStringLiteral("10.5"));
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), QStringLiteral("I dati sono cambiati dopo l'ultimo calcolo: premere Esegui Calcolo "));
        QCOMPARE(enabledOutputs(), 0);
        window->run(Command::calculate);
        QVERIFY(!banner->isVisible());
        QCOMPARE(enabledOutputs(), 5);
    }

    void saysWhyThereAreNoDiagramsBeforeARun() {
        openPlots();
        QVERIFY(!openedPlots());
        QCOMPARE(dialogs.messages,
                 QStringList{"I Diagrammi si disegnano dopo un calcolo riuscito: premere Esegui Calcolo "});
    }
};

QTEST_MAIN(PlotsModuleTest)
#include "plotsmodule_test.moc"
