#include "ui/plots/plotcharts.h"

#include "calc/bandcheck.h"
#include "calc/catalogue.h"
#include "calc/cutoff.h"
#include "calc/numbers.h"
#include "files/translated.h"

#include <QAreaSeries>
#include <QChart>
#include <QFont>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QPolarChart>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace quindra {

namespace {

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
constexpr int matchPoints = 600;

// Two lines: what the diagram is, with the words "modello teorico", and the
// design it belongs to.
QString title(const PlotData &d, const QString &what) {
    return QStringLiteral("<b>") + what + QStringLiteral(" - ") + theoreticalModel() + QStringLiteral("</b><br>") +
           d.design;
}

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

QString patternLegend(const QString &plane, const PatternFigures &f, char separator) {
    QString text = said(QT_TRANSLATE_NOOP("Diagrammi", "%1: -3 dB in %2°"))
                       .arg(plane, roundedNumber(f.halfPowerWidth, 2, separator));
    if (f.sideLobeLevel)
        text += said(QT_TRANSLATE_NOOP("Diagrammi", ", primo lobo laterale %1 dB"))
                    .arg(roundedNumber(*f.sideLobeLevel, 1, separator));
    return text;
}

void patternChart(QChart *chart, const PlotData &d) {
    chart->setTitle(title(d, said(QT_TRANSLATE_NOOP("Diagrammi", "Lobo di radiazione"))));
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
    const char sep = d.decimalSeparator;
    attach(chart,
           line(patternLegend(said(QT_TRANSLATE_NOOP("Diagrammi", "Piano dell'asse della guida (verticale)")),
                              d.axis.figures, sep),
                points(d.axis)),
           {x, y});
    attach(chart, line(said(QT_TRANSLATE_NOOP("Diagrammi", "Piano trasversale (orizzontale)")), points(d.transverse)),
           {x, y});
    attach(chart, line(QStringLiteral("-3 dB"), {{-180, -3}, {180, -3}}, dashed(Qt::gray)), {x, y});
    if (d.simulation) {
        QList<QPointF> solver;
        for (std::size_t i = 0; i < d.simulation->axisAngle.size() && i < d.simulation->axisLevel.size(); ++i)
            solver.append({d.simulation->axisAngle[i], std::max(d.simulation->axisLevel[i], patternFloor)});
        std::sort(solver.begin(), solver.end(), [](const QPointF &l, const QPointF &r) { return l.x() < r.x(); });
        attach(chart,
               line(said(QT_TRANSLATE_NOOP("Diagrammi", "Piano dell'asse, %1")).arg(simulated()), solver,
                    dashed(QColor(200, 60, 0))),
               {x, y});
    }
}

// The pattern of one plane as the polar diagram draws it: angles 0 .. 360
// clockwise from the face's normal, in pieces that do not cross the seam.
void polarPlane(QPolarChart *chart, const RadiationPattern &p, const QString &name, QValueAxis *angular,
                QValueAxis *radial) {
    QList<QPointF> right, left;
    for (const PatternPoint &point : p.points) {
        const double level = std::max(point.level, polarFloor);
        if (point.angle >= 0)
            right.append({point.angle, level});
        if (point.angle <= 0)
            left.append({point.angle + 360, level});
    }
    QLineSeries *first = line(name, right);
    attach(chart, first, {angular, radial});
    QLineSeries *second = line(name, left, first->pen());
    attach(chart, second, {angular, radial});
    second->setColor(first->color());
    // One legend entry a plane.
    for (QLegendMarker *marker : chart->legend()->markers(second))
        marker->setVisible(false);
}

void polarChart(QPolarChart *chart, const PlotData &d) {
    chart->setTitle(title(d, said(QT_TRANSLATE_NOOP("Diagrammi", "Lobo in coordinate polari"))));
    QValueAxis *angular = valueAxis(QString(), 0, 360, 9);
    QValueAxis *radial = valueAxis(QString(), polarFloor, 0, 3);
    chart->addAxis(angular, QPolarChart::PolarOrientationAngular);
    chart->addAxis(radial, QPolarChart::PolarOrientationRadial);
    polarPlane(chart, d.axis, said(QT_TRANSLATE_NOOP("Diagrammi", "Piano dell'asse della guida (verticale)")), angular,
               radial);
    polarPlane(chart, d.transverse, said(QT_TRANSLATE_NOOP("Diagrammi", "Piano trasversale (orizzontale)")), angular,
               radial);
    if (d.simulation) {
        RadiationPattern solver;
        for (std::size_t i = 0; i < d.simulation->axisAngle.size() && i < d.simulation->axisLevel.size(); ++i)
            solver.points.push_back({d.simulation->axisAngle[i], d.simulation->axisLevel[i]});
        std::sort(solver.points.begin(), solver.points.end(),
                  [](const PatternPoint &l, const PatternPoint &r) { return l.angle < r.angle; });
        polarPlane(chart, solver, said(QT_TRANSLATE_NOOP("Diagrammi", "Piano dell'asse, %1")).arg(simulated()), angular,
                   radial);
    }
}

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
    upper->append({{band->low, limit}, {band->high, limit}});
    auto *lower = new QLineSeries(chart);
    lower->append({{band->low, 1}, {band->high, 1}});
    auto *area = new QAreaSeries(upper, lower);
    area->setName(name);
    QColor fill = colour;
    fill.setAlpha(60);
    area->setBrush(fill);
    area->setPen(QPen(colour));
    attach(chart, area, {x, y});
}

void matchChart(QChart *chart, const PlotData &d) {
    chart->setTitle(title(d, said(QT_TRANSLATE_NOOP("Diagrammi", "Adattamento nella banda"))) +
                    said(QT_TRANSLATE_NOOP(
                        "Diagrammi", "<br>modello ideale: fessure senza accoppiamento reciproco, parete sottile")));
    const char sep = d.decimalSeparator;
    QValueAxis *x = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "Frequenza in GHz")), d.range.low, d.range.high, 5);
    x->setLabelFormat(QStringLiteral("%.2f"));
    QValueAxis *vswr = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS")), 1, vswrTop, 5);
    QValueAxis *loss = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "Perdita di ritorno, dB")), 0, returnLossTop, 5);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(vswr, Qt::AlignLeft);
    chart->addAxis(loss, Qt::AlignRight);
    shadeBand(chart, d.match.vswr2, 2, bandText(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS ≤ 2")), d.match.vswr2, sep),
              QColor(60, 140, 60), x, vswr);
    shadeBand(
        chart, d.match.vswr15, 1.5,
        bandText(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS ≤ %1")).arg(roundedNumber(1.5, 1, sep)), d.match.vswr15, sep),
        QColor(30, 90, 30), x, vswr);
    QList<QPointF> ratio, returnLoss;
    for (const MatchPoint &p : d.match.points) {
        ratio.append({p.frequency, std::min(p.vswr, vswrTop)});
        returnLoss.append({p.frequency, std::min(p.returnLoss, returnLossTop)});
    }
    attach(chart, line(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS")), ratio), {x, vswr});
    if (d.simulation) {
        QList<QPointF> solver;
        for (std::size_t i = 0; i < d.simulation->s11Frequency.size() && i < d.simulation->vswr.size(); ++i)
            if (d.simulation->s11Frequency[i] >= d.range.low && d.simulation->s11Frequency[i] <= d.range.high)
                solver.append({d.simulation->s11Frequency[i], std::min(d.simulation->vswr[i], vswrTop)});
        attach(
            chart,
            line(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS, %1")).arg(simulated()), solver, dashed(QColor(200, 60, 0))),
            {x, vswr});
    }
    attach(chart, line(said(QT_TRANSLATE_NOOP("Diagrammi", "Perdita di ritorno")), returnLoss), {x, loss});
    const auto marker = [&](double f, const QString &name, const QPen &pen) {
        if (f >= d.range.low && f <= d.range.high)
            attach(chart, line(name, {{f, 1}, {f, vswrTop}}, pen), {x, vswr});
    };
    marker(d.designFrequency,
           said(QT_TRANSLATE_NOOP("Diagrammi", "Frequenza di progetto %1 GHz"))
               .arg(roundedNumber(d.designFrequency, 4, sep)),
           dashed(Qt::red));
    if (d.guideBand) {
        const QString name =
            said(QT_TRANSLATE_NOOP("Diagrammi", "Banda della guida %1 - %2 GHz"))
                .arg(roundedNumber(d.guideBand->low, 3, sep), roundedNumber(d.guideBand->high, 3, sep));
        marker(d.guideBand->low, name, dashed(Qt::darkBlue));
        marker(d.guideBand->high, name, dashed(Qt::darkBlue));
        // One legend entry for both edges.
        const QList<QAbstractSeries *> all = chart->series();
        if (d.guideBand->low >= d.range.low && d.guideBand->high <= d.range.high)
            for (QLegendMarker *m : chart->legend()->markers(all.back()))
                m->setVisible(false);
    }
    marker(
        d.nearCutOff,
        said(QT_TRANSLATE_NOOP("Diagrammi", "Sotto %1 GHz: vicino al taglio")).arg(roundedNumber(d.nearCutOff, 3, sep)),
        dashed(Qt::darkMagenta));
}

void toleranceChart(QChart *chart, const PlotData &d) {
    const char sep = d.decimalSeparator;
    const ToleranceRun &run = d.tolerance;
    chart->setTitle(title(d, said(QT_TRANSLATE_NOOP("Diagrammi", "Tolleranze di foratura: ±%1 mm, %2 prove"))
                                 .arg(roundedNumber(run.spread, 3, sep), QString::number(run.vswr.size()))));
    // The histogram of the VSWR: classes of equal width from 1 to the
    // largest, drawn as steps.
    const double low = 1;
    const double high = std::max(low + 0.01, *std::max_element(run.vswr.begin(), run.vswr.end()) * 1.0001);
    const double width = (high - low) / histogramBins;
    std::vector<double> counts(histogramBins, 0);
    for (const double v : run.vswr)
        counts[static_cast<std::size_t>(std::clamp(static_cast<int>((v - low) / width), 0, histogramBins - 1))] += 1;
    // An area series does not own its edges: the chart does.
    auto *upper = new QLineSeries(chart);
    for (int i = 0; i < histogramBins; ++i) {
        upper->append(low + width * i, counts[static_cast<std::size_t>(i)]);
        upper->append(low + width * (i + 1), counts[static_cast<std::size_t>(i)]);
    }
    auto *lower = new QLineSeries(chart);
    lower->append({{low, 0}, {high, 0}});
    auto *bars = new QAreaSeries(upper, lower);
    bars->setName(QString::fromStdString(toleranceSummary(run, sep)));
    QValueAxis *x = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS alla frequenza di progetto")), low, high, 5);
    x->setLabelFormat(QStringLiteral("%.3f"));
    const double most = std::max(1.0, *std::max_element(counts.begin(), counts.end()));
    QValueAxis *y = valueAxis(said(QT_TRANSLATE_NOOP("Diagrammi", "Prove")), 0, most, 5);
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    attach(chart, bars, {x, y});
    if (high >= 1.5)
        attach(chart,
               line(said(QT_TRANSLATE_NOOP("Diagrammi", "ROS %1")).arg(roundedNumber(1.5, 1, sep)),
                    {{1.5, 0}, {1.5, most}}, dashed(Qt::red)),
               {x, y});
}

} // namespace

PlotDataOutcome plotData(const Design &design, SlotFaces faces, const ToleranceOptions &tolerance) {
    const SlotArrayOutcome array = slotArray(design, faces);
    if (!array.array)
        return {std::nullopt, QString::fromStdString(array.refusal)};
    const SlotArray &a = *array.array;
    const char sep = design.decimalSeparator;
    PlotData d;
    d.decimalSeparator = sep;
    QString guide;
    const int row = design.input.waveguideIndex;
    if (row >= 0 && row < static_cast<int>(waveguideCatalogue.size())) {
        const WaveguideType &type = waveguideCatalogue[static_cast<std::size_t>(row)];
        guide = QString::fromUtf8(type.name()) + QStringLiteral(" - ");
        d.guideBand = MatchBand{type.bandLow, type.bandHigh};
    }
    d.design =
        guide + said(faces == SlotFaces::one
                         ? QT_TRANSLATE_NOOP("Diagrammi", "%1 GHz - %2 fessure su una faccia")
                         : QT_TRANSLATE_NOOP("Diagrammi", "%1 GHz - %2 fessure per faccia, sulle due facce"))
                    .arg(QString::fromStdString(formatNumber(a.frequency, sep)), QString::number(a.slots.size()));
    d.axis = radiationPattern(a, PatternPlane::axis, patternStep);
    d.transverse = radiationPattern(a, PatternPlane::transverse, patternStep);
    d.range = matchRange(a);
    d.match = matchCurve(a, d.range.low, d.range.high, (d.range.high - d.range.low) / (matchPoints - 1));
    d.designFrequency = a.frequency;
    d.nearCutOff = singleModeBandStart * te10CutOff(a.width);
    d.tolerance = toleranceRun(a, tolerance);
    return {d, {}};
}

QString theoreticalModel() { return said(QT_TRANSLATE_NOOP("Diagrammi", "modello teorico")); }
QString simulated() { return said(QT_TRANSLATE_NOOP("Diagrammi", "simulazione openEMS")); }

QString roundedNumber(double v, int decimals, char separator) {
    const double scale = std::pow(10.0, decimals);
    return QString::fromStdString(formatNumber(std::round(v * scale) / scale, separator));
}

QString plotName(Plot plot) {
    switch (plot) {
    case Plot::pattern: return said(QT_TRANSLATE_NOOP("Diagrammi", "Lobo di radiazione in dB"));
    case Plot::polar: return said(QT_TRANSLATE_NOOP("Diagrammi", "Lobo in coordinate polari"));
    case Plot::match: return said(QT_TRANSLATE_NOOP("Diagrammi", "Adattamento nella banda"));
    case Plot::tolerance: return said(QT_TRANSLATE_NOOP("Diagrammi", "Tolleranze di foratura"));
    }
    return {};
}

QString plotFileStem(Plot plot) {
    switch (plot) {
    case Plot::pattern: return said(QT_TRANSLATE_NOOP("Diagrammi", "lobo"));
    case Plot::polar: return said(QT_TRANSLATE_NOOP("Diagrammi", "polare"));
    case Plot::match: return said(QT_TRANSLATE_NOOP("Diagrammi", "adattamento"));
    case Plot::tolerance: return said(QT_TRANSLATE_NOOP("Diagrammi", "tolleranze"));
    }
    return {};
}

QChart *makeChart(Plot plot, const PlotData *data, bool dark) {
    QChart *chart = plot == Plot::polar ? new QPolarChart : new QChart;
    // The theme first: it sets the colours of the series added after it.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setLocalizeNumbers(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // A name cut short where the legend has no room shows whole under the mouse.
    chart->legend()->setShowToolTips(true);
    QFont small = chart->legend()->font();
    small.setPointSizeF(7.5);
    chart->legend()->setFont(small);
    QFont heading = chart->titleFont();
    heading.setPointSizeF(8.5);
    chart->setTitleFont(heading);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitle(plotName(plot) + QStringLiteral(" - ") + theoreticalModel());
    if (!data)
        return chart;
    switch (plot) {
    case Plot::pattern: patternChart(chart, *data); break;
    case Plot::polar: polarChart(static_cast<QPolarChart *>(chart), *data); break;
    case Plot::match: matchChart(chart, *data); break;
    case Plot::tolerance: toleranceChart(chart, *data); break;
    }
    return chart;
}

} // namespace quindra
