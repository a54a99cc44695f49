/*
 * Computes the figures behind the antenna diagrams and draws them as Qt charts. plotData turns a
 * design into curves, bands and statistics, and returns nothing in the cases for which plotRefusal
 * has a reason. makeChart builds one chart from a scene holding those data: it sets theme, fonts
 * and margins, lets the function of the chosen diagram add axes and series, and last creates a
 * RowLegend. The legend reads the series only once, when it is made, so a series added afterwards
 * gets no entry, and series that share a name share one.
 */
#include "ui/plots/plotcharts.h"

#include "calc/bandcheck.h"
#include "calc/catalogue.h"
#include "calc/cutoff.h"
#include "calc/numbers.h"
#include "files/translated.h"
#include "ui/common/decimal.h"
#include "wording/modelwords.h"

#include <QAreaSeries>
#include <QChart>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QPolarChart>
#include <QValueAxis>

#include <cmath>
#include <numbers>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quindra {

namespace {

// The lookup context must match the one in the QT_TRANSLATE_NOOP marks at the calls, which let the
// translation tools find the literals.
QString said(const char *text) { return translated("Diagrammi", text); }

// The polar diagram shows 40 dB: below that a pattern is its nulls.
constexpr double polarFloor = -40;
// The match diagram's scales: the VSWR up to 5, the return loss up to 40 dB.
constexpr double vswrTop = 5;
constexpr double returnLossTop = 40;
constexpr int histogramBins = 12;
// The diagrams' resolution: a pattern every half degree, the match at 600
// frequencies.
constexpr double patternStep = 0.5;
// This counts points, not intervals: plotData divides the range by matchPoints - 1, here 599.
constexpr int matchPoints = 600;
constexpr int connectorPoints = 241; // each point sums the probe's modes: a fifth of the slots' points

// The colours of the diagrams' roles, set on every series: a role has the
// same colour in every diagram and every run, whatever else is drawn beside
// it (the chart's theme would hand them out by the order of the series).
struct Inks {
    QColor axisPlane;       // the models in the plane of the guide axis, the VSWR, the histogram
    QColor transversePlane; // the models across the guide
    QColor returnLoss;      // the model's return loss
    QColor solver;          // every curve of a field solver's run, dashed
    QColor vswr2;           // the band of VSWR 2
    QColor vswr15;          // the band of VSWR 1.5
    QColor design;          // the design frequency; VSWR 1.5 on the histogram
    QColor guideBand;       // the catalogue row's band
    QColor cutOff;          // the start of the single-mode range
    QColor halfPower;       // the -3 dB line
    QColor connector;       // the match at the coaxial connector
    QColor measured;        // a network analyser's measurement
};

const Inks &inks(bool dark) {
    // Designated initialisers must follow the order of the members of Inks. A role added there
    // needs a colour in both palettes, since a member left out becomes an invalid QColor. Both are
    // static, so the reference returned stays valid.
    static const Inks light{.axisPlane = QColor(31, 119, 180),
                            .transversePlane = QColor(0, 150, 136),
                            .returnLoss = QColor(148, 103, 189),
                            .solver = QColor(230, 110, 0),
                            .vswr2 = QColor(60, 140, 60),
                            .vswr15 = QColor(30, 90, 30),
                            .design = QColor(214, 39, 40),
                            .guideBand = QColor(0, 0, 139),
                            .cutOff = QColor(139, 0, 139),
                            .halfPower = QColor(128, 128, 128),
                            .connector = QColor(140, 86, 75),
                            .measured = QColor(20, 20, 20)};
    static const Inks onDark{.axisPlane = QColor(100, 170, 240),
                             .transversePlane = QColor(60, 200, 180),
                             .returnLoss = QColor(190, 150, 230),
                             .solver = QColor(255, 150, 40),
                             .vswr2 = QColor(90, 190, 90),
                             .vswr15 = QColor(50, 150, 50),
                             .design = QColor(255, 90, 90),
                             .guideBand = QColor(130, 150, 255),
                             .cutOff = QColor(220, 120, 220),
                             .halfPower = QColor(170, 170, 170),
                             .connector = QColor(210, 150, 130),
                             .measured = QColor(235, 235, 235)};
    return dark ? onDark : light;
}

// A diagram's legend beneath its plot, in rows: every entry whole (one too
// long for a row goes over two lines), as many rows as the chart's width
// needs, and the chart keeps the room for them below its axes. The charts'
// own legend keeps to one row and cuts the names short.
class RowLegend final : public QGraphicsObject {
public:
    // An entry for each name among the chart's series, in their order.
    RowLegend(QChart *chart, const QFont &font, const QColor &text) : QGraphicsObject(chart), chart_(chart) {
        setObjectName(QStringLiteral("legenda"));
        // Taken before the first layOut, which replaces the chart's bottom margin with a larger
        // one. Each layout starts again from this value, so the margin does not grow with every
        // resize.
        bottom_ = chart->margins().bottom();
        QStringList names;
        for (QAbstractSeries *series : chart->series()) {
            // Unnamed series get no entry, and a repeated name keeps the swatch of its first
            // series. The two halves of a polar curve and the two edges of the guide's band rely
            // on this to appear once.
            if (series->name().isEmpty() || names.contains(series->name()))
                continue;
            names << series->name();
            // QAreaSeries does not derive from QXYSeries, so the two are tested apart. A series of
            // another kind keeps a null swatch, for which layOut checks.
            QGraphicsItem *swatch = nullptr;
            if (auto *area = qobject_cast<QAreaSeries *>(series)) {
                auto *box = new QGraphicsRectItem(0, 0, swatchWidth, swatchHeight, this);
                box->setBrush(area->brush());
                box->setPen(area->pen());
                swatch = box;
            } else if (auto *curve = qobject_cast<QXYSeries *>(series)) {
                auto *stroke = new QGraphicsLineItem(0, swatchHeight / 2, swatchWidth, swatchHeight / 2, this);
                stroke->setPen(curve->pen());
                swatch = stroke;
            }
            auto *label = new QGraphicsTextItem(series->name(), this);
            label->setFont(font);
            label->setDefaultTextColor(text);
            // Without the document's own margin the label's bounding rectangle is the text alone,
            // so the widths added up in layOut hold no hidden padding.
            label->document()->setDocumentMargin(0);
            entries_.push_back({swatch, label});
        }
        // A chart that has no size yet makes the direct call return at once; the signal then
        // brings the layout when the chart gets its geometry, and again at every resize.
        connect(chart, &QGraphicsWidget::geometryChanged, this, &RowLegend::layOut);
        layOut();
    }

    // The legend paints nothing itself: its swatches and labels are child items that draw
    // themselves, so its own rectangle can be empty.
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    static constexpr qreal swatchWidth = 16, swatchHeight = 8, swatchGap = 4, entryGap = 12, side = 6;

    // The entries laid out for the chart's width, and their room kept.
    void layOut() {
        const QRectF area = chart_->rect();
        if (area.width() <= 0 || entries_.empty())
            return;
        // A chart 400 wide leaves 388 for a row. The lower limit of 64 keeps the text width set
        // below positive on a very narrow chart: 64 - 16 - 4 = 44.
        const qreal room = std::max(4 * swatchWidth, area.width() - 2 * side);
        struct Row {
            std::vector<std::size_t> entries;
            qreal width = 0, height = 0;
        };
        std::vector<Row> rows(1);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            QGraphicsTextItem *label = entries_[i].label;
            // Undoes a wrap left by an earlier, narrower layout, so that the natural width of the
            // text is what gets measured.
            label->setTextWidth(-1);
            if (swatchWidth + swatchGap + label->boundingRect().width() > room)
                label->setTextWidth(room - swatchWidth - swatchGap);
            const QSizeF size = label->boundingRect().size();
            const qreal width = swatchWidth + swatchGap + size.width();
            // With room for 388, entries 150 and 160 wide share a row (150 + 12 + 160 = 322), and
            // a third of 100 would reach 434 and opens the next row. An empty row takes its first
            // entry without this test, so no row stays empty.
            if (!rows.back().entries.empty() && rows.back().width + entryGap + width > room)
                rows.emplace_back();
            Row &row = rows.back();
            row.width += (row.entries.empty() ? 0 : entryGap) + width;
            row.height = std::max(row.height, size.height());
            row.entries.push_back(i);
        }
        qreal height = 0;
        for (const Row &row : rows)
            height += row.height;
        // Swatches are centred on the first line of text, not on the whole label, so an entry
        // wrapped over two lines has its swatch beside the first.
        const qreal firstLine = QFontMetricsF(entries_.front().label->font()).height();
        // The block is placed upwards from the bottom: its last row ends at the chart's original
        // margin, and more rows push the first one higher.
        qreal y = area.bottom() - bottom_ - height;
        for (const Row &row : rows) {
            qreal x = area.left() + (area.width() - row.width) / 2;
            for (const std::size_t i : row.entries) {
                const Entry &entry = entries_[i];
                if (entry.swatch)
                    entry.swatch->setPos(x, y + (firstLine - swatchHeight) / 2);
                entry.label->setPos(x + swatchWidth + swatchGap, y);
                x += swatchWidth + swatchGap + entry.label->boundingRect().width() + entryGap;
            }
            y += row.height;
        }
        QMargins margins = chart_->margins();
        // The room kept is the original margin, the rows and a gap of 2. With a margin of 4 and
        // two rows of 13.5 that is 4 + 27 + 2 = 33.
        const int kept = bottom_ + static_cast<int>(std::ceil(height)) + 2;
        // Setting the margins makes the chart arrange its plot again, so it is done only when the
        // number of rows or their height has changed the room.
        if (margins.bottom() != kept) {
            margins.setBottom(kept);
            chart_->setMargins(margins);
        }
    }

    // Both items are children of the legend, and the legend is a child of the chart: Qt deletes
    // them with it, and these pointers own nothing.
    struct Entry {
        QGraphicsItem *swatch;
        QGraphicsTextItem *label;
    };
    QChart *chart_;
    int bottom_ = 0; // the chart's own margin below the legend
    std::vector<Entry> entries_;
};

QPen solid(const QColor &colour) {
    QPen pen(colour);
    pen.setWidthF(2);
    return pen;
}

// Two lines: what the diagram is, with the words "modello teorico", and the
// design it belongs to.
QString title(const PlotScene &s, const QString &what) {
    // QChart reads a title as HTML, which is what makes the bold first line and the break work.
    // matchChart appends a further line to the result.
    return QStringLiteral("<b>") + what + QStringLiteral(" - ") + theoreticalModel() + QStringLiteral("</b><br>") +
           s.design;
}

// The tick count includes both ends: 7 ticks from -180 to 180 fall every 60 degrees. Labels are
// whole numbers unless the caller sets a finer format afterwards. The axis belongs to nobody until
// the caller adds it to a chart.
QValueAxis *valueAxis(const QString &caption, double low, double high, int ticks) {
    auto *axis = new QValueAxis;
    axis->setTitleText(caption);
    axis->setRange(low, high);
    axis->setTickCount(ticks);
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

// `series` on the chart, against its axes.
void attach(QChart *chart, QAbstractSeries *series, const QList<QAbstractAxis *> &axes) {
    // The order matters: Qt attaches an axis only to a series already on the same chart, so the
    // series is added first, and callers must have added the axes before calling. The chart takes
    // ownership of the series.
    chart->addSeries(series);
    for (QAbstractAxis *axis : axes)
        series->attachAxis(axis);
}

QLineSeries *line(const QString &name, const QList<QPointF> &points) {
    auto *series = new QLineSeries;
    series->setName(name);
    series->append(points);
    return series;
}

QLineSeries *line(const QString &name, const QList<QPointF> &points, const QPen &pen) {
    QLineSeries *series = line(name, points);
    series->setPen(pen);
    return series;
}

QPen dashed(const QColor &colour) {
    QPen pen(colour);
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(1.5);
    return pen;
}

// A solver's curve: its colour, dashed, as heavy as the models' lines.
QPen solverPen(const Inks &ink) {
    QPen pen = dashed(ink.solver);
    pen.setWidthF(2);
    return pen;
}

// Puts the measured figures of a pattern into its legend name. A half-power width of 12.346 is
// shown as 12.35, and a side lobe level of -13.27 as -13.3.
QString patternLegend(const QString &plane, const PatternFigures &f, char separator) {
    QString text = said(QT_TRANSLATE_NOOP("Diagrammi", "%1: -3 dB in %2°"))
                       .arg(plane, roundedNumber(f.halfPowerWidth, 2, separator));
    // A pattern may have no side lobe to report; the name then ends after the half-power width.
    if (f.sideLobeLevel)
        text += said(QT_TRANSLATE_NOOP("Diagrammi", ", primo lobo laterale %1 dB"))
                    .arg(roundedNumber(*f.sideLobeLevel, 1, separator));
    return text;
}

void patternChart(QChart *chart, const PlotScene &s, const Inks &ink) {
    const PlotData &d = s.data;
    chart->setTitle(title(s, said(QT_TRANSLATE_NOOP("Diagrammi", "Lobo di radiazione"))));
    QValueAxis *x =
        valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "Angolo dalla normale alla faccia, in gradi")), -180, 180, 7);
    QValueAxis *y = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "dB, 0 al massimo")), patternFloor, 0, 4);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    const auto points = [](const RadiationPattern &p) {
        QList<QPointF> out;
        for (const PatternPoint &point : p.points)
            out.append({point.angle, point.level});
        return out;
    };
    const char sep = s.decimalSeparator;
    attach(chart,
           line(patternLegend(said(QT_TRANSLATE_NOOP("Diagrammi", "Piano dell'asse della guida (verticale)")),
                              d.axis.figures, sep),
                points(d.axis), solid(ink.axisPlane)),
           {x, y});
    attach(chart,
           line(said(QT_TRANSLATE_NOOP("Diagrammi", "Piano trasversale (orizzontale)")), points(d.transverse),
                solid(ink.transversePlane)),
           {x, y});
    // Drawn across all angles, so that the half-power width can be read where the line cuts the
    // main lobe.
    attach(chart, line(QStringLiteral("-3 dB"), {{-180, -3}, {180, -3}}, dashed(ink.halfPower)), {x, y});
    if (s.simulation) {
        // Angles and levels come as two separate lists, and the loop stops at the end of the
        // shorter one. Levels under the floor are lifted to it, so that deep nulls stay on the
        // plot.
        QList<QPointF> solver;
        for (std::size_t i = 0; i < s.simulation->axisAngle.size() && i < s.simulation->axisLevel.size(); ++i)
            solver.append({s.simulation->axisAngle[i], std::max(s.simulation->axisLevel[i], patternFloor)});
        // A line series joins its points in the order given; angles out of order would draw
        // strokes back and forth across the diagram.
        std::sort(solver.begin(), solver.end(), [](const QPointF &l, const QPointF &r) { return l.x() < r.x(); });
        attach(
            chart,
            line(said(QT_TRANSLATE_NOOP("Diagrammi", "Piano dell'asse, %1")).arg(simulated()), solver, solverPen(ink)),
            {x, y});
    }
}

// The pattern of one plane as the polar diagram draws it: angles 0 .. 360
// clockwise from the face's normal, in pieces that do not cross the seam.
void polarPlane(QPolarChart *chart, const RadiationPattern &p, const QString &name, const QPen &pen,
                QValueAxis *angular, QValueAxis *radial) {
    // An angle of -30 goes to the left piece as 330. Angle 0 goes to both, as 0 and as 360, so the
    // pieces meet at the normal without a stroke running round the circle. A level of -55 is drawn
    // at the floor of -40. The points must come sorted by angle, since neither piece is sorted
    // here.
    QList<QPointF> right, left;
    for (const PatternPoint &point : p.points) {
        const double level = std::max(point.level, polarFloor);
        if (point.angle >= 0)
            right.append({point.angle, level});
        if (point.angle <= 0)
            left.append({point.angle + 360, level});
    }
    // Both pieces under the plane's one name: one legend entry a plane.
    attach(chart, line(name, right, pen), {angular, radial});
    attach(chart, line(name, left, pen), {angular, radial});
}

void polarChart(QPolarChart *chart, const PlotScene &s, const Inks &ink) {
    const PlotData &d = s.data;
    chart->setTitle(title(s, said(QT_TRANSLATE_NOOP("Diagrammi", "Lobo in coordinate polari"))));
    // Nine ticks over the full circle give a spoke every 45 degrees, 0 and 360 falling together;
    // the three radial ticks stand at -40, -20 and 0 dB.
    QValueAxis *angular = valueAxis(QString(), 0, 360, 9);
    QValueAxis *radial = valueAxis(QString(), polarFloor, 0, 3);
    chart->addAxis(angular, QPolarChart::PolarOrientationAngular);
    chart->addAxis(radial, QPolarChart::PolarOrientationRadial);
    polarPlane(chart, d.axis, said(QT_TRANSLATE_NOOP("Diagrammi", "Piano dell'asse della guida (verticale)")),
               solid(ink.axisPlane), angular, radial);
    polarPlane(chart, d.transverse, said(QT_TRANSLATE_NOOP("Diagrammi", "Piano trasversale (orizzontale)")),
               solid(ink.transversePlane), angular, radial);
    if (s.simulation) {
        // The solver's points are put in the form of a model's pattern so that polarPlane can
        // split and clip them alike; that is why the levels are passed on unclipped here.
        RadiationPattern solver;
        for (std::size_t i = 0; i < s.simulation->axisAngle.size() && i < s.simulation->axisLevel.size(); ++i)
            solver.points.push_back({s.simulation->axisAngle[i], s.simulation->axisLevel[i]});
        // Sorted before the split, because polarPlane keeps the order it is given within each
        // piece.
        std::sort(solver.points.begin(), solver.points.end(),
                  [](const PatternPoint &l, const PatternPoint &r) { return l.angle < r.angle; });
        polarPlane(chart, solver, said(QT_TRANSLATE_NOOP("Diagrammi", "Piano dell'asse, %1")).arg(simulated()),
                   solverPen(ink), angular, radial);
    }
}

// The legend name tells the band's edges in figures, or says that there is none. In that case
// shadeBand adds no series, so the wording without a band does not reach the chart.
QString bandText(const QString &what, const std::optional<MatchBand> &band, char separator) {
    if (!band)
        return what + said(QT_TRANSLATE_NOOP("Diagrammi", ": nessuna banda"));
    return what + QStringLiteral(": ") + roundedNumber(band->low, 4, separator) + QStringLiteral(" - ") +
           roundedNumber(band->high, 4, separator) + QStringLiteral(" GHz");
}

// A band shaded from VSWR 1 up to its limit.
void shadeBand(QChart *chart, const std::optional<MatchBand> &band, double limit, const QString &name,
               const QColor &colour, QValueAxis *x, QValueAxis *y) {
    if (!band)
        return;
    // An area series does not own its edges: the chart does.
    auto *upper = new QLineSeries(chart);
    // The lower edge is 1 because no VSWR is smaller. A band from 9.2 to 9.6 GHz with limit 2
    // becomes the rectangle between those frequencies and the values 1 and 2.
    upper->append({{band->low, limit}, {band->high, limit}});
    auto *lower = new QLineSeries(chart);
    lower->append({{band->low, 1}, {band->high, 1}});
    auto *area = new QAreaSeries(upper, lower);
    area->setName(name);
    QColor fill = colour;
    // Only the fill is made translucent, so that curves, grid and an overlapping band stay
    // readable; the outline keeps the full colour.
    fill.setAlpha(60);
    area->setBrush(fill);
    area->setPen(QPen(colour));
    attach(chart, area, {x, y});
}

void matchChart(QChart *chart, const PlotScene &s, const Inks &ink) {
    const PlotData &d = s.data;
    chart->setTitle(title(s, said(QT_TRANSLATE_NOOP("Diagrammi", "Adattamento nella banda"))) +
                    said(QT_TRANSLATE_NOOP("Diagrammi", "<br>fessure risonanti (metodo dei momenti), accoppiate tra "
                                                        "loro; parete sottile")));
    const char sep = s.decimalSeparator;
    QValueAxis *x = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "Frequenza in GHz")), d.range.low, d.range.high, 5);
    // The match range may be narrower than the steps that whole-number labels can tell apart.
    x->setLabelFormat(QStringLiteral("%.2f"));
    QValueAxis *vswr = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS")), 1, vswrTop, 5);
    // Five ticks on both vertical scales make their marks coincide: VSWR 1, 2, 3, 4 and 5 stand
    // level with 0, 10, 20, 30 and 40 dB. Each curve must be attached to the scale it is read on.
    QValueAxis *loss = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "Perdita di ritorno, dB")), 0, returnLossTop, 5);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(vswr, Qt::AlignLeft);
    chart->addAxis(loss, Qt::AlignRight);
    shadeBand(chart, d.match.vswr2, 2, bandText(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS ≤ 2")), d.match.vswr2, sep),
              ink.vswr2, x, vswr);
    shadeBand(
        chart, d.match.vswr15, 1.5,
        bandText(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS ≤ %1")).arg(roundedNumber(1.5, 1, sep)), d.match.vswr15, sep),
        ink.vswr15, x, vswr);
    QList<QPointF> ratio, returnLoss;
    // Values past a scale run along its top edge instead of leaving the plot: a VSWR of 7.3 is
    // drawn at 5. The same clipping turns an infinite return loss, that of a perfect match, into
    // 40.
    for (const MatchPoint &p : d.match.points) {
        ratio.append({p.frequency, std::min(p.vswr, vswrTop)});
        returnLoss.append({p.frequency, std::min(p.returnLoss, returnLossTop)});
    }
    attach(chart, line(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS")), ratio, solid(ink.axisPlane)), {x, vswr});
    // plotData fills this curve only when the design yields a launcher geometry; without one there
    // is neither a curve nor a legend entry.
    if (!d.connector.points.empty()) {
        QList<QPointF> connector;
        for (const MatchPoint &p : d.connector.points)
            connector.append({p.frequency, std::min(p.vswr, vswrTop)});
        attach(
            chart,
            line(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS al connettore coassiale")), connector, solid(ink.connector)),
            {x, vswr});
    }
    if (s.simulation) {
        QList<QPointF> solver;
        // The index must be inside both lists, as they may differ in length. Points outside the
        // model's range are dropped, so the simulation does not run past the axis, and the rest
        // keep the solver's order.
        for (std::size_t i = 0; i < s.simulation->s11Frequency.size() && i < s.simulation->vswr.size(); ++i)
            if (s.simulation->s11Frequency[i] >= d.range.low && s.simulation->s11Frequency[i] <= d.range.high)
                solver.append({s.simulation->s11Frequency[i], std::min(s.simulation->vswr[i], vswrTop)});
        attach(chart, line(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS, %1")).arg(simulated()), solver, solverPen(ink)),
               {x, vswr});
    }
    attach(chart, line(said(QT_TRANSLATE_NOOP("Diagrammi", "Perdita di ritorno")), returnLoss, solid(ink.returnLoss)),
           {x, loss});
    if (s.measured) {
        // The measurement as the analyser gave it, point by point, in the range.
        QList<QPointF> ratio, lost;
        for (const ReflectionPoint &p : s.measured->points)
            if (p.frequency >= d.range.low && p.frequency <= d.range.high) {
                // matchPoint is given only the magnitude of S11. By the usual definitions a
                // magnitude of 0.2 is a VSWR of 1.5 and a return loss of about 14 dB.
                const MatchPoint m = matchPoint(p.frequency, std::abs(p.s11));
                ratio.append({p.frequency, std::min(m.vswr, vswrTop)});
                lost.append({p.frequency, std::min(m.returnLoss, returnLossTop)});
            }
        QPen pen = solid(ink.measured);
        pen.setWidthF(2);
        attach(chart, line(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS misurato, %1")).arg(s.measured->name), ratio, pen),
               {x, vswr});
        // Same colour and weight as the measured VSWR; the dots tell apart the curve that is read
        // on the right-hand scale.
        QPen dotted = solid(ink.measured);
        dotted.setStyle(Qt::DotLine);
        attach(chart, line(said(QT_TRANSLATE_NOOP("Diagrammi", "Perdita di ritorno misurata")), lost, dotted),
               {x, loss});
    }
    // Draws a vertical line as two points at one frequency. A frequency outside the range adds no
    // series at all, so the legend names no line that cannot be seen.
    const auto marker = [&](double f, const QString &name, const QPen &pen) {
        if (f >= d.range.low && f <= d.range.high)
            attach(chart, line(name, {{f, 1}, {f, vswrTop}}, pen), {x, vswr});
    };
    marker(d.designFrequency,
           said(QT_TRANSLATE_NOOP("Diagrammi", "Frequenza di progetto %1 GHz"))
               .arg(roundedNumber(d.designFrequency, 4, sep)),
           dashed(ink.design));
    // Present only for a guide from the catalogue. When just one edge lies in the range, that edge
    // alone is drawn and still brings the name into the legend.
    if (d.guideBand) {
        const QString name =
            said(QT_TRANSLATE_NOOP("Diagrammi", "Banda della guida %1 - %2 GHz"))
                .arg(roundedNumber(d.guideBand->low, 3, sep), roundedNumber(d.guideBand->high, 3, sep));
        // Both edges under the one name: one legend entry.
        marker(d.guideBand->low, name, dashed(ink.guideBand));
        marker(d.guideBand->high, name, dashed(ink.guideBand));
    }
    marker(
        d.nearCutOff,
        said(QT_TRANSLATE_NOOP("Diagrammi", "Sotto %1 GHz: vicino al taglio")).arg(roundedNumber(d.nearCutOff, 3, sep)),
        dashed(ink.cutOff));
}

void toleranceChart(QChart *chart, const PlotScene &s, const Inks &ink) {
    const PlotData &d = s.data;
    const char sep = s.decimalSeparator;
    const ToleranceRun &run = d.tolerance;
    chart->setTitle(title(s, said(QT_TRANSLATE_NOOP("Diagrammi", "Tolleranze di foratura: ±%1 mm, %2 prove"))
                                 .arg(roundedNumber(run.spread, 3, sep), QString::number(run.vswr.size()))));
    // The histogram of the VSWR: classes of equal width from 1 to the
    // largest, drawn as steps.
    const double low = 1;
    // Stretching the top by 1.0001 puts the largest value inside the last class rather than on its
    // edge. The minimum span of 0.01 keeps the class width above zero when every value is 1. The
    // run must hold at least one value, because the largest is read from it directly.
    const double high = std::max(low + 0.01, *std::max_element(run.vswr.begin(), run.vswr.end()) * 1.0001);
    const double width = (high - low) / histogramBins;
    std::vector<double> counts(histogramBins, 0);
    // With a largest value of 1.2 the top is 1.20012 and a class is about 0.01668 wide, so 1.06
    // gives 0.06 / 0.01668 = 3.6 and counts in class 3. The clamp keeps a value that rounding puts
    // just past an end in the first or last class.
    for (const double v : run.vswr)
        counts[static_cast<std::size_t>(std::clamp(static_cast<int>((v - low) / width), 0, histogramBins - 1))] += 1;
    // An area series does not own its edges: the chart does.
    auto *upper = new QLineSeries(chart);
    // Each class gives two points at its own height, at its left and right edge. The next class
    // starts at the same abscissa, which draws the vertical step between them.
    for (int i = 0; i < histogramBins; ++i) {
        upper->append(low + width * i, counts[static_cast<std::size_t>(i)]);
        upper->append(low + width * (i + 1), counts[static_cast<std::size_t>(i)]);
    }
    auto *lower = new QLineSeries(chart);
    lower->append({{low, 0}, {high, 0}});
    auto *bars = new QAreaSeries(upper, lower);
    // The summary's figures, short enough for the legend; the notes say it whole.
    bars->setName(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS sotto %1 nel 95% dei casi (progetto: %2)"))
                      .arg(roundedNumber(vswr95Shown(run), 2, sep), roundedNumber(run.nominal.vswr, 2, sep)));
    QColor fill = ink.axisPlane;
    fill.setAlpha(160);
    bars->setBrush(fill);
    bars->setPen(QPen(ink.axisPlane));
    QValueAxis *x = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS alla frequenza di progetto")), low, high, 5);
    // The whole range can lie within a few hundredths of 1, where whole-number labels would all
    // read the same.
    x->setLabelFormat(QStringLiteral("%.3f"));
    const double most = std::max(1.0, *std::max_element(counts.begin(), counts.end()));
    QValueAxis *y = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "Prove")), 0, most, 5);
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    attach(chart, bars, {x, y});
    // Left out when the axis ends below 1.5, as the line would be off the plot and its legend
    // entry would name nothing visible.
    if (high >= 1.5)
        attach(chart,
               line(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS %1")).arg(roundedNumber(1.5, 1, sep)),
                    {{1.5, 0}, {1.5, most}}, dashed(ink.design)),
               {x, y});
}

} // namespace

std::optional<QString> plotRefusal(const Design &design, SlotFaces faces, const ToleranceOptions &tolerance) {
    // The array comes first because the limit on the drilling error is worked out from it. An
    // outcome without an array must carry a refusal, which is read without a further test.
    const SlotArrayOutcome array = slotArray(design, faces);
    if (!array.array)
        return QString::fromStdString(slotArrayRefusalText(*array.refusal, userDecimalSeparator()));
    // An error as large as half the slot spacing is another antenna.
    if (const double limit = spreadLimit(*array.array); !(tolerance.spread < limit))
        return said(QT_TRANSLATE_NOOP("Diagrammi", "Dati Errati per il campo Errore di foratura: serve un numero da 0 "
                                                   "a meno di %1 mm, metà della spaziatura delle fessure"))
            .arg(roundedNumber(limit, 3, userDecimalSeparator()));
    return std::nullopt;
}

std::optional<PlotData> plotData(const Design &design, SlotFaces faces, const ToleranceOptions &tolerance) {
    const SlotArrayOutcome array = slotArray(design, faces);
    // These are the two tests of plotRefusal and must stay in step with it, so that a caller left
    // without data can ask there for the reason. An error equal to the limit fails, and the
    // negated comparison turns away a NaN too.
    if (!array.array || !(tolerance.spread < spreadLimit(*array.array)))
        return std::nullopt;
    const SlotArray &a = *array.array;
    PlotData d;
    // A position that is no catalogue row leaves the guide's band empty, and the match diagram
    // then draws no edges for it.
    if (const WaveguideType *type = catalogueRow(design.input.waveguidePosition)) {
        d.guideBand = MatchBand{type->bandLow, type->bandHigh};
    }
    d.axis = radiationPattern(a, PatternPlane::axis, patternStep);
    d.transverse = radiationPattern(a, PatternPlane::transverse, patternStep);
    d.range = matchRange(a);
    // A range from 8.802 to 10 GHz gives a step of 1.198 / 599 = 0.002 GHz.
    d.match = matchCurve(a, d.range.low, d.range.high, (d.range.high - d.range.low) / (matchPoints - 1));
    d.designFrequency = a.frequency;
    // The TE10 cut-off of a guide of width a is c / 2a, about 6.56 GHz for 22.86 mm; the factor
    // raises it to the frequency under which the diagram marks the guide as near cut-off.
    d.nearCutOff = singleModeBandStart * te10CutOff(a.width);
    d.tolerance = toleranceRun(a, tolerance);
    d.gain = arrayGain(a);
    d.faces = faces;
    d.resonance = arraySlotResonance(a);
    // The resonant length is found for the modelled slot, not the one that is cut. The difference
    // between the two lengths is added back: a modelled slot of 15.2 for a real one of 16,
    // resonant at 15.0, gives a cut of 15.8. Without a resonant length the field stays empty.
    const SlotShape slot = modelledSlot(a);
    if (const auto length = resonantLength(a.width, a.height, a.frequency, slot.width, slot.offset))
        d.resonantCut = *length + (a.slotLength - slot.length); // back to the slot with its round ends
    // The sine squared weighs each slot by its offset from the centre line: none at offset 0, half
    // the full conductance at a quarter of the width, the full value at half the width. The square
    // makes offsets to either side count alike.
    for (const ArraySlot &s : a.slots)
        d.conductanceSum += slotsPerPlace(a) * d.resonance.fullConductance *
                            std::pow(std::sin(std::numbers::pi * s.offset / a.width), 2);
    d.launcher = launcherGeometry(design);
    if (d.launcher) {
        d.connector = connectorMatchCurve(a, *d.launcher, d.range.low, d.range.high,
                                          (d.range.high - d.range.low) / (connectorPoints - 1));
        // The curve covers the whole match range, but these figures only 5% to either side of the
        // design frequency: 8.93 to 9.87 GHz for a design at 9.4.
        d.connectorFigures = connectorMatch(a, *d.launcher, 0.95 * a.frequency, 1.05 * a.frequency);
    }
    return d;
}

QString plotDesignName(const Design &design, SlotFaces faces) {
    // The array's own figures: its frequency and its number of slots a face.
    const SlotArrayOutcome array = slotArray(design, faces);
    // A design without an array has no name, and the caller gets an empty string. The catalogue
    // name of the guide is put in front only when the position is a catalogue row.
    if (!array.array)
        return {};
    const SlotArray &a = *array.array;
    QString guide;
    if (const WaveguideType *type = catalogueRow(design.input.waveguidePosition))
        guide = QString::fromUtf8(type->name()) + QStringLiteral(" - ");
    return guide + said(faces == SlotFaces::one
                            ? QT_TRANSLATE_NOOP("Diagrammi", "%1 GHz - %2 fessure su una faccia")
                            : QT_TRANSLATE_NOOP("Diagrammi", "%1 GHz - %2 fessure per faccia, sulle due facce"))
                       .arg(QString::fromStdString(formatNumber(a.frequency, userDecimalSeparator())),
                            QString::number(a.slots.size()));
}

QString theoreticalModel() { return said(QT_TRANSLATE_NOOP("Diagrammi", "modello teorico")); }
QString simulated() { return said(QT_TRANSLATE_NOOP("Diagrammi", "simulazione openEMS")); }

QString roundedNumber(double v, int decimals, char separator) {
    // For 3 decimals 9.37549 becomes 9375.49, then 9375, then 9.375. Halves round away from zero.
    // formatNumber receives the rounded number and not the count of decimals.
    const double scale = std::pow(10.0, decimals);
    return QString::fromStdString(formatNumber(std::round(v * scale) / scale, separator));
}

QString plotName(Plot plot) {
    // There is no default case, so that compilers can warn when a new Plot lacks a name; the
    // return after the switch serves values outside the enumeration.
    switch (plot) {
    case Plot::pattern: return said(QT_TRANSLATE_NOOP("Diagrammi", "Lobo di radiazione in dB"));
    case Plot::polar: return said(QT_TRANSLATE_NOOP("Diagrammi", "Lobo in coordinate polari"));
    case Plot::match: return said(QT_TRANSLATE_NOOP("Diagrammi", "Adattamento nella banda"));
    case Plot::tolerance: return said(QT_TRANSLATE_NOOP("Diagrammi", "Tolleranze di foratura"));
    }
    return {};
}

// The stems go through the translator, so the name proposed for a file depends on the language in
// use.
QString plotFileStem(Plot plot) {
    switch (plot) {
    case Plot::pattern: return said(QT_TRANSLATE_NOOP("Diagrammi", "lobo"));
    case Plot::polar: return said(QT_TRANSLATE_NOOP("Diagrammi", "polare"));
    case Plot::match: return said(QT_TRANSLATE_NOOP("Diagrammi", "adattamento"));
    case Plot::tolerance: return said(QT_TRANSLATE_NOOP("Diagrammi", "tolleranze"));
    }
    return {};
}

QChart *makeChart(Plot plot, const PlotScene *scene, bool dark) {
    // The kind of object must agree with the cast in the switch below: only a polar plot is made
    // as a QPolarChart. The chart has no parent, so it is the caller's to place or delete.
    QChart *chart = plot == Plot::polar ? new QPolarChart : new QChart;
    // The theme first: it sets the colours of the series added after it.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setLocalizeNumbers(true);
    // The legend in rows of its own, drawn once the series are there.
    chart->legend()->setVisible(false);
    QFont heading = chart->titleFont();
    heading.setPointSizeF(8.5);
    chart->setTitleFont(heading);
    // RowLegend takes the bottom value as the space to keep beneath itself, so the margins must be
    // set before it is created.
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitle(plotName(plot) + QStringLiteral(" - ") + theoreticalModel());
    // Without a scene the chart stays empty under its general title; with one, the diagram's
    // function replaces that title by its own.
    if (!scene)
        return chart;
    const Inks &ink = inks(dark);
    switch (plot) {
    case Plot::pattern: patternChart(chart, *scene, ink); break;
    case Plot::polar: polarChart(static_cast<QPolarChart *>(chart), *scene, ink); break;
    case Plot::match: matchChart(chart, *scene, ink); break;
    case Plot::tolerance: toleranceChart(chart, *scene, ink); break;
    }
    // The hidden built-in legend still carries the theme's font and label colour, which keeps the
    // text legible on a dark or a light background.
    QFont small = chart->legend()->font();
    small.setPointSizeF(7.5);
    // Created last, when all series and their pens are in place. The chart becomes its parent and
    // deletes it, so the pointer need not be kept.
    new RowLegend(chart, small, chart->legend()->labelColor());
    return chart;
}

} // namespace quindra
