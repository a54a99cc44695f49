/*
 * Shows the diagrams of the current design in a window, with notes, settings and buttons to save,
 * print, simulate and compare with a measurement. What changes the picture ends in redraw(), which
 * takes the models' values through modelled(), writes the notes as rich text and gives each view a
 * new chart. A solver's run and a measurement are stored with the input and slot faces they belong
 * to, and redraw() compares these before it shows them. drawn_ points at the values on screen and
 * is null when there are none; the button states and the saving methods depend on it. The
 * simulation runs on after its click handler returns and comes back through signals.
 */
#include "ui/plots/plotswindow.h"

#include "calc/numbers.h"
#include "files/measurementfile.h"
#include "files/paths.h"
#include "files/recordfile.h"
#include "files/translated.h"
#include "ui/common/decimal.h"
#include "ui/common/dialogs.h"
#include "ui/common/twips.h"
#include "ui/common/windowparts.h"
#include "wording/measuredwords.h"
#include "wording/modelwords.h"
#include "workdir/configfile.h"
#include "workdir/fieldsolver.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <utility>

namespace quindra {

namespace {

// The window at its smallest, in twips; the diagrams take what more the
// user gives it.
constexpr int formWidth = 14400;
// Together with formWidth this is the window's minimum size, so the controls in plotPlaces must
// fit inside these two figures: the lowest one, Command9, ends at 10320 + 495 = 10815.
constexpr int formHeight = 10920;
// chartsLeft and chartsTop repeat the corner of Chart1 in plotPlaces. resizeEvent() lays the views
// out from these constants, so a change to the left column has to be made in both places.
constexpr int chartsLeft = 3600;
constexpr int chartsTop = 600;
constexpr int gap = 120; // twips between the diagrams, and to the window's edge

// clang-format off
constexpr Place plotPlaces[] = {
    {.name = "Label1",   .left = 120,  .top = 120,  .width = 14160, .height = 315},
    {.name = "Label2",   .left = 120,  .top = 600,  .width = 3375,  .height = 255},
    {.name = "Combo1",   .left = 120,  .top = 870,  .width = 3375,  .height = 315},
    {.name = "Label3",   .left = 120,  .top = 1320, .width = 3375,  .height = 255},
    {.name = "Text1",    .left = 120,  .top = 1590, .width = 1575,  .height = 285},
    {.name = "Label4",   .left = 120,  .top = 2010, .width = 3375,  .height = 255},
    {.name = "Text2",    .left = 120,  .top = 2280, .width = 1575,  .height = 285},
    {.name = "Frame1",   .left = 120,  .top = 2700, .width = 3375,  .height = 3300},
    {.name = "Label6",   .left = 120,  .top = 6120, .width = 3375,  .height = 255},
    {.name = "Combo2",   .left = 120,  .top = 6390, .width = 3375,  .height = 315},
    {.name = "Command1", .left = 120,  .top = 6840, .width = 1575,  .height = 495},
    {.name = "Command2", .left = 1920, .top = 6840, .width = 1575,  .height = 495},
    {.name = "Command3", .left = 120,  .top = 7440, .width = 1575,  .height = 495},
    {.name = "Command4", .left = 1920, .top = 7440, .width = 1575,  .height = 495},
    {.name = "Label7",   .left = 120,  .top = 8040, .width = 3375,  .height = 255},
    {.name = "Combo3",   .left = 120,  .top = 8310, .width = 3375,  .height = 315},
    {.name = "Command6", .left = 120,  .top = 8760, .width = 1575,  .height = 495},
    {.name = "Command5", .left = 1920, .top = 8760, .width = 1575,  .height = 495},
    {.name = "Command7", .left = 120,  .top = 9360, .width = 1575,  .height = 495},
    {.name = "Command8", .left = 1920, .top = 9360, .width = 1575,  .height = 495},
    {.name = "ProgressBar1", .left = 120, .top = 9960, .width = 3375, .height = 240},
    {.name = "Command9", .left = 120,  .top = 10320, .width = 3375, .height = 495},
    {.name = "Chart1",   .left = 3600, .top = 600,  .width = 5280,  .height = 4740},
    {.name = "Chart2",   .left = 9000, .top = 600,  .width = 5280,  .height = 4740},
    {.name = "Chart3",   .left = 3600, .top = 5460, .width = 5280,  .height = 4740},
    {.name = "Chart4",   .left = 9000, .top = 5460, .width = 5280,  .height = 4740},
};
// clang-format on

// The window's texts.
// clang-format off
constexpr ShownText windowTexts[] = {
    {"Diagrammi", QT_TRANSLATE_NOOP("Diagrammi", "Diagrammi")},
    {"Label1",   QT_TRANSLATE_NOOP("Diagrammi", "Diagrammi - cosa farà l'antenna, secondo il modello teorico")},
    {"Label2",   QT_TRANSLATE_NOOP("Diagrammi", "&Disposizione delle fessure")},
    {"Label3",   QT_TRANSLATE_NOOP("Diagrammi", "&Errore di foratura in mm (±)")},
    {"Label4",   QT_TRANSLATE_NOOP("Diagrammi", "&Numero di prove")},
    {"Frame1",   QT_TRANSLATE_NOOP("Diagrammi", "Note dei diagrammi")},
    {"Label6",   QT_TRANSLATE_NOOP("Diagrammi", "Diagramma da &salvare")},
    {"Command1", QT_TRANSLATE_NOOP("Diagrammi", "Salva PN&G")},
    {"Command2", QT_TRANSLATE_NOOP("Diagrammi", "Salva S&VG")},
    {"Command3", QT_TRANSLATE_NOOP("Diagrammi", "Salva &PDF")},
    {"Command4", QT_TRANSLATE_NOOP("Diagrammi", "S&tampa")},
    {"Label7",   QT_TRANSLATE_NOOP("Diagrammi", "&Alimentazione della simulazione")},
    {"Command6", QT_TRANSLATE_NOOP("Diagrammi", "Si&mula con openEMS")},
    {"Command5", QT_TRANSLATE_NOOP("Diagrammi", "&Fine")},
    {"Command7", QT_TRANSLATE_NOOP("Diagrammi", "Carica simula&zione")},
    {"Command8", QT_TRANSLATE_NOOP("Diagrammi", "Inte&rrompi")},
    {"ProgressBar1", QT_TRANSLATE_NOOP("Diagrammi", "Avanzamento della simulazione")},
    {"Command9", QT_TRANSLATE_NOOP("Diagrammi", "Carica mis&ura…")},
};
// clang-format on

// The feeds a simulation may take, in the list's order.
const char *const feedNames[] = {QT_TRANSLATE_NOOP("Diagrammi", "Porta TE10: le sole fessure"),
                                 QT_TRANSLATE_NOOP("Diagrammi", "Sonda coassiale: tutta l'antenna")};

// The last entry of "Diagramma da salvare", after the diagrams: every one of
// them, for the PDF and the printer.
const char *const allOfThem = QT_TRANSLATE_NOOP("Diagrammi", "Tutti i diagrammi");

// The two defaults fill the boxes as text and are read back through toleranceOptions(), so they
// must pass its checks: a spread of 0 or more and a whole number of trials from 1 to maxTrials.
constexpr double defaultSpread = 0.2; // mm
constexpr int defaultTrials = 2000;

// The context "Diagrammi" must be the one given to QT_TRANSLATE_NOOP where the text is marked, or
// the lookup does not find the translation. The macro leaves the text as it is; the translation
// happens here, at the moment of the call, so a new language takes effect on the next redraw.
QString said(const char *text) { return translated("Diagrammi", text); }

// What the window's frame will take, title bar and edges, as the frame of
// the window that opens it does; before it is shown a window has no frame to
// measure. Without one shown, a title bar's worth.
QSize frameRoom(const QWidget *opener) {
    // The opener may be a child widget, so its top-level window is the one measured. A visible
    // window can still report no frame, and a height of 0 then leads to the fixed room below.
    if (opener && opener->window()->isVisible()) {
        const QWidget *shown = opener->window();
        const QSize frame = shown->frameGeometry().size() - shown->size();
        if (frame.height() > 0)
            return frame;
    }
    return {twips(240), twips(600)};
}

// What the notes say of the diagrams: the figures a builder reads off them.
QStringList notesOf(const PlotData &d, const Design &design) {
    // Each entry becomes a paragraph of its own in redraw(), which escapes it for HTML. The lines
    // are therefore plain text, and a tag written here would show up as characters.
    const char sep = userDecimalSeparator();
    QStringList lines;
    lines << said(QT_TRANSLATE_NOOP("Diagrammi", "Modello teorico: ogni fessura risuona come la risolve il metodo dei "
                                                 "momenti (una fessura sottile in una parete sottile), accoppiata alle "
                                                 "vicine fuori e dentro la guida."));
    const ArraySlotResonance &r = d.resonance;
    // The offset is relative to the design frequency: slots resonating at 10.05 GHz in a 10 GHz
    // design give 100 * (10.05 / 10 - 1), shown as 0.50. The closing full stop is added at the end
    // because the part on the resonant cut may or may not follow.
    if (r.solved) {
        QString resonance =
            said(QT_TRANSLATE_NOOP("Diagrammi", "Le fessure, lunghe %1 mm, risuonano a %2 GHz (%3% dalla frequenza "
                                                "di progetto), con Q %4"))
                .arg(roundedNumber(design.result->slotHeight, 3, sep), roundedNumber(r.frequency, 4, sep),
                     roundedNumber(100 * (r.frequency / d.designFrequency - 1), 2, sep),
                     roundedNumber(r.quality, 1, sep));
        if (d.resonantCut)
            resonance += said(QT_TRANSLATE_NOOP("Diagrammi", "; a %1 GHz risuona una fessura lunga %2 mm"))
                             .arg(roundedNumber(d.designFrequency, 4, sep), roundedNumber(*d.resonantCut, 3, sep));
        lines << resonance + QStringLiteral(".");
    } else {
        lines << said(QT_TRANSLATE_NOOP("Diagrammi", "Il modello della fessura non trova la sua risonanza nella "
                                                     "banda della guida: le fessure sono prese risonanti alla "
                                                     "frequenza di progetto."));
    }
    QString conductances =
        said(QT_TRANSLATE_NOOP("Diagrammi", "Conduttanze delle fessure sommate alla loro risonanza: %1 (il progetto "
                                            "le vuole pari a 1)."))
            .arg(roundedNumber(d.conductanceSum, 3, sep));
    // The factor is 2 * 2.09 / 3.5 = 4.18 / 3.5, which is shown as 1.19. It is worked out here
    // from the constants, so it does not follow a change of the factors in the calculation by
    // itself.
    if (d.faces == SlotFaces::both)
        conductances += QStringLiteral(" ") +
                        said(QT_TRANSLATE_NOOP("Diagrammi", "Sulle due facce le fessure sono il doppio: il fattore 3.5 "
                                                            "del progetto ne fa %1 volte le conduttanze di una faccia "
                                                            "sola."))
                            .arg(roundedNumber(2 * 2.09 / 3.5, 2, sep));
    lines << conductances;

    // The figures come from the plane of the guide axis; the transverse pattern has no line in
    // these notes.
    const PatternFigures &f = d.axis.figures;
    QString pattern =
        said(QT_TRANSLATE_NOOP("Diagrammi", "Lobo nel piano verticale: -3 dB in %1° (la finestra "
                                            "principale: %2°)"))
            .arg(roundedNumber(f.halfPowerWidth, 3, sep), roundedNumber(design.result->beamWidth, 3, sep));
    // A pattern may have no side lobe, and then the sentence ends after the beam width. The angle
    // is written without its sign, so a lobe at -12.5° reads 12.50°.
    if (f.sideLobeLevel && f.sideLobeAngle)
        pattern += said(QT_TRANSLATE_NOOP("Diagrammi", ", primo lobo laterale %1 dB a %2°"))
                       .arg(roundedNumber(*f.sideLobeLevel, 2, sep), roundedNumber(std::abs(*f.sideLobeAngle), 2, sep));
    lines << pattern + QStringLiteral(".");
    // The text names copper, brass and aluminium in this order, which has to be the order of the
    // metals in realisedGainDbi: the entries are taken by index and nothing here checks which
    // metal they are.
    const ArrayGain &g = d.gain;
    lines << said(QT_TRANSLATE_NOOP("Diagrammi",
                                    "Direttività del diagramma del modello, su tutta la sfera e attraverso "
                                    "la sezione della guida: %1 dBi; guadagno realizzato con pareti di "
                                    "rame %2 dBi, di ottone %3 dBi, di alluminio %4 dBi. Il guadagno "
                                    "della finestra principale, %5 dB, è la formula del programma: una "
                                    "fila di sorgenti isotrope."))
                 .arg(roundedNumber(g.directivityDbi, 2, sep), roundedNumber(g.realisedGainDbi[0], 2, sep),
                      roundedNumber(g.realisedGainDbi[1], 2, sep), roundedNumber(g.realisedGainDbi[2], 2, sep),
                      roundedNumber(design.result->gain, 2, sep));
    // The limits are in GHz and the width is given in MHz, hence the factor 1000: a band from 9.9
    // to 10.1 GHz is 200.0 MHz wide. Without a band around the design frequency the line says so
    // instead of leaving the limit out.
    const auto band = [&](double limit, const std::optional<MatchBand> &b) {
        if (!b)
            return said(QT_TRANSLATE_NOOP("Diagrammi", "ROS ≤ %1: nessuna banda attorno alla frequenza di progetto."))
                .arg(roundedNumber(limit, 1, sep));
        return said(QT_TRANSLATE_NOOP("Diagrammi", "ROS ≤ %1 da %2 a %3 GHz (%4 MHz)."))
            .arg(roundedNumber(limit, 1, sep), roundedNumber(b->low, 4, sep), roundedNumber(b->high, 4, sep),
                 roundedNumber((b->high - b->low) * 1000, 1, sep));
    };
    lines << band(2, d.match.vswr2) << band(1.5, d.match.vswr15);
    // Both values are optional and the sentence uses both, so it is left out unless the two are
    // there.
    if (d.connectorFigures && d.launcher) {
        const ConnectorMatch &c = *d.connectorFigures;
        lines << said(QT_TRANSLATE_NOOP("Diagrammi", "Al connettore coassiale (la sonda del progetto, %1 mm nella "
                                                     "guida, in %2 mm di guida chiusa): ROS %3 a %4 GHz; il migliore "
                                                     "entro il 5%, %5 a %6 GHz."))
                     .arg(roundedNumber(d.launcher->probeLength, 3, sep),
                          roundedNumber(d.launcher->guideLength, 1, sep), roundedNumber(c.atDesign.vswr, 2, sep),
                          roundedNumber(d.designFrequency, 4, sep), roundedNumber(c.best.vswr, 2, sep),
                          roundedNumber(c.best.frequency, 4, sep));
    }
    const ToleranceRun &t = d.tolerance;
    // The summary comes from toleranceSummary() and the text added here opens with a semicolon, so
    // the two make one sentence. The summary must not end with a full stop of its own.
    lines << QString::fromStdString(toleranceSummary(t, sep)) +
                 said(QT_TRANSLATE_NOOP("Diagrammi", "; il primo lobo laterale resta sotto %1 dB nel 95% dei casi."))
                     .arg(roundedNumber(t.sideLobe95, 1, sep));
    lines << said(QT_TRANSLATE_NOOP("Diagrammi", "Nel 95% dei casi il fascio resta entro %1° dalla direzione del "
                                                 "progetto: le fessure fuori posto o tagliate male prendono dalla "
                                                 "linea fasi diverse."))
                 .arg(roundedNumber(t.beam95, 2, sep));
    lines << said(QT_TRANSLATE_NOOP("Diagrammi", "Un errore di ±%1 mm sulla lunghezza delle fessure sposta la loro "
                                                 "risonanza di %2 MHz."))
                 .arg(roundedNumber(t.lengthSpread, 3, sep), roundedNumber(t.frequencyShift, 1, sep));
    // The errors made on every slot alike, which the trials' spread does not show.
    for (const SystematicError error : systematicErrors) {
        // One line for each kind of error, with the figures of that error taken from the same run.
        // The name is worded from the run as well, since it takes t and the separator.
        const ToleranceFigures &e = t.of(error);
        lines << said(QT_TRANSLATE_NOOP("Diagrammi", "Con %1: ROS %2, fascio a %3°, primo lobo laterale %4 dB."))
                     .arg(QString::fromStdString(systematicErrorName(t, error, sep)), roundedNumber(e.vswr, 2, sep),
                          roundedNumber(e.beamDirection, 2, sep), roundedNumber(e.sideLobe, 1, sep));
    }
    return lines;
}

// What the solver's run says, beside the program's figures: any suspicion
// first (it is what the builder ran the check for), then a table of the
// figures with their differences. Rich text.
QString simulationNotes(const PlotData &d, const SimulationResults &run, const Design &design) {
    // Unlike notesOf(), this returns finished HTML that redraw() adds as it is. All words and
    // figures from outside must therefore pass through toHtmlEscaped() here, before the tags go
    // around them.
    const char sep = userDecimalSeparator();
    const SimulationReport r = simulationReport(run, design);
    QString html;
    for (const Suspicion &why : r.suspicions)
        html += QStringLiteral("<p><b>") +
                said(QT_TRANSLATE_NOOP("Diagrammi", "Risultato sospetto: %1."))
                    .arg(QString::fromStdString(suspicionText(why)))
                    .toHtmlEscaped() +
                QStringLiteral("</b></p>");
    // The description of the feed grows by the wall and the screws only where they are above 0, so
    // a run without them does not claim walls or screws of 0 mm. The whole is escaped once, when
    // it goes into its paragraph.
    QString fed = QString::fromStdString(feedDescription(run, sep));
    if (run.wall > 0)
        fed += said(QT_TRANSLATE_NOOP("Diagrammi", ", pareti di %1 mm")).arg(roundedNumber(run.wall, 3, sep));
    if (run.screwDepth > 0)
        fed += said(QT_TRANSLATE_NOOP("Diagrammi", ", viti affondate di %1 mm"))
                   .arg(roundedNumber(run.screwDepth, 3, sep));
    html += QStringLiteral("<p>") +
            said(QT_TRANSLATE_NOOP("Diagrammi", "Simulazione openEMS (%1):")).arg(fed).toHtmlEscaped() +
            QStringLiteral("</p>");
    // The figures are taken by value so that their spaces can be replaced without touching the
    // caller's strings. An argument left out gives an empty cell, which keeps four columns in the
    // row. The name arrives as the marked source text and is translated inside.
    const auto row = [](const char *what, QString solver, QString program = {}, QString difference = {}) {
        // A figure and its unit stay on one line.
        for (QString *figure : {&solver, &program, &difference})
            figure->replace(QLatin1Char(' '), QChar(0x00a0));
        return QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td>"
                              "<td align=\"right\">%4</td></tr>")
            .arg(said(what).toHtmlEscaped(), solver.toHtmlEscaped(), program.toHtmlEscaped(),
                 difference.toHtmlEscaped());
    };
    // The table writes its numbers through this one helper, so that they share the user's decimal
    // separator; only the places differ from row to row.
    const auto n = [sep](double v, int decimals) { return roundedNumber(v, decimals, sep); };
    // The units go with the rows' names, so that the four columns fit the box.
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\"><tr><th></th><th>openEMS</th><th>") +
            said(QT_TRANSLATE_NOOP("Diagrammi", "progr.")).toHtmlEscaped() + QStringLiteral("</th><th>") +
            said(QT_TRANSLATE_NOOP("Diagrammi", "diff.")).toHtmlEscaped() + QStringLiteral("</th></tr>");
    // The differences are the solver's figure minus the program's, taken before rounding. The last
    // digit can thus differ from what the two printed figures give: 5.234 against 5.126 prints as
    // 5.23 and 5.126, with 0.11 as the difference.
    html += row(QT_TRANSLATE_NOOP("Diagrammi", "-3 dB, °"), n(r.pattern.halfPowerWidth, 2), n(r.programWidth, 3),
                n(r.pattern.halfPowerWidth - r.programWidth, 2));
    html += row(QT_TRANSLATE_NOOP("Diagrammi", "Guadagno, dB"), n(r.realisedGainDbi, 2), n(r.programGain, 3),
                n(r.realisedGainDbi - r.programGain, 2));
    // The program's directivity is its model's: the pattern over the sphere.
    html += row(QT_TRANSLATE_NOOP("Diagrammi", "Direttività, dBi"), n(r.directivityDbi, 2),
                r.modelDirectivityDbi ? n(*r.modelDirectivityDbi, 2) : QString(),
                r.modelDirectivityDbi ? n(r.directivityDbi - *r.modelDirectivityDbi, 2) : QString());
    // The row depends on the solver's side lobe, because that is its main figure. When the run has
    // one and the model has none, the row stays and the program's cell and the difference are
    // empty.
    const std::optional<double> &theorySide = d.axis.figures.sideLobeLevel;
    if (r.pattern.sideLobeLevel)
        html += row(QT_TRANSLATE_NOOP("Diagrammi", "Lobo lat., dB"), n(*r.pattern.sideLobeLevel, 2),
                    theorySide ? n(*theorySide, 2) : QString(),
                    theorySide ? n(*r.pattern.sideLobeLevel - *theorySide, 2) : QString());
    // The program's design points its beam straight ahead, at 0°, so the difference is the
    // solver's peak angle itself.
    html += row(QT_TRANSLATE_NOOP("Diagrammi", "Fascio, °"), n(r.pattern.peakAngle, 1), QStringLiteral("0"),
                n(r.pattern.peakAngle, 1));
    // The remaining rows have no figure of the program beside them: row() leaves their last two
    // cells empty.
    html += row(QT_TRANSLATE_NOOP("Diagrammi", "S11, dB"), n(r.s11AtDesign, 1));
    // How far S11 moves had the run stopped 5 % of its steps earlier.
    if (run.s11StopSpread)
        html += row(QT_TRANSLATE_NOOP("Diagrammi", "S11 arresto ±, dB"), n(*run.s11StopSpread, 1));
    html += row(QT_TRANSLATE_NOOP("Diagrammi", "ROS"), n(r.vswrAtDesign, 2));
    html += row(QT_TRANSLATE_NOOP("Diagrammi", "P irr./acc."), n(r.powerBalance, 2));
    return html + QStringLiteral("</table>");
}

// What a measurement says beside the model and the solver's run: where it
// matches best, its VSWR 2 band, the differences, and the diagnosis. Rich text.
QString measurementNotes(const MeasuredReading &r, const Measurement &m, const MeasuredOverlay &shown,
                         const LauncherGeometry &launcher) {
    // This also returns finished HTML, with the escaping done by the paragraph helper. Its callers
    // below pass plain text, and a text escaped before it got there would show its entities on
    // screen.
    const char sep = userDecimalSeparator();
    const auto n = [sep](double v, int decimals) { return roundedNumber(v, decimals, sep); };
    const auto paragraph = [](const QString &text, bool bold = false) {
        return (bold ? QStringLiteral("<p><b>%1</b></p>") : QStringLiteral("<p>%1</p>")).arg(text.toHtmlEscaped());
    };
    QString html;
    // The name is the file's own and may hold a percent sign with a digit. Giving all the values
    // in one arg() call replaces the places in a single pass, so a name such as "a%2.s1p" is not
    // filled in by the next value; chained calls would do that.
    QString head = said(QT_TRANSLATE_NOOP("Diagrammi", "Misura %1: %2 punti da %3 a %4 GHz"))
                       .arg(shown.name, QString::number(shown.points.size()), n(r.measured.span.low, 4),
                            n(r.measured.span.high, 4));
    if (m.renormalised)
        head += said(QT_TRANSLATE_NOOP("Diagrammi", ", riportata a 50 ohm da %1 ohm")).arg(n(m.referenceImpedance, 1));
    html += paragraph(head + QStringLiteral("."));
    // Return loss is kept as a positive figure for a reflection below 0 dB, and the notes speak of
    // S11, so the sign is turned: a return loss of 20 reads as S11 -20.0 dB. The model's and the
    // solver's figures below are turned in the same way.
    const auto best = [&](const char *text, const CurveFigures &c) {
        return said(text).arg(n(-c.best.returnLoss, 1), n(c.best.frequency, 4), n(c.best.vswr, 2));
    };
    QString match =
        best(QT_TRANSLATE_NOOP("Diagrammi", "Miglior adattamento misurato: S11 %1 dB a %2 GHz (ROS %3)"), r.measured);
    // The difference is the measurement minus the model, in MHz. An antenna that matches best at
    // 9.98 GHz against 10 GHz in the model gives -20.0, so a negative figure means the real one
    // lies lower. The solver's part keeps the same order.
    match += said(QT_TRANSLATE_NOOP("Diagrammi", "; del modello al connettore %1 dB a %2 GHz (%3 MHz di differenza)"))
                 .arg(n(-r.model.best.returnLoss, 1), n(r.model.best.frequency, 4),
                      n((r.measured.best.frequency - r.model.best.frequency) * 1000, 1));
    if (r.solver)
        match += said(QT_TRANSLATE_NOOP("Diagrammi", "; della simulazione %1 dB a %2 GHz (%3 MHz di differenza)"))
                     .arg(n(-r.solver->best.returnLoss, 1), n(r.solver->best.frequency, 4),
                          n((r.measured.best.frequency - r.solver->best.frequency) * 1000, 1));
    html += paragraph(match + QStringLiteral("."));
    // Returns a phrase to be set into the sentence below, not a sentence, so that the measurement,
    // the model and the solver can each say their own band or that they have none.
    const auto band = [&](const std::optional<MatchBand> &b) {
        return b ? said(QT_TRANSLATE_NOOP("Diagrammi", "da %1 a %2 GHz (%3 MHz)"))
                       .arg(n(b->low, 4), n(b->high, 4), n((b->high - b->low) * 1000, 1))
                 : said(QT_TRANSLATE_NOOP("Diagrammi", "nessuna"));
    };
    QString bands = said(QT_TRANSLATE_NOOP("Diagrammi", "ROS ≤ 2 misurato %1; del modello al connettore %2"))
                        .arg(band(r.measured.vswr2), band(r.model.vswr2));
    if (r.solver)
        bands += said(QT_TRANSLATE_NOOP("Diagrammi", "; della simulazione %1")).arg(band(r.solver->vswr2));
    html += paragraph(bands + QStringLiteral("."));
    // The paragraph needs the measured value at the design frequency: a sweep that gives none
    // drops it altogether. If only the model has no value a dash stands in its place, and the
    // solver is named only when it has one.
    if (r.measured.atDesign) {
        QString atDesign = said(QT_TRANSLATE_NOOP("Diagrammi", "Alla frequenza di progetto ROS misurato %1, del "
                                                               "modello %2"))
                               .arg(n(r.measured.atDesign->vswr, 2),
                                    r.model.atDesign ? n(r.model.atDesign->vswr, 2) : QStringLiteral("-"));
        if (r.solver && r.solver->atDesign)
            atDesign +=
                said(QT_TRANSLATE_NOOP("Diagrammi", ", della simulazione %1")).arg(n(r.solver->atDesign->vswr, 2));
        html += paragraph(atDesign + QStringLiteral("."));
    }
    // The diagnosis comes last and in bold, one paragraph for each line, after the figures it
    // rests on.
    for (const std::string &line : measuredDiagnosis(r, launcher, sep))
        html += paragraph(QString::fromStdString(line), true);
    return html;
}

} // namespace

// The controls are made with empty captions, placed by name, then given their words by
// showTexts(), which also serves a later change of language. The signals are connected after that,
// and the first state is set at the very end. The models come in as a callable, which is what
// modelled() runs, so another one can be put in their place.
PlotsWindow::PlotsWindow(UserDialogs &dialogs, const QString &folder, QWidget *parent, Models models)
    : DesignWindow(parent, Qt::Window), dialogs_(dialogs), folder_(folder), models_(std::move(models)) {
    setUpSmallWindow(this, "Diagrammi", QString(), formWidth, formHeight);
    setMinimumSize(twips(formWidth), twips(formHeight));
    yellowLabel(this, "Label1", QString(), YellowLabel::heading);
    const char sep = userDecimalSeparator();
    facesList_ = slotFacesList(this, "Combo1");
    captionFor(this, "Label2", QString(), facesList_);
    spreadBox_ = new QLineEdit(QString::fromStdString(formatNumber(defaultSpread, sep)), this);
    // The object names here are those in plotPlaces and windowTexts. A control renamed in one
    // place has to be renamed in the tables too, or it loses its position or its caption.
    spreadBox_->setObjectName(QStringLiteral("Text1"));
    captionFor(this, "Label3", QString(), spreadBox_);
    trialsBox_ = new QLineEdit(QString::number(defaultTrials), this);
    trialsBox_->setObjectName(QStringLiteral("Text2"));
    captionFor(this, "Label4", QString(), trialsBox_);
    notesLabel_ = scrollingNotes(this, "Frame1", "Label5", QString());
    // The notes mix tables and bold paragraphs with plain lines. With the format fixed, the label
    // does not have to guess from the text whether it holds HTML.
    notesLabel_->setTextFormat(Qt::RichText);
    plotList_ = new QComboBox(this);
    plotList_->setObjectName(QStringLiteral("Combo2"));
    // Empty items for now, one for each diagram in the order of allPlots, then one more for all of
    // them. The position is the meaning: with four diagrams, 0 to 3 choose one and 4 chooses all,
    // and chosenPlot() reads it so.
    for (std::size_t i = 0; i < std::size(allPlots); ++i)
        plotList_->addItem(QString());
    plotList_->addItem(QString()); // allOfThem
    captionFor(this, "Label6", QString(), plotList_);
    savePngButton_ = commandButton(this, "Command1", QString());
    saveSvgButton_ = commandButton(this, "Command2", QString());
    savePdfButton_ = commandButton(this, "Command3", QString());
    printButton_ = commandButton(this, "Command4", QString());
    feedList_ = new QComboBox(this);
    feedList_->setObjectName(QStringLiteral("Combo3"));
    // The position counts here as well: simulateClicked() takes index 1 for the coaxial probe and
    // anything else for the port. The order of feedNames must not change without it.
    for (std::size_t i = 0; i < std::size(feedNames); ++i)
        feedList_->addItem(QString());
    captionFor(this, "Label7", QString(), feedList_);
    simulateButton_ = commandButton(this, "Command6", QString());
    QPushButton *end = commandButton(this, "Command5", QString());
    loadButton_ = commandButton(this, "Command7", QString());
    stopButton_ = commandButton(this, "Command8", QString());
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setRange(0, 100);
    measureButton_ = commandButton(this, "Command9", QString());
    // The views follow the order of allPlots, and i + 1 gives the names Chart1 to Chart4 of the
    // tables. Later code finds the view of a diagram by this index.
    for (std::size_t i = 0; i < views_.size(); ++i) {
        views_[i] = new QChartView(this);
        views_[i]->setObjectName(QStringLiteral("Chart%1").arg(i + 1));
        views_[i]->setRenderHint(QPainter::Antialiasing);
    }
    placeControls(this, plotPlaces);
    // The banner for an outdated design takes the very rectangle of the heading, read from the
    // table so that the two stay together. The comparison goes through string_view to compare the
    // characters and not the addresses.
    for (const Place &p : plotPlaces)
        if (std::string_view(p.name) == "Label1")
            placeStaleBanner(twipsRect(p.left, p.top, p.width, p.height));
    // This has to follow the making of the lists and the views, since it writes into their items
    // and sets the names of the views.
    showTexts();
    // The diagrams read best larger than the smallest window: a third more
    // each way, as far as the screen has the room, frame and all, beside its
    // task bar (a laptop's 1366 x 768 has it for the width, not the height).
    QSize wanted(twips(formWidth) * 4 / 3, twips(formHeight) * 4 / 3);
    if (const QScreen *here = screen())
        wanted = wanted.boundedTo(here->availableGeometry().size() - frameRoom(parent));
    // The minimum is applied after the screen's limit and so wins over it: on a screen too small
    // for the smallest window, the window is larger than the free room and its controls still have
    // their places.
    resize(wanted.expandedTo(minimumSize()));

    // Connected after the lists have their items: the first item added to an empty QComboBox
    // becomes the current one and signals a change, which would call the handlers on a window
    // still half built.
    connect(facesList_, &QComboBox::currentIndexChanged, this, &PlotsWindow::facesChosen);
    connect(spreadBox_, &QLineEdit::editingFinished, this, &PlotsWindow::toleranceEdited);
    connect(trialsBox_, &QLineEdit::editingFinished, this, &PlotsWindow::toleranceEdited);
    connect(plotList_, &QComboBox::currentIndexChanged, this, &PlotsWindow::plotChosen);
    connect(savePngButton_, &QPushButton::clicked, this, &PlotsWindow::savePngClicked);
    connect(saveSvgButton_, &QPushButton::clicked, this, &PlotsWindow::saveSvgClicked);
    connect(savePdfButton_, &QPushButton::clicked, this, &PlotsWindow::savePdfClicked);
    connect(printButton_, &QPushButton::clicked, this, &PlotsWindow::printClicked);
    connect(end, &QPushButton::clicked, this, &PlotsWindow::endClicked);
    connect(simulateButton_, &QPushButton::clicked, this, &PlotsWindow::simulateClicked);
    connect(loadButton_, &QPushButton::clicked, this, &PlotsWindow::loadSimulationClicked);
    connect(stopButton_, &QPushButton::clicked, this, &PlotsWindow::stopClicked);
    connect(measureButton_, &QPushButton::clicked, this, &PlotsWindow::loadMeasurementClicked);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &PlotsWindow::endClicked);
    // Needs the buttons and the progress bar to exist. It leaves Stop disabled and the bar hidden
    // until a run begins.
    enterSimulation(Simulation::idle);
    showNoDesign();
}

PlotsWindow::~PlotsWindow() = default;

std::optional<ToleranceOptions> PlotsWindow::toleranceOptions(QString &problem) const {
    // The boxes are read as the main window reads its own: a first comma is a point.
    // The error is a number and nothing else ("abc" is no error of 0 mm).
    const std::string spreadText = spreadBox_->text().toStdString();
    // The checks below are written as the negation of what is wanted, so that a value that is not
    // a number fails them as well: comparisons with NaN are false. The problem text is set just on
    // the paths that return nothing.
    const double spread = readBoxNumber(spreadText);
    const double trials = readNumber(trialsBox_->text().toStdString());
    if (!(isNumberText(spreadText) && spread >= 0)) {
        problem = said(
            QT_TRANSLATE_NOOP("Diagrammi", "Dati Errati per il campo Errore di foratura: serve un numero di 0 o più"));
        return std::nullopt;
    }
    // The range is checked before the cast to int further down, which would be undefined for a
    // number too large. Comparing with floor() refuses a part of a trial: 2.5 is turned down, 2000
    // passes.
    if (!(trials >= 1 && trials <= maxTrials && trials == std::floor(trials))) {
        problem = said(QT_TRANSLATE_NOOP("Diagrammi",
                                         "Dati Errati per il campo Numero di prove: serve un numero intero da 1 a %1"))
                      .arg(maxTrials);
        return std::nullopt;
    }
    // The seed is fixed, so the same design and the same boxes give the same random errors. The
    // figures in the notes do not change from one redraw to the next, and modelled() may keep its
    // values.
    return ToleranceOptions{.spread = spread, .trials = static_cast<int>(trials), .seed = 1};
}

void PlotsWindow::redraw() {
    // Cleared first because drawn_ points into data_, which modelled() may replace below. On each
    // path that refuses the design it stays null, and the rest of the window takes that as nothing
    // to show, save or simulate.
    drawn_ = nullptr;
    drawnName_.clear();
    QString problem;
    const auto tolerance = toleranceOptions(problem);
    const SlotFaces faces = chosenFaces(facesList_);
    QStringList lines;
    // The reasons are tried in order and the first one is shown. Each test relies on the one
    // before: plotRefusal() needs a design and valid tolerance options, and it runs no model, so a
    // refusal costs little.
    const Design *design = completedDesign();
    if (!design) {
        lines << said(QT_TRANSLATE_NOOP("Diagrammi",
                                        "Nessun calcolo completo: i diagrammi si disegnano dopo un calcolo riuscito."));
    } else if (!tolerance) {
        lines << problem;
    } else if (const std::optional<QString> refusal = plotRefusal(*design, faces, *tolerance)) {
        lines << *refusal;
    } else {
        drawn_ = modelled(*design, faces, *tolerance);
        if (drawn_) {
            drawnName_ = plotDesignName(*design, faces);
            lines << notesOf(*drawn_, *design);
        }
    }
    // A solver's run stays beside the design it was run for.
    const SimulationResults *run =
        drawn_ && simulated_ && simulatedInput_ == design->input && simulatedFaces_ == faces ? &*simulated_ : nullptr;
    // A measurement stays beside the design it was read for: what it says
    // comes first, since the user loaded it to hear that.
    QString notes;
    const MeasuredOverlay *measured =
        drawn_ && measured_ && measuredInput_ == design->input && measuredFaces_ == faces ? &*measured_ : nullptr;
    if (measured) {
        // A measurement is taken at the coaxial connector, and only a run fed through the probe
        // includes that part. A run with the port feed is left out of the comparison, though its
        // own notes and curve still appear.
        const SimulationResults *probeRun = run && run->feed == FieldFeed::probe ? run : nullptr;
        // readingLauncher_ may be dereferenced here because measuredReading() returns a reading
        // only after it has filled the launcher, and both stay in place when the reading is
        // reused.
        if (const MeasuredReading *reading = measuredReading(*design, probeRun))
            notes += measurementNotes(*reading, measurement_, *measured, *readingLauncher_);
    }
    if (run)
        notes += simulationNotes(*drawn_, *run, *design);
    // The models' lines, or the reason for having none, come last and are escaped here. The two
    // blocks above are HTML already and are not escaped again.
    for (const QString &line : lines)
        notes += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    notesLabel_->setText(notes);
    // Lightness runs from 0 to 255, so a window background in the darker half chooses the dark
    // theme of the charts.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    // The scene holds a reference to the values and pointers to the run and the measurement, not
    // copies. It lives for this call alone, while those members stay unchanged. Without drawn_ it
    // stays empty and makeChart() gets a null pointer.
    std::optional<PlotScene> scene;
    if (drawn_)
        scene.emplace(PlotScene{.data = *drawn_,
                                .design = drawnName_,
                                .decimalSeparator = userDecimalSeparator(),
                                .simulation = run,
                                .measured = measured});
    for (std::size_t i = 0; i < views_.size(); ++i) {
        // The old chart has to be fetched before setChart(), which takes ownership of the new one
        // and hands the old one back to the caller. Without the delete each redraw would leave a
        // chart behind for every view.
        QChart *old = views_[i]->chart();
        views_[i]->setChart(makeChart(allPlots[i], scene ? &*scene : nullptr, dark));
        delete old;
        // A screen reader gets the title of the chart, or the reason why there is none. value(0)
        // gives an empty string when the list is empty, where an index would fail.
        views_[i]->setAccessibleDescription(drawn_ ? views_[i]->chart()->title() : lines.value(0));
    }
    // Comes last because the buttons depend on drawn_, which is settled only now.
    enableOutputs();
}

const PlotData *PlotsWindow::modelled(const Design &design, SlotFaces faces, const ToleranceOptions &tolerance) {
    // Everything the values depend on must be in this key. A redraw for a new language, palette,
    // run or measurement finds the same key and does not run the models again; a new setting in
    // the models' arguments has to be added here, or old values would be shown for it.
    const ModelInputs inputs{.design = design.input, .faces = faces, .tolerance = tolerance};
    if (modelled_ != inputs) {
        // The values are stored before the key, so the key never names values that were not
        // computed. An empty result is kept too, and a design the models refuse is not tried again
        // until an input changes. The pointer returned is good until the next call with other
        // inputs.
        data_ = models_(design, faces, tolerance);
        modelled_ = inputs;
    }
    return data_ ? &*data_ : nullptr;
}

void PlotsWindow::enableOutputs() {
    // Nothing leaves the window, and nothing is simulated, for a design the
    // inputs no longer describe.
    for (QPushButton *b : {savePngButton_, saveSvgButton_, savePdfButton_, printButton_})
        b->setEnabled(drawn_ && !designIsStale());
    // A measurement can be loaded while the design is outdated, since it is compared with the
    // design still on screen; the saving buttons above need an up-to-date one.
    measureButton_->setEnabled(drawn_ != nullptr);
    // The state stays as it is: passing it again only makes the simulation buttons follow drawn_
    // and the stale mark. showSaveChoice() comes after the loop above because it reads the state
    // of the PDF button.
    enterSimulation(simulation_);
    showSaveChoice();
}

// The diagrams stay on screen when the inputs move away from them; just the buttons change, and no
// model runs.
void PlotsWindow::staleChanged() { enableOutputs(); }

void PlotsWindow::showTexts() {
    // The namespace is needed: inside the class the plain name finds this method, which hides the
    // free function.
    quindra::showTexts(this, "Diagrammi", windowTexts);
    showSlotFaces(facesList_);
    for (std::size_t i = 0; i < std::size(allPlots); ++i) {
        // The items are renamed in place and not added anew, so the user's choice survives a
        // change of language.
        plotList_->setItemText(static_cast<int>(i), plotName(allPlots[i]));
        views_[i]->setAccessibleName(plotName(allPlots[i]));
    }
    plotList_->setItemText(static_cast<int>(std::size(allPlots)), said(allOfThem));
    for (std::size_t i = 0; i < std::size(feedNames); ++i)
        feedList_->setItemText(static_cast<int>(i), said(feedNames[i]));
}

void PlotsWindow::changeEvent(QEvent *event) {
    // A language change says the texts again; the notes and the diagrams are
    // drawn anew (by the design window), as they are for a dark palette
    // taken while the window is open.
    if (event->type() == QEvent::LanguageChange)
        showTexts();
    // The base class comes after showTexts() for a language change, as the redraw it brings needs
    // the controls in the new language. For a palette change it comes before redraw(), which reads
    // the palette to choose the theme.
    DesignWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        redraw();
}

void PlotsWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The diagrams share what the window has beyond its left column, two by two.
    const int left = twips(chartsLeft), top = twips(chartsTop), room = twips(gap);
    // The gap counts twice, once between the two columns and once at the edge. At 15 twips to the
    // pixel the left column is 240 and a gap 8, so a window 1280 wide gives (1280 - 240 - 16) / 2
    // = 512 to each diagram. max() keeps the size from going below 0 in a very small window.
    const int width = std::max(0, (this->width() - left - 2 * room) / 2);
    const int height = std::max(0, (this->height() - top - 2 * room) / 2);
    // i % 2 is the column and i / 2 the row: the third view, i = 2, goes to the left of the second
    // row.
    for (std::size_t i = 0; i < views_.size(); ++i)
        views_[i]->setGeometry(left + static_cast<int>(i % 2) * (width + room),
                               top + static_cast<int>(i / 2) * (height + room), width, height);
}

void PlotsWindow::facesChosen() { redraw(); }
// Comes with Enter or on leaving the box, not with each key, so the tolerance run is not started
// for half a number.
void PlotsWindow::toleranceEdited() { redraw(); }
void PlotsWindow::plotChosen() { showSaveChoice(); }

std::optional<Plot> PlotsWindow::chosenPlot() const {
    // Nothing is returned both for the last entry, all the diagrams, and for -1, when the list has
    // no choice. The callers treat the two alike.
    const int chosen = plotList_->currentIndex();
    if (chosen >= 0 && chosen < static_cast<int>(std::size(allPlots)))
        return allPlots[chosen];
    return std::nullopt;
}

std::vector<QChartView *> PlotsWindow::chosenViews() const {
    // The value of the enum serves as the index of the view. This holds as long as Plot, allPlots
    // and the views keep the same order.
    if (const std::optional<Plot> plot = chosenPlot())
        return {views_[static_cast<std::size_t>(*plot)]};
    return {views_.begin(), views_.end()};
}

void PlotsWindow::showSaveChoice() {
    // A picture holds one diagram: with all of them chosen only the PDF and
    // the printer are there, as far as they are.
    const bool one = chosenPlot().has_value();
    // The PDF button serves as the mark that output is allowed at all, so it must be set before
    // this is called. With one diagram chosen and an outdated design, the two picture buttons stay
    // disabled as well.
    savePngButton_->setEnabled(one && savePdfButton_->isEnabled());
    saveSvgButton_->setEnabled(one && savePdfButton_->isEnabled());
}

void PlotsWindow::saveFile(const QString &caption, const QString &name, const QString &filter,
                           const std::function<std::optional<QByteArray>()> &bytes) {
    // The state is tested here again and not left to the buttons alone, so that no caller can
    // write a file for an outdated design.
    if (!drawn_ || designIsStale())
        return;
    const QString path = chooseSavePath(dialogs_, this, caption, folder_, name, filter);
    if (path.isEmpty())
        return;
    // The bytes are made only after a path has been chosen, so a cancelled dialog draws nothing.
    // They are complete in memory before writeWholeFile() is called: a drawing that fails leaves a
    // file already at that path as it was.
    const std::optional<QByteArray> content = bytes();
    if (!content) {
        dialogs_.message(
            this, said(QT_TRANSLATE_NOOP("Diagrammi",
                                         "Il diagramma non si è potuto disegnare: il File %1 non è stato scritto"))
                      .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (const Status written = writeWholeFile(path, *content); !written)
        dialogs_.message(this, written.reason());
}

void PlotsWindow::savePngClicked() {
    const std::optional<Plot> chosen = chosenPlot();
    if (!chosen)
        return;
    const Plot plot = *chosen;
    // The view can be captured as a plain pointer because saveFile() calls the function before it
    // returns and the view belongs to the window.
    QChartView *view = views_[static_cast<std::size_t>(plot)];
    saveFile(said(QT_TRANSLATE_NOOP("Diagrammi", "Salva il diagramma in PNG")),
             plotFileStem(plot) + QStringLiteral(".png"), said(QT_TRANSLATE_NOOP("Diagrammi", "Immagini PNG (*.png)")),
             [view]() -> std::optional<QByteArray> {
                 // Twice the screen's pixels: sharp on paper and on a 2x screen.
                 // The whole view into the whole image: left to itself, the
                 // view fills the image's pixels, not its points, and draws
                 // twice too large.
                 QImage image(view->size() * 2, QImage::Format_ARGB32);
                 // With the ratio at 2 the painter counts in the view's points: a view of 500 x
                 // 400 has an image of 1000 x 800 pixels and is still drawn into 500 x 400.
                 image.setDevicePixelRatio(2);
                 // A new QImage holds undefined pixels, so it has to be filled before anything is
                 // drawn on it.
                 image.fill(Qt::white);
                 {
                     // The painter has a block of its own so that it has finished before the image
                     // is encoded below.
                     QPainter painter(&image);
                     view->render(&painter, QRectF(QPointF(0, 0), view->size()), view->rect());
                 }
                 QByteArray bytes;
                 QBuffer buffer(&bytes);
                 buffer.open(QIODevice::WriteOnly);
                 if (!image.save(&buffer, "PNG"))
                     return std::nullopt;
                 return bytes;
             });
}

void PlotsWindow::saveSvgClicked() {
    const std::optional<Plot> chosen = chosenPlot();
    if (!chosen)
        return;
    const Plot plot = *chosen;
    QChartView *view = views_[static_cast<std::size_t>(plot)];
    saveFile(said(QT_TRANSLATE_NOOP("Diagrammi", "Salva il diagramma in SVG")),
             plotFileStem(plot) + QStringLiteral(".svg"), said(QT_TRANSLATE_NOOP("Diagrammi", "Disegni SVG (*.svg)")),
             [view, plot]() -> std::optional<QByteArray> {
                 QByteArray bytes;
                 // The buffer is declared before the generator and so outlives it: the generator
                 // keeps a pointer to it and writes through it.
                 QBuffer buffer(&bytes);
                 buffer.open(QIODevice::WriteOnly);
                 QSvgGenerator svg;
                 svg.setOutputDevice(&buffer);
                 svg.setSize(view->size());
                 svg.setViewBox(QRect(QPoint(0, 0), view->size()));
                 // The screen's points to the pixel, or the texts come out a
                 // quarter smaller than the diagram shows them.
                 svg.setResolution(view->logicalDpiX());
                 svg.setTitle(plotName(plot));
                 svg.setDescription(QStringLiteral("Quindra - ") + theoreticalModel());
                 QPainter painter;
                 if (!painter.begin(&svg))
                     return std::nullopt;
                 view->render(&painter);
                 // The drawing is finished by end(), so it has to succeed before the bytes are
                 // returned. Leaving it to the painter's destructor would come too late and hide a
                 // failure.
                 if (!painter.end())
                     return std::nullopt;
                 return bytes;
             });
}

bool PlotsWindow::paintChosen(QPagedPaintDevice &device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The page is measured from the device itself, so the same code serves the PDF at its
    // resolution and the printer at whatever the user chose. Size, orientation and resolution must
    // be set before this is called.
    const QRectF page(0, 0, device.width(), device.height());
    const std::vector<QChartView *> views = chosenViews();
    for (std::size_t i = 0; i < views.size(); ++i) {
        // A new page is asked for before the second view and the later ones, not after each, so no
        // empty page ends the document: four diagrams call newPage() three times.
        if (i > 0 && !device.newPage())
            return false;
        // The view is scaled to the page with its proportions kept, so it may leave a margin on
        // one side but is not stretched.
        views[i]->render(&painter, page, views[i]->rect(), Qt::KeepAspectRatio);
    }
    return painter.end();
}

void PlotsWindow::savePdfClicked() {
    // Without a single diagram chosen the titles go to the plural and the file is named for all of
    // them. paintChosen() reads the list by itself and comes to the same choice.
    const std::optional<Plot> plot = chosenPlot();
    saveFile(plot ? said(QT_TRANSLATE_NOOP("Diagrammi", "Salva il diagramma in PDF"))
                  : said(QT_TRANSLATE_NOOP("Diagrammi", "Salva i diagrammi in PDF")),
             (plot ? plotFileStem(*plot) : said(QT_TRANSLATE_NOOP("Diagrammi", "diagrammi"))) + QStringLiteral(".pdf"),
             said(QT_TRANSLATE_NOOP("Diagrammi", "Documenti PDF (*.pdf)")), [this]() -> std::optional<QByteArray> {
                 QByteArray bytes;
                 QBuffer buffer(&bytes);
                 buffer.open(QIODevice::WriteOnly);
                 QPdfWriter writer(&buffer);
                 writer.setTitle(said(QT_TRANSLATE_NOOP("Diagrammi", "Quindra - Diagrammi - ")) + drawnName_);
                 writer.setCreator(QStringLiteral("Quindra"));
                 // The page is set up before paintChosen(), which takes its size from the writer
                 // when it begins to paint.
                 writer.setPageSize(QPageSize(QPageSize::A4));
                 writer.setPageOrientation(QPageLayout::Landscape);
                 writer.setResolution(300);
                 // paintChosen() has ended its painter when it returns true, and with that the
                 // document is closed in the buffer. The bytes may be taken only after this.
                 if (!paintChosen(writer))
                     return std::nullopt;
                 return bytes;
             });
}

void PlotsWindow::printClicked() {
    // Printing does not go through saveFile(), so it makes the same test itself.
    if (!drawn_ || designIsStale())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(said(QT_TRANSLATE_NOOP("Diagrammi", "Quindra - Diagrammi")));
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!dialogs_.choosePrinter(this, printer))
        return;
    // The painting can succeed while the printer reports an error, so both are looked at. A dialog
    // that was cancelled has returned before and gives no message.
    if (!paintChosen(printer) || printer.printerState() == QPrinter::Error)
        dialogs_.message(this, said(QT_TRANSLATE_NOOP("Diagrammi", "La stampa dei diagrammi non è riuscita")));
}

void PlotsWindow::endClicked() { close(); }

void PlotsWindow::enterSimulation(Simulation state) {
    // Every button of the simulation takes its state here, from the state given, drawn_ and the
    // stale mark. The method may be called again with the same state to refresh them.
    simulation_ = state;
    const bool running = state == Simulation::running;
    simulateButton_->setEnabled(!running && drawn_ && !designIsStale());
    // Loading is barred during a run because both write the same members for the simulated input
    // and faces. Unlike a new run, it is open for an outdated design.
    loadButton_->setEnabled(!running && drawn_);
    stopButton_->setEnabled(running);
    progress_->setVisible(running);
    if (!running) {
        // The format is put back along with the value, since a run may leave its remaining time or
        // the excitation text in it.
        progress_->setValue(0);
        progress_->setFormat(QStringLiteral("%p%"));
    }
}

QString PlotsWindow::askRunFolder(const QString &caption, const QString &run) {
    // The runs go beside the designs, in the working folder, each in a
    // folder of its own named for the design and the feed. The folder
    // suggested is made for the dialog to offer it, and goes again, empty,
    // when the user chooses another or none.
    const QString base = workingFolderOrHome(folder_);
    // Without a home folder nothing is made: the dialog opens where it will.
    if (base.isEmpty())
        return dialogs_.folder(this, caption, QString());
    const QDir runs(QDir(base).filePath(QStringLiteral("simulazione openEMS")));
    // Without a name for the run, as when loading one, the dialog opens on the common folder and
    // nothing is created.
    if (run.isEmpty())
        return dialogs_.folder(this, caption, runs.path());
    const QString suggested = runs.filePath(run);
    // Each flag is true only if the folder was not there and this call made it. The clean-up below
    // goes by these flags and leaves alone what existed before. The common folder is looked at
    // first because mkpath() on the run's folder would create it as well.
    const bool runsMade = !runs.exists() && QDir().mkpath(runs.path());
    const bool made = !QFileInfo::exists(suggested) && QDir().mkpath(suggested);
    const QString chosen = dialogs_.folder(this, caption, suggested);
    // The paths are cleaned so that a trailing slash does not make the same folder look like
    // another. A cancelled dialog gives an empty path, which differs and so leads to the clean-up.
    if (QDir::cleanPath(chosen) != QDir::cleanPath(suggested)) {
        // The inner folder goes first, or the outer one would not be empty. rmdir() removes empty
        // folders only: if the user chose or made another folder inside the common one, that one
        // stays.
        if (made)
            QDir().rmdir(suggested);
        if (runsMade)
            QDir().rmdir(runs.path());
    }
    return chosen;
}

void PlotsWindow::simulateClicked() {
    const Design *design = completedDesign();
    if (!design || !drawn_ || designIsStale() || simulation_ == Simulation::running)
        return;
    // Index 1 is the probe in the order of feedNames.
    const bool probe = feedList_->currentIndex() == 1;
    const SlotFaces faces = chosenFaces(facesList_);
    const FieldFeed feed = probe ? FieldFeed::probe : FieldFeed::port;
    // The three meshes, each with its size and time, before anything runs.
    std::vector<FieldModel> meshes;
    // The order coarse, normal, fine is shared by the meshes, the estimates, the names and the
    // list the user sees; one index runs through all of them. A single mesh that is refused ends
    // the whole attempt with its reason.
    for (MeshDensity mesh : {MeshDensity::coarse, MeshDensity::normal, MeshDensity::fine}) {
        const FieldModelOutcome model = fieldModel(*design, {.faces = faces, .mesh = mesh, .feed = feed});
        if (!model.model) {
            dialogs_.message(this,
                             QString::fromStdString(fieldModelRefusalText(*model.refusal, userDecimalSeparator())));
            return;
        }
        meshes.push_back(*model.model);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Result<std::vector<RunEstimate>> estimates = estimateRuns(meshes);
    // The cursor is restored before the result is looked at, so the message below does not appear
    // under a waiting cursor.
    QApplication::restoreOverrideCursor();
    if (!estimates) {
        dialogs_.message(this, estimates.reason());
        return;
    }
    const std::array<const char *, 3> names{QT_TRANSLATE_NOOP("Diagrammi", "rada"),
                                            QT_TRANSLATE_NOOP("Diagrammi", "normale"),
                                            QT_TRANSLATE_NOOP("Diagrammi", "fine")};
    QStringList items;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const RunEstimate &e = estimates.value()[i];
        // The cells are shown in millions and the memory in units of 1024 * 1024 bytes: 2500000
        // cells read 2.50, and 536870912 bytes read 512 MB.
        QString item =
            said(QT_TRANSLATE_NOOP("Diagrammi", "%1: %2 milioni di celle, %3 MB di memoria, %4"))
                .arg(said(names[i]), roundedNumber(e.cells / 1e6, 2, userDecimalSeparator()),
                     QString::number(std::llround(e.memory / (1024.0 * 1024))),
                     QString::fromStdString(timeLeftText(estimatedSeconds(e.cells, e.steps, meshes[i].threads))));
        // An available memory of 0 gives no warning, as there is nothing to compare with. The
        // entry can be chosen in either case; the words only tell the user.
        if (e.available > 0 && e.memory > e.available)
            item += said(QT_TRANSLATE_NOOP("Diagrammi", " (più della memoria libera)"));
        items << item;
    }
    const int chosen =
        dialogs_.choose(this, said(QT_TRANSLATE_NOOP("Diagrammi", "Maglia della simulazione")), items, 1);
    if (chosen < 0 || chosen >= static_cast<int>(meshes.size()))
        return;
    const FieldModel &model = meshes[static_cast<std::size_t>(chosen)];
    // The design and the feed make up the folder's name, so the port run and the probe run of one
    // design are offered different folders.
    const QString folder = askRunFolder(said(QT_TRANSLATE_NOOP("Diagrammi", "Cartella della simulazione")),
                                        drawnName_ + said(probe ? QT_TRANSLATE_NOOP("Diagrammi", " - sonda coassiale")
                                                                : QT_TRANSLATE_NOOP("Diagrammi", " - porta TE10")));
    if (folder.isEmpty())
        return;
    auto run = std::make_unique<FieldSolverRun>(folder);
    RunFolderCheck check;
    // The first attempt may not replace results. If the folder holds a finished run, the user is
    // asked, and only a yes leads to the second attempt with the permission to replace.
    Status prepared = run->prepare(model, false, check);
    // A finished run's results are the user's: replaced only when asked.
    if (!prepared && check.fault == RunFolderFault::finishedRun &&
        dialogs_.confirm(this, said(QT_TRANSLATE_NOOP("Diagrammi", "La cartella %1 contiene già i risultati di una "
                                                                   "simulazione. Sostituirli con una nuova?"))
                                   .arg(QDir::toNativeSeparators(folder))))
        prepared = run->prepare(model, true, check);
    if (!prepared) {
        // Here the fault is still a finished run when the user has just said no, and that needs no
        // message. Any other fault is told.
        if (check.fault != RunFolderFault::finishedRun)
            dialogs_.message(this, prepared.reason());
        return;
    }
    // simulationEnded() reads the results from this folder long after this method has returned, so
    // the path is kept in the window.
    runFolder_ = folder;
    simulatedInput_ = design->input;
    simulatedFaces_ = faces;
    // The window takes over the run only once its folder is prepared; a failed or declined
    // preparation leaves the earlier run object in place.
    run_ = std::move(run);
    connect(run_.get(), &FieldSolverRun::progressed, this, [this](double energy, qint64, double, double left) {
        // The energy falls towards the stop level: that is the run's way.
        // Until the pulse has passed it reads 0 dB.
        progress_->setValue(std::clamp(static_cast<int>(energy / stopEnergy * 100), 0, 100));
        // During the excitation the share says nothing yet, so words stand in its place. Later a
        // negative time left means there is no estimate, and the percentage stands alone.
        if (run_->exciting())
            progress_->setFormat(said(QT_TRANSLATE_NOOP("Diagrammi", "eccitazione in corso")));
        else
            progress_->setFormat(left >= 0 ? QStringLiteral("%p% - ") + QString::fromStdString(timeLeftText(left))
                                           : QStringLiteral("%p%"));
    });
    connect(run_.get(), &FieldSolverRun::ended, this,
            [this](FieldSolverRun::End end) { simulationEnded(static_cast<int>(end)); });
    enterSimulation(Simulation::running);
    // Started last, with the signals connected and the state set to running. Even an end that is
    // signalled at once reaches simulationEnded(), which sets the state back to idle.
    run_->start();
}

void PlotsWindow::stopClicked() {
    // This only asks the run to stop. The buttons change and the message comes when the run
    // signals its end.
    if (run_)
        run_->cancel();
}

void PlotsWindow::simulationEnded(int end) {
    // The state goes back first, so the buttons and the bar are right behind the messages below
    // and on each way out of the method.
    enterSimulation(Simulation::idle);
    switch (static_cast<FieldSolverRun::End>(end)) {
    case FieldSolverRun::End::cancelled:
        dialogs_.message(this, said(QT_TRANSLATE_NOOP("Diagrammi", "Simulazione interrotta: nessun risultato in %1"))
                                   .arg(QDir::toNativeSeparators(runFolder_)));
        return;
    case FieldSolverRun::End::failed:
    // run_ is kept and not released here: this method is called from the run's own signal, and the
    // reason for the failure is read from it.
    case FieldSolverRun::End::solverMissing: dialogs_.message(this, run_->failure()); return;
    case FieldSolverRun::End::finished: break;
    }
    // A run just finished is read from its folder by the same function as one loaded by the user,
    // so both reach the diagrams in the same way.
    const auto results = readSimulationResults(runFolder_);
    if (!results) {
        dialogs_.message(this, results.reason());
        return;
    }
    takeSimulation(results.value());
}

void PlotsWindow::loadSimulationClicked() {
    const Design *design = completedDesign();
    if (!design || simulation_ == Simulation::running)
        return;
    const QString folder = askRunFolder(said(QT_TRANSLATE_NOOP("Diagrammi", "Cartella di una simulazione")));
    if (folder.isEmpty())
        return;
    const auto results = readSimulationResults(folder);
    if (!results) {
        dialogs_.message(this, results.reason());
        return;
    }
    // A run read back must be of the design on screen.
    if (!runIsOfDesign(folder, *design, chosenFaces(facesList_))) {
        dialogs_.message(
            this, said(QT_TRANSLATE_NOOP("Diagrammi",
                                         "La simulazione in %1 è di un altro progetto (%2 GHz, o altre fessure o "
                                         "facce): non è stata caricata"))
                      .arg(QDir::toNativeSeparators(folder),
                           QString::fromStdString(formatNumber(results.value().frequency, userDecimalSeparator()))));
        return;
    }
    // The input and the faces must be stored before takeSimulation(), whose redraw compares them
    // with the design to decide whether the run is shown.
    simulatedInput_ = design->input;
    simulatedFaces_ = chosenFaces(facesList_);
    takeSimulation(results.value());
}

void PlotsWindow::takeSimulation(const SimulationResults &results) {
    simulated_ = results;
    // The results are stored in the same member as before, so their address does not change and
    // measuredReading() could not tell the new run from the old one by its pointer. The reading is
    // dropped here for that reason.
    reading_.reset();
    redraw();
}

void PlotsWindow::loadMeasurementClicked() {
    const Design *design = completedDesign();
    // drawn_ is needed as well as the design, since the guide's range is taken from it further
    // down.
    if (!design || !drawn_)
        return;
    const QString path =
        dialogs_.openFileName(this, said(QT_TRANSLATE_NOOP("Diagrammi", "Carica una misura dell'antenna")),
                              workingFolderOrHome(folder_), measurementFilters());
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MeasurementFileOutcome read = readMeasurementFile(path);
    // Restored before any message is shown, whether the file could be read or not.
    QApplication::restoreOverrideCursor();
    if (!read.measurement) {
        dialogs_.message(this, read.problem);
        return;
    }
    // A measurement with nothing in the guide's band is of another antenna.
    const MatchBand range = drawn_->range;
    const std::vector<ReflectionPoint> &points = read.measurement->points;
    // One point inside the range is enough. With a range from 8 to 12 GHz a sweep from 6 to 9 GHz
    // is accepted, and one from 1 to 3 GHz is refused.
    if (std::none_of(points.begin(), points.end(),
                     [&](const ReflectionPoint &p) { return p.frequency >= range.low && p.frequency <= range.high; })) {
        const char sep = userDecimalSeparator();
        dialogs_.message(this, translated("Misura", QUINDRA_PHRASE("Misura", "La misura %1 va da %2 a %3 GHz, fuori "
                                                                             "dalla banda della guida (%4 - %5 GHz): "
                                                                             "non è di questa antenna"))
                                   .arg(displayPath(path), roundedNumber(points.front().frequency, 4, sep),
                                        roundedNumber(points.back().frequency, 4, sep),
                                        roundedNumber(range.low, 3, sep), roundedNumber(range.high, 3, sep)));
        return;
    }
    // The points move into the overlay, which the match diagram and the reading use. The reference
    // to them above must not be used after this line.
    measured_ = MeasuredOverlay{std::move(read.measurement->points), QFileInfo(path).fileName()};
    measurement_ = std::move(*read.measurement);
    // After the move the vector's content is unspecified, and clearing it makes it surely empty.
    // What remains in measurement_ is what the notes need, such as the reference impedance.
    measurement_.points.clear();
    measuredInput_ = design->input;
    measuredFaces_ = chosenFaces(facesList_);
    // The reading kept so far is of the earlier measurement, and measuredReading() compares only
    // the run. Without the reset it would be returned for the new file.
    reading_.reset();
    redraw();
}

const MeasuredReading *PlotsWindow::measuredReading(const Design &design, const SimulationResults *run) {
    // The reading is kept for one run, or for none when run is null. The design is not compared
    // here, because redraw() calls this only for the design and faces the measurement was loaded
    // with. measured_ must be set.
    if (reading_ && readingRun_ == run)
        return &*reading_;
    reading_.reset();
    const SlotFaces faces = chosenFaces(facesList_);
    const SlotArrayOutcome array = slotArray(design, faces);
    // The model is built with the probe whatever the list of feeds says, since the measurement is
    // taken at the connector. Only the launcher's geometry is taken from it.
    const FieldModelOutcome model = fieldModel(design, FieldModelOptions{.faces = faces, .feed = FieldFeed::probe});
    // A failure leaves reading_ empty, so nothing is kept and the next redraw tries again; the
    // notes then go without the part on the measurement.
    if (!array.array || !model.model)
        return nullptr;
    readingLauncher_ = launcherGeometry(*model.model);
    if (!readingLauncher_)
        return nullptr;
    // Stays empty without a run of the solver, and the reading then compares the measurement with
    // the model alone.
    std::optional<PredictedCurve> solver;
    if (run)
        solver = solverCurve(*run);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    reading_ = readMeasured(measured_->points, *array.array, *readingLauncher_, solver);
    QApplication::restoreOverrideCursor();
    // Stored together with the reading, so that a later call with another run, or with none, works
    // it out again.
    readingRun_ = run;
    return &*reading_;
}

} // namespace quindra
