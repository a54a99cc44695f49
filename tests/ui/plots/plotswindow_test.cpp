// The diagrams window, opened from the main window after a run.
#include "tests/common/filebytes.h"
#include "tests/common/sandbox.h"
#include "tests/ui/common/languagecheck.h"
#include "tests/ui/common/darkpalette.h"
#include "tests/ui/common/runs.h"
#include "tests/ui/common/linkedplots.h"
#include "tests/ui/common/scripteddialogs.h"
#include "tests/ui/common/windowfixture.h"
#include "calc/design.h"
#include "files/recordfile.h"
#include "models/match.h"
#include "models/tolerance.h"
#include "ui/common/decimal.h"
#include "ui/main/mainwindow.h"
#include "ui/main/modules.h"
#include "ui/main/selector.h"
#include "ui/plots/plotswindow.h"

#include <QAction>
#include <QAreaSeries>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QSvgRenderer>
#include <QTest>
#include <QTextDocument>
#include <QValueAxis>

#include <cmath>
#include <memory>

using namespace quindra;

class PlotsWindowTest : public QObject {
    Q_OBJECT

private:
    testing::WindowFixture fixture;
    ScriptedDialogs &dialogs = fixture.dialogs;
    std::unique_ptr<testfiles::Sandbox> &home = fixture.home;
    std::unique_ptr<MainWindow> &window = fixture.window;
    testing::MainWindowControls &form1 = fixture.form1;

    // The diagrams window's controls that the tests reach, each named as
    // its objectName.
    struct PlotsControls {
        PlotsWindow *window = nullptr;
        QChartView *charts[4] = {};
        QLabel *label5 = nullptr;
        QLabel *staleBanner = nullptr;
        QPushButton *command1 = nullptr, *command2 = nullptr, *command3 = nullptr, *command4 = nullptr,
                    *command6 = nullptr, *command7 = nullptr, *command8 = nullptr, *command9 = nullptr;
        QComboBox *combo1 = nullptr, *combo2 = nullptr, *combo3 = nullptr;
        QLineEdit *text1 = nullptr, *text2 = nullptr;
        QProgressBar *progressBar1 = nullptr;
    };
    PlotsControls p; // found by openPlots

    // The window opened with "Diagrammi", and its controls found; false
    // after a failure that names the first one missing.
    [[nodiscard]] bool openPlots() {
        form1.diagrammi->trigger();
        p = PlotsControls();
        p.window = testing::uniqueChild<PlotsWindow>(window.get(), QStringLiteral("Diagrammi"));
        if (!p.window)
            return false;
        bool all = true;
        const auto in = [&](auto *&control, const QString &name) {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(control)>>;
            control = testing::uniqueChild<T>(p.window, name);
            all = all && control;
        };
        for (int i = 0; i < 4; ++i)
            in(p.charts[i], QStringLiteral("Chart%1").arg(i + 1));
        in(p.label5, QStringLiteral("Label5"));
        in(p.staleBanner, QStringLiteral("staleBanner"));
        in(p.command1, QStringLiteral("Command1"));
        in(p.command2, QStringLiteral("Command2"));
        in(p.command3, QStringLiteral("Command3"));
        in(p.command4, QStringLiteral("Command4"));
        in(p.command6, QStringLiteral("Command6"));
        in(p.command7, QStringLiteral("Command7"));
        in(p.command8, QStringLiteral("Command8"));
        in(p.command9, QStringLiteral("Command9"));
        in(p.combo1, QStringLiteral("Combo1"));
        in(p.combo2, QStringLiteral("Combo2"));
        in(p.combo3, QStringLiteral("Combo3"));
        in(p.text1, QStringLiteral("Text1"));
        in(p.text2, QStringLiteral("Text2"));
        in(p.progressBar1, QStringLiteral("ProgressBar1"));
        return all;
    }
    // The diagrams window, if it is open.
    PlotsWindow *openedPlots() const { return window->findChild<PlotsWindow *>(QStringLiteral("Diagrammi")); }
    // The chart of the diagram `number`, 1 to 4, once openPlots has found them.
    QChart *chart(int number) const { return p.charts[number - 1]->chart(); }
    // The points of the chart's series named starting with `name`.
    QList<QPointF> points(int number, const QString &name) const {
        for (QAbstractSeries *s : chart(number)->series())
            if (s->name().startsWith(name))
                if (auto *line = qobject_cast<QXYSeries *>(s))
                    return line->points();
        return {};
    }
    void calculate(int guide, const char *frequency, int slots) {
        testfiles::calculateIn(*window, guide, frequency, slots);
    }
    static void setBox(QLineEdit *box, const QString &text) {
        box->setText(text);
        Q_EMIT box->editingFinished();
    }
    static QByteArray bytes(const QString &path) { return testfiles::fileBytes(path); }
    // The colour of each of the chart's series, by name: a curve's line, an
    // area's edge.
    QMap<QString, QColor> colours(int number) const {
        QMap<QString, QColor> out;
        for (QAbstractSeries *s : chart(number)->series()) {
            if (auto *area = qobject_cast<QAreaSeries *>(s))
                out.insert(s->name(), area->pen().color());
            else if (auto *curve = qobject_cast<QXYSeries *>(s))
                out.insert(s->name(), curve->pen().color());
        }
        return out;
    }
    // The legend's labels as the chart shows them.
    QList<QGraphicsTextItem *> legendLabels(int number) const {
        QList<QGraphicsTextItem *> labels;
        for (QGraphicsItem *item : chart(number)->childItems())
            if (QGraphicsObject *object = item->toGraphicsObject(); object && object->objectName() == "legenda")
                for (QGraphicsItem *part : item->childItems())
                    if (auto *label = qgraphicsitem_cast<QGraphicsTextItem *>(part))
                        labels << label;
        return labels;
    }
    // What is wrong with the legend of each diagram as it is shown: a name
    // missing or cut, a label beyond the chart's edge, over the plot, over
    // another label or over any other text of the chart.
    QString legendFaults() const {
        QStringList faults;
        for (int i = 1; i <= 4; ++i) {
            QChart *c = chart(i);
            const QList<QGraphicsTextItem *> labels = legendLabels(i);
            QStringList names, shown;
            for (QAbstractSeries *s : c->series())
                if (!s->name().isEmpty() && !names.contains(s->name()))
                    names << s->name();
            for (QGraphicsTextItem *label : labels)
                shown << label->toPlainText();
            if (shown != names)
                faults << QStringLiteral("Chart%1 shows \"%2\" for \"%3\"")
                              .arg(i)
                              .arg(shown.join(QStringLiteral("\", \"")), names.join(QStringLiteral("\", \"")));
            const QRectF whole = c->sceneBoundingRect();
            const QRectF plot = c->mapRectToScene(c->plotArea());
            for (QGraphicsTextItem *label : labels) {
                const QRectF place = label->sceneBoundingRect();
                const QString name = label->toPlainText();
                if (!whole.contains(place))
                    faults << QStringLiteral("Chart%1: \"%2\" goes beyond the chart").arg(i).arg(name);
                if (place.intersects(plot))
                    faults << QStringLiteral("Chart%1: \"%2\" lies over the plot").arg(i).arg(name);
                for (QGraphicsItem *item : c->scene()->items(place))
                    if (auto *other = qgraphicsitem_cast<QGraphicsTextItem *>(item);
                        other && other != label && other->isVisible() && !other->toPlainText().isEmpty() &&
                        other->sceneBoundingRect().intersects(place))
                        faults << QStringLiteral("Chart%1: \"%2\" lies over \"%3\"")
                                      .arg(i)
                                      .arg(name, other->toPlainText());
            }
        }
        return faults.join(QLatin1Char('\n'));
    }

    // The notes as the user reads them: rich text, its table's cells apart.
    QString notes() const {
        QTextDocument document;
        document.setHtml(p.label5->text());
        return document.toPlainText();
    }

    // Each run of the models the window asks for: the faces and the tolerance
    // run it was given.
    struct ModelRun {
        SlotFaces faces;
        double spread;
        int trials;
    };
    static inline QList<ModelRun> modelRuns;
    static auto countedModels(const Design &design, SlotFaces faces, const ToleranceOptions &tolerance) {
        modelRuns.append({faces, tolerance.spread, tolerance.trials});
        return plotData(design, faces, tolerance);
    }

    static bool openEmsInstalled() {
        return QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                 {QStringLiteral("-c"), QStringLiteral("import openEMS")}) == 0;
    }

    // The solver's run whose design is on screen, and its notes: a
    // finished run loaded from the fixture's folder; false after a failure.
    [[nodiscard]] bool loadTheRecordedRun() {
        calculate(8, "10", 1); // WR90, 10 GHz, 4 slots: the design of the fixture's run
        if (!openPlots())
            return false;
        dialogs.folders = {QStringLiteral(QUINDRA_PLOT_FIXTURES "/wr90-4-coarse")};
        QTest::mouseClick(p.command7, Qt::LeftButton);
        return true;
    }

    // The module the program loads on first use, as built beside it, given
    // to the main window as its maker; false after a failure.
    [[nodiscard]] bool useTheProgramsModule() {
        QLibrary module(QStringLiteral(QUINDRA_PLOTS_MODULE));
        if (!module.load()) {
            QTest::qFail(qPrintable(module.errorString()), __FILE__, __LINE__);
            return false;
        }
        static FollowerMaker fromModule = nullptr;
        fromModule = reinterpret_cast<FollowerMaker>(module.resolve("quindraMakePlotsWindow"));
        if (!fromModule) {
            QTest::qFail("the module has no quindraMakePlotsWindow", __FILE__, __LINE__);
            return false;
        }
        window->setPlotsWindowMaker(fromModule);
        return true;
    }

private Q_SLOTS:
    void init() {
        fixture.init();
        // The window as linked here, not the program's module of it.
        if (!fixture.openMainWindow(systemClock(), testing::linkedPlotsWindow))
            return;
    }
    void cleanup() {
        p = PlotsControls();
        fixture.cleanup();
    }

    // Before a run: no window.
    void opensNoWindowBeforeARun() {
        form1.diagrammi->trigger();
        QVERIFY(!openedPlots());
    }

    void opensAfterARun() {
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots
        if (!openPlots())
            return;
        QVERIFY(openedPlots());
        QCOMPARE(p.window->windowTitle(), QStringLiteral("Diagrammi"));
    }

    // The pattern every half degree, both planes; the match at 600 frequencies.
    void drawsTheModelsOfTheDesign() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        QCOMPARE(points(1, QStringLiteral("Piano dell'asse")).size(), 361);
        QCOMPARE(points(1, QStringLiteral("Piano trasversale")).size(), 721);
        QCOMPARE(points(3, QStringLiteral("ROS")).size(), 600);
        for (int i = 1; i <= 4; ++i) {
            QVERIFY2(chart(i)->title().contains(QStringLiteral("modello teorico")), qPrintable(chart(i)->title()));
            QVERIFY(chart(i)->title().contains(QStringLiteral("WR90 - 10 GHz - 16 fessure su una faccia")));
        }
        QVERIFY2(notes().contains(QStringLiteral("-3 dB in 4")), qPrintable(notes()));
        QVERIFY(notes().contains(QStringLiteral("il ROS resta sotto")));
    }

    // A refused run clears every diagram.
    void aRefusedRunClearsEveryDiagram() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        form1.text1->setText(QStringLiteral("x"));
        window->run(Command::calculate);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(chart(i)->series().isEmpty());
        QVERIFY(notes().startsWith(QStringLiteral("Nessun calcolo completo")));
        QVERIFY(!p.command1->isEnabled());
    }

    // The next complete run after a refused one draws them again.
    void theNextCompleteRunDrawsThemAgain() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        form1.text1->setText(QStringLiteral("x"));
        window->run(Command::calculate);
        QVERIFY(!p.command1->isEnabled());
        calculate(10, "24", 3); // WR42, 24 GHz, 8 slots
        QCOMPARE(points(1, QStringLiteral("Piano dell'asse")).size(), 361);
        QVERIFY(chart(1)->title().contains(QStringLiteral("WR42 - 24 GHz - 8 fessure")));
        QVERIFY(p.command1->isEnabled());
    }

    // Every text the four diagrams draw: titles, axis captions, legend names.
    QString chartTexts() const {
        QStringList texts;
        for (int i = 1; i <= 4; ++i) {
            texts << chart(i)->title();
            for (QAbstractAxis *axis : chart(i)->axes())
                texts << axis->titleText();
            for (QAbstractSeries *series : chart(i)->series())
                texts << series->name();
        }
        return texts.join(QLatin1Char('\n'));
    }

    // In English and in German the window, its notes (the solver's table
    // too) and the diagrams say every text in that language; each of the
    // window's texts fits its control; back in Italian the window shows its
    // Italian word for word.
    void thePlotsSpeakTheLanguageChosen_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("design");
        QTest::newRow("English") << "en"
                                 << "Plots"
                                 << "WR90 - 10 GHz - 4 slots on one face";
        QTest::newRow("Deutsch") << "de"
                                 << "Diagramme"
                                 << "WR90 - 10 GHz - 4 Schlitze auf einer Seite";
    }
    void thePlotsSpeakTheLanguageChosen() {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(QString, design);
        const Language language = *languageFromCode(code);
        calculate(8, "10", 1); // WR90, 10 GHz, 4 slots: the design of the fixture's solver run
        if (!openPlots())
            return;
        dialogs.folders = {QStringLiteral(QUINDRA_PLOT_FIXTURES "/wr90-4-coarse")};
        QTest::mouseClick(p.command7, Qt::LeftButton);
        QVERIFY(notes().contains(QStringLiteral("Simulazione openEMS")));
        const QStringList italian = testing::shownTexts(p.window);
        const QString italianCharts = chartTexts();

        testing::switchLanguage(language);
        QCOMPARE(p.window->windowTitle(), caption);
        const QSet<QString> sources = testing::translatedSources(language);
        const QString faults = testing::languageFaults(p.window, language);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        QVERIFY2(chartTexts().contains(design), qPrintable(chartTexts()));
        const QStringList drawn = testing::sourcesIn(chartTexts(), sources);
        QVERIFY2(drawn.isEmpty(), qPrintable(drawn.join(QLatin1Char('\n'))));

        testing::switchLanguage(Language::italian);
        QCOMPARE(testing::shownTexts(p.window), italian);
        QCOMPARE(chartTexts(), italianCharts);
    }

    // At the window's first size, with a solver's run beside the models (the
    // most entries), each diagram's legend shows every name whole, in every
    // language.
    void everyLegendEntryIsShownWhole_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("Italiano") << "it";
        QTest::newRow("English") << "en";
        QTest::newRow("Deutsch") << "de";
    }
    void everyLegendEntryIsShownWhole() {
        QFETCH(QString, code);
        testing::switchLanguage(*languageFromCode(code));
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots, as the recorded run
        if (!openPlots())
            return;
        QVERIFY(QTest::qWaitForWindowExposed(p.window));
        dialogs.folders = {QStringLiteral(QUINDRA_PLOT_FIXTURES "/wr90-16-normal")};
        QTest::mouseClick(p.command7, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('\n'))));
        QVERIFY2(chartTexts().contains(simulated()), qPrintable(chartTexts()));
        // Once the charts have laid themselves out again around their legends.
        QTRY_VERIFY2(legendFaults().isEmpty(), qPrintable(legendFaults()));
    }

    // Opened on a screen that holds its smallest size (a laptop's 1366 x 768,
    // as plotswindow_laptop_test gives it), the window fits the room the
    // screen leaves beside its task bar, frame and all, and gives the
    // diagrams what height there is.
    void opensWithinTheScreen() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        PlotsWindow *w = p.window;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QSize room = w->screen()->availableGeometry().size();
        const QSize frame = w->frameGeometry().size();
        const QSize edges = frame - w->size();
        if (room.width() < w->minimumWidth() + edges.width() || room.height() < w->minimumHeight() + edges.height())
            QSKIP("This screen is smaller than the window's smallest size");
        QVERIFY2(frame.width() <= room.width() && frame.height() <= room.height(),
                 qPrintable(QString::asprintf("%d x %d on %d x %d", frame.width(), frame.height(), room.width(),
                                              room.height())));
        // The window wants more height than a laptop has: it takes all of it,
        // but for the frame that the opening window's frame foretells.
        QVERIFY2(frame.height() >= room.height() - 2 * (edges.height() + 8),
                 qPrintable(QStringLiteral("%1 high of %2").arg(frame.height()).arg(room.height())));
        QVERIFY(w->width() > w->minimumWidth());
    }

    // Each curve keeps its colour when a solver's run is drawn beside it; the
    // run has a colour of its own, the same in every diagram, and each plane
    // of the models its own in both pattern diagrams.
    void eachRoleKeepsItsColour() {
        calculate(8, "10", 1); // WR90, 10 GHz, 4 slots: the design of the recorded run
        if (!openPlots())
            return;
        QList<QMap<QString, QColor>> before;
        for (int i = 1; i <= 4; ++i)
            before << colours(i);
        dialogs.folders = {QStringLiteral(QUINDRA_PLOT_FIXTURES "/wr90-4-coarse")};
        QTest::mouseClick(p.command7, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('\n'))));
        QSet<QRgb> solver;
        for (int i = 1; i <= 4; ++i) {
            const QMap<QString, QColor> after = colours(i);
            for (auto model = before[i - 1].cbegin(); model != before[i - 1].cend(); ++model) {
                QVERIFY2(after.contains(model.key()), qPrintable(model.key()));
                QVERIFY2(after.value(model.key()) == model.value(),
                         qPrintable(QStringLiteral("Chart%1, \"%2\": %3, then %4")
                                        .arg(i)
                                        .arg(model.key(), model.value().name(), after.value(model.key()).name())));
            }
            for (auto run = after.cbegin(); run != after.cend(); ++run) {
                if (before[i - 1].contains(run.key()))
                    continue;
                QVERIFY2(run.key().contains(simulated()), qPrintable(run.key()));
                solver.insert(run.value().rgb());
                for (const QColor &model : before[i - 1])
                    QVERIFY2(run.value() != model, qPrintable(run.key()));
            }
        }
        QCOMPARE(solver.size(), 1);
        // The planes as the pattern in dB and the polar pattern draw them.
        const auto plane = [&](int number, const QString &name) {
            for (auto s = before[number - 1].cbegin(); s != before[number - 1].cend(); ++s)
                if (s.key().startsWith(name))
                    return s.value();
            return QColor();
        };
        for (const QString &name :
             {QStringLiteral("Piano dell'asse della guida"), QStringLiteral("Piano trasversale")}) {
            QVERIFY(plane(1, name).isValid());
            QCOMPARE(plane(1, name), plane(2, name));
        }
        QVERIFY(plane(1, QStringLiteral("Piano dell'asse")) != plane(1, QStringLiteral("Piano trasversale")));
    }

    // One face sends behind the guide only what bends round its
    // cross-section; both faces radiate there as much as in front.
    void bothFacesRadiateBehindTheWall() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        const auto behind = [&] { return points(1, QStringLiteral("Piano trasversale")).last().y(); };
        QVERIFY2(behind() < -10 && behind() > -20, qPrintable(QString::number(behind())));
        p.combo1->setCurrentIndex(1);
        QVERIFY(behind() > -1);
        QVERIFY(chart(1)->title().contains(QStringLiteral("sulle due facce")));
    }

    // The notes say where the slots as cut resonate and what length would
    // resonate at the design frequency, what their conductances add up to
    // (twice the slots with both faces), and the match at the connector,
    // which the match diagram draws beside the slots' own.
    void theNotesSayWhereTheSlotsResonateAndWhatTheConnectorSees() {
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots of 14.55 mm
        if (!openPlots())
            return;
        const QRegularExpression resonance(QStringLiteral(
            "Le fessure, lunghe 14.55 mm, risuonano a 9.7\\d+ GHz \\(-2.\\d+% dalla frequenza di progetto\\), con Q "
            "10.\\d; a 10 GHz risuona una fessura lunga 14.1\\d+ mm."));
        QVERIFY2(notes().contains(resonance), qPrintable(notes()));
        QVERIFY2(notes().contains(QRegularExpression(QStringLiteral("sommate alla loro risonanza: 1.1\\d+ "))),
                 qPrintable(notes()));
        QVERIFY(!notes().contains(QStringLiteral("Sulle due facce")));
        QVERIFY2(notes().contains(QRegularExpression(
                     QStringLiteral("Al connettore coassiale \\(la sonda del progetto, 7.5 mm nella guida, in "
                                    "[0-9.]+ mm di guida chiusa\\): ROS [0-9.]+ a 10 GHz; il migliore entro il 5%, "
                                    "[0-9.]+ a (9|10).\\d+ GHz."))),
                 qPrintable(notes().mid(notes().indexOf(QStringLiteral("Al connettore")))));
        QCOMPARE(points(3, QStringLiteral("ROS al connettore coassiale")).size(), 241);
        p.combo1->setCurrentIndex(1);
        QVERIFY2(notes().contains(QStringLiteral("Sulle due facce le fessure sono il doppio: il fattore 3.5 del "
                                                 "progetto ne fa 1.19 volte")),
                 qPrintable(notes()));
        QVERIFY2(notes().contains(QRegularExpression(QStringLiteral("sommate alla loro risonanza: 1.[3-5]\\d* "))),
                 qPrintable(notes()));
    }

    // A larger error spreads the VSWR over a wider range.
    void aLargerDrillingErrorSpreadsTheVswrWider() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        const auto widest = [&] {
            for (QAbstractAxis *axis : chart(4)->axes(Qt::Horizontal))
                if (auto *values = qobject_cast<QValueAxis *>(axis))
                    return values->max();
            return 0.0;
        };
        const double at02 = widest();
        setBox(p.text1, QStringLiteral("0,6"));
        QVERIFY2(widest() > at02, qPrintable(QString::number(widest())));
    }

    // A number of trials that makes no run says so and draws nothing; a
    // good one draws again.
    void aNumberOfTrialsThatMakesNoRunDrawsNothing() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        setBox(p.text1, QStringLiteral("0,6"));
        setBox(p.text2, QStringLiteral("0"));
        QVERIFY2(notes().startsWith(QStringLiteral("Dati Errati per il campo Numero di prove")), qPrintable(notes()));
        QVERIFY(chart(4)->series().isEmpty());
        QVERIFY(!p.command3->isEnabled());
        setBox(p.text2, QStringLiteral("100"));
        QVERIFY(!chart(4)->series().isEmpty());
    }

    // An error that is no number, or as large as half the slot spacing (WR90
    // at 10 GHz: lambdaG / 4 = 9.939 mm), makes no run, says why and draws
    // nothing; 0 and a decimal comma are errors like any.
    void theDrillingErrorIsANumberUnderHalfTheSlotSpacing_data() {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QString>("refusal");
        const QString notANumber =
            QStringLiteral("Dati Errati per il campo Errore di foratura: serve un numero di 0 o più");
        const QString tooLarge = QStringLiteral("Dati Errati per il campo Errore di foratura: serve un numero da 0 a "
                                                "meno di 9.939 mm, metà della spaziatura delle fessure");
        QTest::newRow("letters") << "abc" << notANumber;
        QTest::newRow("nan") << "nan" << notANumber;
        QTest::newRow("inf") << "inf" << notANumber;
        QTest::newRow("a unit after it") << "0.2mm" << notANumber;
        QTest::newRow("empty") << "" << notANumber;
        QTest::newRow("negative") << "-0.1" << notANumber;
        QTest::newRow("half the spacing") << "9.94" << tooLarge;
        QTest::newRow("beyond a double") << "1e306" << tooLarge;
        QTest::newRow("none") << "0" << QString();
        QTest::newRow("decimal comma") << "0,5" << QString();
        QTest::newRow("just under the limit") << "9.9" << QString();
    }
    void theDrillingErrorIsANumberUnderHalfTheSlotSpacing() {
        QFETCH(QString, spread);
        QFETCH(QString, refusal);
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        setBox(p.text1, spread);
        if (refusal.isEmpty()) {
            QVERIFY2(!notes().startsWith(QStringLiteral("Dati Errati")), qPrintable(notes()));
            QVERIFY(!chart(4)->series().isEmpty());
            QVERIFY(p.command3->isEnabled());
        } else {
            QVERIFY2(notes().startsWith(refusal), qPrintable(notes()));
            QVERIFY(chart(4)->series().isEmpty());
            QVERIFY(!p.command3->isEnabled());
        }
    }

    // The notes give the design's own VSWR at the design frequency and what
    // each error made on every slot alike does to it: the cutter as long
    // off as the drilling error, the template printed 0.5 % off scale.
    void theNotesGiveTheDesignsVswrAndTheSystematicErrors_data() {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<double>("cut");
        QTest::newRow("as the window opens") << QString() << 0.2;
        QTest::newRow("another error") << QStringLiteral("0,3") << 0.3;
    }
    void theNotesGiveTheDesignsVswrAndTheSystematicErrors() {
        QFETCH(QString, spread);
        QFETCH(double, cut);
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots
        if (!openPlots())
            return;
        if (!spread.isEmpty())
            setBox(p.text1, spread);
        const SlotArrayOutcome outcome = slotArray(calculateDesign({8, "10", "22.86", "10.16", "16"}), SlotFaces::one);
        QVERIFY(outcome.array);
        const SlotArray &array = *outcome.array;
        const double f0 = array.frequency;
        const QChar sep = QLatin1Char(userDecimalSeparator());
        const auto shown = [&](double v) {
            return QString::number(std::round(v * 100) / 100).replace(QLatin1Char('.'), sep);
        };
        QString said = notes();
        QVERIFY2(
            said.contains(
                QStringLiteral("il progetto ha ROS %1 alla frequenza di progetto").arg(shown(matchAt(array, f0).vswr))),
            qPrintable(said));
        struct Error {
            QString name;
            double scale, lengthError;
            SystematicError kind;
        };
        const ToleranceRun run = toleranceRun(array, {.spread = 0.2, .cutterError = cut, .trials = 1});
        const QString mm = QString::number(cut).replace(QLatin1Char('.'), sep);
        const QString share = QString::number(0.5).replace(QLatin1Char('.'), sep);
        const Error errors[] = {
            {QStringLiteral("fessure tutte %1 mm più lunghe").arg(mm), 1, cut, SystematicError::cutLong},
            {QStringLiteral("fessure tutte %1 mm più corte").arg(mm), 1, -cut, SystematicError::cutShort},
            {QStringLiteral("dima stampata %1% più grande").arg(share), 1.005, array.slotLength * 0.005,
             SystematicError::printedLarge},
            {QStringLiteral("dima stampata %1% più piccola").arg(share), 0.995, -array.slotLength * 0.005,
             SystematicError::printedSmall},
        };
        for (const Error &e : errors) {
            std::vector<ArraySlot> slots = array.slots;
            for (ArraySlot &slot : slots) {
                slot.fromShort *= e.scale;
                slot.offset *= e.scale;
                slot.lengthError = e.lengthError;
                slot.widthError = array.slotWidth * (e.scale - 1);
            }
            // The beam as the line drives the slots so cut or placed.
            const QString line =
                QStringLiteral("Con %1: ROS %2, fascio a %3°")
                    .arg(e.name, shown(matchAt(array, slots, f0).vswr), shown(run.of(e.kind).beamDirection));
            QVERIFY2(said.contains(line), qPrintable(line + QStringLiteral("\n") + said));
        }
    }

    void savesTheDiagramShownAsPng() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        const QString png = home->path(QStringLiteral("lobo.png"));
        dialogs.files = {png};
        QTest::mouseClick(p.command1, Qt::LeftButton);
        QVERIFY(dialogs.suggestedFiles.last().endsWith(QStringLiteral("lobo.png")));
        QImage image;
        QVERIFY(image.loadFromData(bytes(png), "PNG"));
        QCOMPARE(image.size(), p.charts[0]->size() * 2);
        // The drawing is there: the pattern's line, not a blank page.
        int inked = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                inked += qGray(image.pixel(x, y)) < 200;
        QVERIFY2(inked > image.width() * image.height() / 400, qPrintable(QString::number(inked)));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void savesTheDiagramChosenAsSvg() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        p.combo2->setCurrentIndex(2); // the match
        const QString svg = home->path(QStringLiteral("adattamento"));
        dialogs.files = {svg};
        QTest::mouseClick(p.command2, Qt::LeftButton);
        const QByteArray drawing = bytes(svg + QStringLiteral(".svg"));
        QVERIFY(drawing.contains("<svg"));
        QVERIFY(drawing.contains("Adattamento nella banda"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    // A file that cannot be written is a message with its path, once.
    void aDiagramsFileThatCannotBeWrittenIsAMessage() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        const QString nowhere = home->path(QStringLiteral("manca/lobo.png"));
        dialogs.files = {nowhere};
        QTest::mouseClick(p.command1, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(QStringLiteral("manca")), qPrintable(dialogs.messages[0]));
    }

    // The PDF and the printer take the diagram chosen in "Diagramma da
    // salvare", a page; its last entry, all of them, takes the four, one a
    // page, and leaves PNG and SVG out: a picture holds one diagram.
    void thePdfAndThePrinterTakeTheDiagramsChosen_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("lobo") << 0 << "lobo.pdf" << 1 << true;
        QTest::newRow("adattamento") << 2 << "adattamento.pdf" << 1 << true;
        QTest::newRow("tutti") << 4 << "diagrammi.pdf" << 4 << false;
    }
    void thePdfAndThePrinterTakeTheDiagramsChosen() {
        QFETCH(int, chosen);
        QFETCH(QString, name);
        QFETCH(int, pages);
        QFETCH(bool, pictures);
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        auto *list = p.combo2;
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->itemText(4), QStringLiteral("Tutti i diagrammi"));
        list->setCurrentIndex(chosen);
        QCOMPARE(p.command1->isEnabled(), pictures);
        QCOMPARE(p.command2->isEnabled(), pictures);
        QVERIFY(p.command3->isEnabled());
        QVERIFY(p.command4->isEnabled());
        const auto pagesOf = [](const QByteArray &document) {
            return document.startsWith("%PDF") ? document.count("/Type /Page\n") + document.count("/Type /Page ") : -1;
        };
        const QString pdf = home->path(QStringLiteral("salvato.pdf"));
        dialogs.files = {pdf};
        QTest::mouseClick(p.command3, Qt::LeftButton);
        QVERIFY2(dialogs.suggestedFiles.last().endsWith(QLatin1Char('/') + name),
                 qPrintable(dialogs.suggestedFiles.last()));
        QCOMPARE(pagesOf(bytes(pdf)), pages);
        dialogs.printerOutput = home->path(QStringLiteral("stampato.pdf"));
        QTest::mouseClick(p.command4, Qt::LeftButton);
        QCOMPARE(pagesOf(bytes(dialogs.printerOutput)), pages);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('\n'))));
        // Back to one diagram, the pictures are there again.
        list->setCurrentIndex(1);
        QVERIFY(p.command1->isEnabled());
        QVERIFY(p.command2->isEnabled());
    }

    // The PNG of a diagram is the whole diagram: its ink, the plot, the axes
    // and the legend, lies where the SVG of the same diagram puts it.
    void thePngHoldsWhatTheSvgHolds_data() {
        QTest::addColumn<int>("plot");
        QTest::addColumn<QString>("stem");
        QTest::newRow("lobo") << 0 << "lobo";
        QTest::newRow("adattamento") << 2 << "adattamento";
    }
    void thePngHoldsWhatTheSvgHolds() {
        QFETCH(int, plot);
        QFETCH(QString, stem);
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        p.combo2->setCurrentIndex(plot);
        const QString png = home->path(stem + QStringLiteral(".png"));
        const QString svg = home->path(stem + QStringLiteral(".svg"));
        dialogs.files = {png, svg};
        QTest::mouseClick(p.command1, Qt::LeftButton);
        QTest::mouseClick(p.command2, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('\n'))));
        QImage image;
        QVERIFY(image.loadFromData(bytes(png), "PNG"));
        QSvgRenderer renderer(bytes(svg));
        QVERIFY(renderer.isValid());
        QImage drawing(image.size(), QImage::Format_ARGB32);
        drawing.fill(Qt::white);
        {
            QPainter painter(&drawing);
            renderer.render(&painter);
        }
        // Ink: whatever is not the chart's white.
        const auto inked = [](const QImage &i, int x, int y) { return qGray(i.pixel(x, y)) < 180; };
        const auto inkBox = [&](const QImage &i) {
            QRect box;
            for (int y = 0; y < i.height(); ++y)
                for (int x = 0; x < i.width(); ++x)
                    if (inked(i, x, y))
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const QRect pngBox = inkBox(image), svgBox = inkBox(drawing);
        // Text is drawn a little wider or narrower by the SVG renderer.
        const int slack = image.width() / 30;
        QVERIFY2(!svgBox.isEmpty() && std::abs(pngBox.left() - svgBox.left()) <= slack &&
                     std::abs(pngBox.top() - svgBox.top()) <= slack &&
                     std::abs(pngBox.right() - svgBox.right()) <= slack &&
                     std::abs(pngBox.bottom() - svgBox.bottom()) <= slack,
                 qPrintable(QString::asprintf("PNG ink %d,%d %dx%d, SVG ink %d,%d %dx%d", pngBox.x(), pngBox.y(),
                                              pngBox.width(), pngBox.height(), svgBox.x(), svgBox.y(), svgBox.width(),
                                              svgBox.height())));
        // And region by region, six by six: the same share of ink.
        constexpr int cells = 6;
        for (int row = 0; row < cells; ++row)
            for (int column = 0; column < cells; ++column) {
                const QRect cell(image.width() * column / cells, image.height() * row / cells, image.width() / cells,
                                 image.height() / cells);
                double inPng = 0, inSvg = 0;
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x) {
                        inPng += inked(image, x, y);
                        inSvg += inked(drawing, x, y);
                    }
                const double area = double(cell.width()) * cell.height();
                QVERIFY2(std::abs(inPng - inSvg) / area < 0.03,
                         qPrintable(QString::asprintf("row %d, column %d: %.3f of the PNG inked, %.3f of the SVG", row,
                                                      column, inPng / area, inSvg / area)));
            }
    }

    void aDarkPaletteDrawsTheDiagramsDark() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        QCOMPARE(chart(1)->theme(), QChart::ChartThemeLight);
        p.window->setPalette(testfiles::darkPalette());
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(chart(i)->theme(), QChart::ChartThemeDark);
        // Drawn anew, with every series still there.
        QCOMPARE(points(1, QStringLiteral("Piano dell'asse")).size(), 361);
    }

    // The models run once for each design, disposition of the slots and
    // tolerance run: a language or a palette change, or inputs typed since
    // the run, draw the diagrams and the notes again from the values the
    // models gave; the same inputs calculated again are the same design.
    void theModelsRunOnlyForANewDesignFacesOrTolerance_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("runs");
        QTest::newRow("English and back") << "language" << 0;
        QTest::newRow("a dark palette") << "palette" << 0;
        QTest::newRow("an input typed, not calculated") << "stale" << 0;
        QTest::newRow("the same inputs calculated again") << "same design" << 0;
        QTest::newRow("the other faces") << "faces" << 1;
        QTest::newRow("another drilling error") << "spread" << 1;
        QTest::newRow("another number of trials") << "trials" << 1;
        QTest::newRow("another design") << "design" << 1;
    }
    void theModelsRunOnlyForANewDesignFacesOrTolerance() {
        QFETCH(QString, change);
        QFETCH(int, runs);
        window->setPlotsWindowMaker([](UserDialogs &d, const QString &folder, QWidget *parent) -> DesignWindow * {
            return new PlotsWindow(d, folder, parent, &PlotsWindowTest::countedModels);
        });
        modelRuns.clear();
        calculate(8, "10", 7); // WR90, 10 GHz, 16 slots
        if (!openPlots())
            return;
        QCOMPARE(modelRuns.size(), 1);
        QCOMPARE(modelRuns[0].faces, SlotFaces::one);
        QCOMPARE(modelRuns[0].trials, 2000);
        const QString italianNotes = notes();
        const QString italianCharts = chartTexts();
        QVERIFY2(italianNotes.contains(QStringLiteral("-3 dB in 4")), qPrintable(italianNotes));

        if (change == "language") {
            testing::switchLanguage(Language::english);
            QVERIFY2(chartTexts().contains(QStringLiteral("WR90 - 10 GHz - 16 slots on one face")),
                     qPrintable(chartTexts()));
            QVERIFY2(notes() != italianNotes && notes().contains(QStringLiteral("-3 dB")), qPrintable(notes()));
            testing::switchLanguage(Language::italian);
            QCOMPARE(chartTexts(), italianCharts);
            QCOMPARE(notes(), italianNotes);
        } else if (change == "palette") {
            p.window->setPalette(testfiles::darkPalette());
            for (int i = 1; i <= 4; ++i)
                QCOMPARE(chart(i)->theme(), QChart::ChartThemeDark);
            QCOMPARE(chartTexts(), italianCharts);
        } else if (change == "stale") {
            form1.text1->setText(QStringLiteral("10.5"));
            QVERIFY(p.staleBanner->isVisible());
            QVERIFY(!p.command3->isEnabled());
            QCOMPARE(chartTexts(), italianCharts);
        } else if (change == "same design") {
            calculate(8, "10", 7);
            QCOMPARE(chartTexts(), italianCharts);
            QCOMPARE(notes(), italianNotes);
        } else if (change == "faces") {
            p.combo1->setCurrentIndex(1);
            QVERIFY(chart(1)->title().contains(QStringLiteral("sulle due facce")));
        } else if (change == "spread") {
            setBox(p.text1, QStringLiteral("0.6"));
            QVERIFY2(chart(4)->title().contains(QRegularExpression(QStringLiteral("±0[.,]6 mm"))),
                     qPrintable(chart(4)->title()));
        } else if (change == "trials") {
            setBox(p.text2, QStringLiteral("100"));
            QVERIFY2(chart(4)->title().contains(QStringLiteral("100 prove")), qPrintable(chart(4)->title()));
        } else {
            calculate(10, "24", 3); // WR42, 24 GHz, 8 slots
            QVERIFY(chart(1)->title().contains(QStringLiteral("WR42 - 24 GHz - 8 fessure")));
        }
        QCOMPARE(modelRuns.size(), 1 + runs);
        if (runs > 0) {
            const ModelRun &last = modelRuns.last();
            QCOMPARE(last.faces, change == "faces" ? SlotFaces::both : SlotFaces::one);
            QCOMPARE(last.spread, change == "spread" ? 0.6 : 0.2);
            QCOMPARE(last.trials, change == "trials" ? 100 : 2000);
        }
        // Every diagram still drawn whole.
        QCOMPARE(points(1, QStringLiteral("Piano dell'asse")).size(), 361);
        QCOMPARE(points(3, QStringLiteral("ROS")).size(), 600);
        QVERIFY(!chart(4)->series().isEmpty());
    }

    // A network analyser's measurement of WR90 10 GHz 4 slots (an openEMS
    // run of it with every slot cut 1 % short, as an analyser would save
    // it): its VSWR and return loss on the match diagram, the figures and
    // what they say in the notes.
    static QString measurement(const char *name) { return QStringLiteral(QUINDRA_MEASURED_FIXTURES "/") + name; }
    [[nodiscard]] bool loadAMeasurement(const char *name) {
        calculate(8, "10", 1);
        if (!openPlots())
            return false;
        dialogs.files = {measurement(name)};
        QTest::mouseClick(p.command9, Qt::LeftButton);
        return true;
    }

    void aMeasurementIsLaidOnTheMatchDiagram() {
        if (!loadAMeasurement("wr90-4-probe-coarse-slots-short.s1p"))
            return;
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('\n'))));
        // The dialog offers Touchstone and CSV, in the working folder.
        QVERIFY(dialogs.filters.value(0).contains(QStringLiteral("*.s1p")));
        QVERIFY(dialogs.filters.value(0).contains(QStringLiteral("*.csv")));
        // Every point within the diagram's range, in its own name.
        const QList<QPointF> vswr = points(3, QStringLiteral("ROS misurato, wr90-4-probe-coarse-slots-short.s1p"));
        const QList<QPointF> loss = points(3, QStringLiteral("Perdita di ritorno misurata"));
        QVERIFY(!vswr.isEmpty());
        QCOMPARE(loss.size(), vswr.size());
        for (const QPointF &point : vswr)
            QVERIFY(point.y() >= 1 && point.y() <= 5);
        QVERIFY2(notes().contains(QStringLiteral("Misura wr90-4-probe-coarse-slots-short.s1p: 201 punti da 8.2 a "
                                                 "12.4 GHz.")),
                 qPrintable(notes()));
        QVERIFY(notes().contains(QStringLiteral("Miglior adattamento misurato: S11 -20.5 dB a 9.5636 GHz")));
        // The model does not explain a solver's run closely: no verdict, and why.
        QVERIFY(notes().contains(QStringLiteral("Il modello non spiega questa misura da vicino (scarto medio 0.21 "
                                                "in S11): non sa dire se siano le fessure o il lanciatore.")));
        // Its own colour, whatever the other curves' colours.
        for (QAbstractSeries *s : chart(3)->series())
            if (s->name().startsWith(QStringLiteral("ROS misurato")))
                QCOMPARE(qobject_cast<QLineSeries *>(s)->pen().color(), QColor(20, 20, 20));
    }

    // Another design: the measurement is not its; the same again: it is.
    void aMeasurementStaysBesideItsDesign() {
        if (!loadAMeasurement("wr90-4-probe-coarse.s1p"))
            return;
        calculate(8, "10", 3);
        QVERIFY(points(3, QStringLiteral("ROS misurato")).isEmpty());
        QVERIFY(!notes().contains(QStringLiteral("Misura ")));
        calculate(8, "10", 1);
        QVERIFY(!points(3, QStringLiteral("ROS misurato")).isEmpty());
        // The other faces are another antenna.
        p.combo1->setCurrentIndex(1);
        QVERIFY(points(3, QStringLiteral("ROS misurato")).isEmpty());
    }

    // With the solver's probe-fed run of the design on screen, the
    // measurement is read against it too.
    void aMeasurementIsReadAgainstTheSolversRun() {
        calculate(8, "10", 1);
        if (!openPlots())
            return;
        dialogs.folders = {QStringLiteral(QUINDRA_PLOT_FIXTURES "/wr90-4-probe-coarse")};
        QTest::mouseClick(p.command7, Qt::LeftButton);
        dialogs.files = {measurement("wr90-4-probe-coarse-slots-short.s1p")};
        QTest::mouseClick(p.command9, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('\n'))));
        QVERIFY(!points(3, QStringLiteral("ROS, simulazione openEMS")).isEmpty());
        QVERIFY2(notes().contains(QStringLiteral("; della simulazione -14.7 dB a 10.4638 GHz")), qPrintable(notes()));
        QVERIFY(notes().contains(QStringLiteral("ROS ≤ 2 misurato da 9.5008 a 9.6495 GHz (148.8 MHz)")));
        QVERIFY(notes().contains(QStringLiteral("; della simulazione da 10.394 a 10.5119 GHz (117.9 MHz)")));
        QVERIFY(notes().contains(QStringLiteral("Alla frequenza di progetto ROS misurato 2.74, del modello 1.97, "
                                                "della simulazione 2.45.")));
    }

    // What cannot be read, or is of another band, is a message; Cancel is
    // nothing. Each leaves the diagram as it was.
    void aFileThatIsNoMeasurementOfTheGuideIsAMessage_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        QTest::newRow("another band") << QByteArray("# MHz S DB R 50\n1000 -10 20\n2000 -12 40\n")
                                      << QStringLiteral("va da 1 a 2 GHz, fuori dalla banda della guida");
        QTest::newRow("a NaN") << QByteArray("! cut short\n# GHz S RI R 50\n9.9 0.1 0.2\nnan 0.1 0.2\n")
                               << QStringLiteral("alla riga 4 c'è un valore che non è un numero");
        QTest::newRow("out of order") << QByteArray("# GHz S RI R 50\n10 0.1 0.2\n9.9 0.1 0.2\n")
                                      << QStringLiteral("alla riga 3 la frequenza non cresce");
        QTest::newRow("Z parameters") << QByteArray("# GHz Z RI R 50\n10 50 0\n")
                                      << QStringLiteral("parametri Y, Z, H o G (riga 1)");
    }
    void aFileThatIsNoMeasurementOfTheGuideIsAMessage() {
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        calculate(8, "10", 1);
        if (!openPlots())
            return;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("misura.s1p"));
        QVERIFY(writeWholeFile(path, content));
        dialogs.files = {path};
        QTest::mouseClick(p.command9, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(said), qPrintable(dialogs.messages[0]));
        QVERIFY(dialogs.messages[0].contains(QStringLiteral("misura.s1p")));
        QVERIFY(points(3, QStringLiteral("ROS misurato")).isEmpty());
        // Cancel.
        QTest::mouseClick(p.command9, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(points(3, QStringLiteral("ROS misurato")).isEmpty());
    }

    void aFinishedSimulationIsDrawnBesideTheModels() {
        if (!loadTheRecordedRun())
            return;
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('\n'))));
        QCOMPARE(points(1, QStringLiteral("Piano dell'asse, simulazione openEMS")).size(), 181);
        QVERIFY(!points(3, QStringLiteral("ROS, simulazione openEMS")).isEmpty());
        QVERIFY2(notes().contains(QStringLiteral("Simulazione openEMS (porta TE10 nella guida)")), qPrintable(notes()));
        // The run's figures beside the program's, with their differences.
        for (const char *row : {"S11, dB\\s+-33.3\\s", "-3 dB, °\\s+19.15\\s+19.129\\s+0.02\\s",
                                "Guadagno, dB\\s+12.63\\s+7.243\\s+5.39\\s", "P irr./acc.\\s+1.03\\s"})
            QVERIFY2(notes().contains(QRegularExpression(QString::fromUtf8(row))), qPrintable(notes()));
        QVERIFY(!notes().contains(QStringLiteral("Risultato sospetto")));
    }

    // Another design: the run is not its; the same again: it is.
    void theSimulationIsDrawnOnlyBesideItsDesign() {
        if (!loadTheRecordedRun())
            return;
        calculate(8, "10", 3);
        QVERIFY(points(1, QStringLiteral("Piano dell'asse, simulazione openEMS")).isEmpty());
        calculate(8, "10", 1);
        QCOMPARE(points(1, QStringLiteral("Piano dell'asse, simulazione openEMS")).size(), 181);
    }

    // A run of another frequency is refused, with its folder.
    void aSimulationOfAnotherFrequencyIsRefused() {
        calculate(8, "11", 1);
        if (!openPlots())
            return;
        dialogs.folders = {QStringLiteral(QUINDRA_PLOT_FIXTURES "/wr90-4-coarse")};
        QTest::mouseClick(p.command7, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(QStringLiteral("wr90-4-coarse")));
        QVERIFY(points(1, QStringLiteral("Piano dell'asse, simulazione openEMS")).isEmpty());
    }

    // A run of the driver before its mesh lines were put back on the
    // micrometre: the engine dropped the short of WR340 at 3.13 GHz, 8 slots
    // (S11 -7.7 dB, 10.84 dBi, 13.8 dB front to back; with the short -4.4
    // dB, 15.67 dBi). Its figures look plausible; the array's least
    // directivity shows the beam never formed.
    void aModelThatLostItsShortIsSuspect() {
        calculate(2, "3.13", 3); // WR340, 3.13 GHz, 8 slots
        if (!openPlots())
            return;
        dialogs.folders = {QStringLiteral(QUINDRA_PLOT_FIXTURES "/wr340-3.13-8-short-lost")};
        QTest::mouseClick(p.command7, Qt::LeftButton);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(QLatin1Char('\n'))));
        QVERIFY2(notes().contains(QStringLiteral("Risultato sospetto: la direttività, 10.84 dBi, è sotto i 13.24 dBi")),
                 qPrintable(notes()));
    }

    // A folder that holds a finished run: asked, answered No, nothing ran
    // and the results are as they were.
    void aFinishedRunIsKeptWhenTheUserSaysNo() {
        if (!openEmsInstalled())
            QSKIP("openEMS is not installed");
        calculate(8, "10", 1); // WR90, 10 GHz, 4 slots, as the fixture's run
        if (!openPlots())
            return;
        const QString folder = home->path(QStringLiteral("finita"));
        QVERIFY(QDir().mkpath(folder));
        for (const char *name : {"model.json", "results.json", "run.json"})
            QVERIFY(QFile::copy(QStringLiteral(QUINDRA_PLOT_FIXTURES "/wr90-4-coarse/") + QLatin1String(name),
                                folder + QLatin1Char('/') + QLatin1String(name)));
        const QByteArray before = bytes(folder + QStringLiteral("/results.json"));
        dialogs.folders = {folder};
        dialogs.confirmations = {false};
        QTest::mouseClick(p.command6, Qt::LeftButton);
        QCOMPARE(dialogs.questions.size(), 1);
        QVERIFY2(dialogs.questions[0].contains(QStringLiteral("finita")), qPrintable(dialogs.questions[0]));
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(!p.progressBar1->isVisible());
        QCOMPARE(bytes(folder + QStringLiteral("/results.json")), before);
        // The folder suggested was made for the dialog and went again once
        // the user chose another.
        QVERIFY(dialogs.suggestedFiles.last().contains(QStringLiteral("simulazione openEMS")));
        QVERIFY(!QFileInfo::exists(dialogs.suggestedFiles.last()));
    }

    // A folder of the user's own files is refused, naming them.
    void aFolderOfTheUsersOwnFilesIsRefusedForARun() {
        if (!openEmsInstalled())
            QSKIP("openEMS is not installed");
        calculate(8, "10", 1);
        if (!openPlots())
            return;
        const QString mine = home->path(QStringLiteral("miei"));
        QVERIFY(QDir().mkpath(mine));
        QFile notes(mine + QStringLiteral("/appunti.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();
        dialogs.folders = {mine};
        QTest::mouseClick(p.command6, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(QStringLiteral("appunti.txt")), qPrintable(dialogs.messages[0]));
        QCOMPARE(QDir(mine).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("appunti.txt")});
    }

    void aSimulationStoppedLeavesNoResult() {
        if (!openEmsInstalled())
            QSKIP("openEMS is not installed");
        calculate(8, "10", 0); // 2 slots
        if (!openPlots())
            return;
        const QString folder = home->path(QStringLiteral("simulazione"));
        dialogs.folders = {folder};
        // The whole antenna: fed by its coaxial launcher.
        p.combo3->setCurrentIndex(1);
        auto *bar = p.progressBar1;
        QVERIFY(!bar->isVisible());
        dialogs.choices = {0}; // the coarse mesh
        QTest::mouseClick(p.command6, Qt::LeftButton);
        QVERIFY(bar->isVisible());
        QVERIFY(!p.command6->isEnabled());
        QVERIFY(bytes(folder + QStringLiteral("/model.json")).contains("\"feed\":\"probe\""));
        // The three meshes were offered first, each with the driver's own
        // count of its cells, growing with the mesh, and its time.
        QCOMPARE(dialogs.offered.size(), 1);
        QCOMPARE(dialogs.offered[0].size(), 3);
        QList<double> cells;
        for (const QString &item : dialogs.offered[0]) {
            const auto m =
                QRegularExpression(QStringLiteral(R"(^\w+: ([0-9.,]+) milioni di celle, \d+ MB di memoria, circa \d)"))
                    .match(item);
            QVERIFY2(m.hasMatch(), qPrintable(item));
            cells << QString(m.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        }
        QVERIFY2(cells[0] > 0 && cells[0] < cells[1] && cells[1] < cells[2],
                 qPrintable(dialogs.offered[0].join(u'\n')));
        QVERIFY(bytes(folder + QStringLiteral("/model.json")).contains("\"cellsPerWavelength\":15"));
        // Until the pulse has passed, the bar says so rather than 0 %.
        QTRY_COMPARE_WITH_TIMEOUT(bar->format(), QStringLiteral("eccitazione in corso"), 60000);
        // Offered a folder of its own, named for the design and the feed.
        QVERIFY2(dialogs.suggestedFiles.last().endsWith(
                     QStringLiteral("/simulazione openEMS/WR90 - 10 GHz - 2 fessure su una faccia - sonda coassiale")),
                 qPrintable(dialogs.suggestedFiles.last()));
        // Stopped once the engine has said how far it got.
        QTest::mouseClick(p.command8, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 30000);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].startsWith(QStringLiteral("Simulazione interrotta")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/results.json")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/sim")));
        QVERIFY(p.command6->isEnabled());
    }

    void theProgramsModuleMakesTheWindow() {
        if (!useTheProgramsModule())
            return;
        calculate(8, "10", 7);
        form1.diagrammi->trigger();
        // Its own copy of the window's class: found by its name, not its type.
        QVERIFY(window->findChild<QWidget *>(QStringLiteral("Diagrammi")));
        FIND_CONTROL(QWidget, made, window.get(), QStringLiteral("Diagrammi"));
        FIND_CONTROL(QLabel, label5, made, QStringLiteral("Label5"));
        QVERIFY(made->isVisible());
        QCOMPARE(made->findChildren<QChartView *>().size(), 4);
        QVERIFY2(label5->text().contains(QStringLiteral("4,782")) || label5->text().contains(QStringLiteral("4.782")),
                 qPrintable(label5->text()));
        made->close();
    }

    // The module's window follows the next run: 4 slots.
    void theModulesWindowFollowsTheDesign() {
        if (!useTheProgramsModule())
            return;
        calculate(8, "10", 7);
        form1.diagrammi->trigger();
        FIND_CONTROL(QWidget, made, window.get(), QStringLiteral("Diagrammi"));
        FIND_CONTROL(QLabel, label5, made, QStringLiteral("Label5"));
        calculate(8, "10", 1);
        QVERIFY2(label5->text().contains(QStringLiteral("19,129")) || label5->text().contains(QStringLiteral("19.129")),
                 qPrintable(label5->text()));
        made->close();
    }

    // Every input has its caption, whose letter reaches it; every diagram
    // has a name for screen readers.
    void everyInputHasItsCaptionAndEveryDiagramItsName() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        QSet<QWidget *> captioned;
        for (QLabel *label : p.window->findChildren<QLabel *>())
            if (label->buddy())
                captioned.insert(label->buddy());
        for (const char *name : {"Combo1", "Text1", "Text2", "Combo2", "Combo3"})
            QVERIFY2(captioned.contains(p.window->findChild<QWidget *>(QString::fromLatin1(name))), name);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!p.charts[i - 1]->accessibleName().isEmpty());
    }

    void escapeClosesTheWindow() {
        calculate(8, "10", 7);
        if (!openPlots())
            return;
        PlotsWindow *w = p.window;
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QPointer<PlotsWindow> guard(w);
        w->activateWindow();
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!guard || !guard->isVisible());
    }
};

QTEST_MAIN(PlotsWindowTest)
#include "plotswindow_test.moc"
