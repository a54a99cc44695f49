// The four diagrams of a design's theoretical models as Qt Charts: the
// pattern in dB against the angle, the pattern in polar form, the match
// across the band and the histogram of the tolerance run. Plain functions
// from the models' values to a chart; the window only shows them.
#pragma once

#include "models/gain.h"
#include "models/launcher.h"
#include "models/match.h"
#include "models/measured.h"
#include "models/radiation.h"
#include "models/simulation.h"
#include "models/tolerance.h"

#include <QString>

#include <optional>

class QChart;

namespace quindra {

// What the models make of one design with its slots on some faces and one
// tolerance run, worked out once: values alone, in no language, for the
// diagrams and their notes to say in the language of the moment.
struct PlotData {
    RadiationPattern axis;              // the plane of the guide axis
    RadiationPattern transverse;        // across the guide
    MatchCurve match;                   // across the guide's single-mode range
    MatchBand range;                    // that range
    double designFrequency = 0;         // GHz
    std::optional<MatchBand> guideBand; // the catalogue row's own band, when the design has a row
    double nearCutOff = 0;              // GHz: below it the band check warns of the cut-off
    ToleranceRun tolerance;
    ArrayGain gain;                    // the model's directivity and what each metal's walls leave of it
    SlotFaces faces = SlotFaces::one;  // the faces the slots are on
    ArraySlotResonance resonance;      // the slots as they resonate, as cut
    std::optional<double> resonantCut; // mm: the slot's length, round ends, that resonates at the design frequency
    double conductanceSum = 0;         // the slots' conductances at their resonance, added up
    std::optional<LauncherGeometry> launcher;       // the design's probe in its piece of guide
    MatchCurve connector;                           // the match at the 50 ohm connector, fewer points than `match`
    std::optional<ConnectorMatch> connectorFigures; // at the design frequency and its best within 5 %
};

// Why the models take no `design` with slots on `faces` and a tolerance run
// of `tolerance`, in the language of the moment; nothing when they take it.
// Runs no model.
std::optional<QString> plotRefusal(const Design &design, SlotFaces faces, const ToleranceOptions &tolerance);

// The models' values of `design` with slots on `faces` and a tolerance run
// of `tolerance`; nothing when they refuse it (plotRefusal says why).
std::optional<PlotData> plotData(const Design &design, SlotFaces faces, const ToleranceOptions &tolerance);

// The design the diagrams belong to, as their titles name it: "WR90 - 10 GHz
// - 16 fessure su una faccia". Only for a design the models take.
QString plotDesignName(const Design &design, SlotFaces faces);

// What a diagram draws: the models' values, the design named in the
// language of the moment, the separator of the numbers in titles and
// legends, and a field solver's run of the same design beside, if any.
// A network analyser's measurement laid on the match diagram: its points
// and the file's name for the legend.
struct MeasuredOverlay {
    std::vector<ReflectionPoint> points;
    QString name;
};

struct PlotScene {
    const PlotData &data;
    QString design;
    char decimalSeparator = '.';
    const SimulationResults *simulation = nullptr;
    const MeasuredOverlay *measured = nullptr;
};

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
// of the charts; an empty chart with its title alone when there is no scene.
// Each series has the colour of its role (a plane of the models, the VSWR,
// the return loss, a band, a solver's run) whatever else the chart holds;
// the legend lies beneath the plot in as many rows as the names need, an
// item "legenda" of the chart.
QChart *makeChart(Plot plot, const PlotScene *scene, bool dark);

} // namespace quindra
