// The four diagrams of a design's theoretical models as Qt Charts: the
// pattern in dB against the angle, the pattern in polar form, the match
// across the band and the histogram of the tolerance run. Plain functions
// from the models' values to a chart; the window only shows them.
#pragma once

#include "calc/match.h"
#include "calc/radiation.h"
#include "calc/simulation.h"
#include "calc/tolerance.h"

#include <QString>

#include <optional>

class QChart;

namespace quindra {

// What the diagrams of one design show, worked out once.
struct PlotData {
    QString design;                     // "WR90 - 10 GHz - 16 fessure su una faccia", for the titles
    char decimalSeparator = '.';        // of the numbers in titles and legends
    RadiationPattern axis;              // the plane of the guide axis
    RadiationPattern transverse;        // across the guide
    MatchCurve match;                   // across the guide's single-mode range
    MatchBand range;                    // that range
    double designFrequency = 0;         // GHz
    std::optional<MatchBand> guideBand; // the catalogue row's own band, when the design has a row
    double nearCutOff = 0;              // GHz: below it the band check warns of the cut-off
    ToleranceRun tolerance;
    std::optional<SimulationResults> simulation; // a field solver's run of the same design, drawn beside
};

// The diagrams of `design` with slots on `faces` and a tolerance run of
// `tolerance`, or why there are none (the models' refusal).
struct PlotDataOutcome {
    std::optional<PlotData> data;
    QString refusal;
};
PlotDataOutcome plotData(const Design &design, SlotFaces faces, const ToleranceOptions &tolerance);

// The words every diagram carries, and the name of a solver's curves.
QString theoreticalModel();
QString simulated();

enum class Plot { pattern, polar, match, tolerance };
inline constexpr Plot allPlots[] = {Plot::pattern, Plot::polar, Plot::match, Plot::tolerance};

// `v` to `decimals` places, as titles, legends and notes write it.
QString roundedNumber(double v, int decimals, char separator);

// The name of a diagram as the window's list shows it and a file takes it.
QString plotName(Plot plot);
QString plotFileStem(Plot plot); // "lobo", "polare", "adattamento", "tolleranze"

// A new chart of `plot`, owned by the caller, in the dark or the light theme
// of the charts; an empty chart with its title alone when there is no data.
// Each series has the colour of its role (a plane of the models, the VSWR,
// the return loss, a band, a solver's run) whatever else the chart holds;
// the legend lies beneath the plot in as many rows as the names need, an
// item "legenda" of the chart.
QChart *makeChart(Plot plot, const PlotData *data, bool dark);

} // namespace quindra
