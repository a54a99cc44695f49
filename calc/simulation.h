// What a field solver's run says of a design, beside what the program says:
// the match, the pattern and its figures, directivity and realised gain, the
// power balance, and the checks that mark a result as suspect.
//
// Frequencies in GHz, powers in W (as the solver gives them: only their
// ratios matter), levels in dB.
#pragma once

#include "calc/design.h"
#include "calc/fieldmodel.h"
#include "calc/radiation.h"

#include <optional>
#include <string>
#include <vector>

namespace quindra {

// A run's own output.
struct SimulationResults {
    double frequency = 0;             // GHz, the design's
    FieldFeed feed = FieldFeed::port; // how the model was fed
    double guideLength = 0;           // mm, the closed guide of the probe feed
    double wall = 0;                  // mm, the walls' thickness: 0 for sheets
    double screwDepth = 0;            // mm the tuning screws stood in: 0 for flush
    std::vector<double> s11Frequency; // GHz
    std::vector<double> s11;          // dB
    std::vector<double> vswr;
    std::vector<double> axisAngle; // degrees, as the program's axis plane
    std::vector<double> axisLevel; // dB to the peak
    std::vector<double> transverseAngle;
    std::vector<double> transverseLevel;
    double directivity = 0; // linear
    double radiatedPower = 0;
    double acceptedPower = 0;
    double incidentPower = 0;
    std::optional<double> finalEnergy; // dB: the field energy the run said last
    bool reachedStop = false;          // whether the energy fell to stopEnergy
};

// The figures a builder compares, with the program's beside them.
struct SimulationReport {
    double s11AtDesign = 0; // dB
    double vswrAtDesign = 0;
    double directivityDbi = 0;
    double realisedGainDbi = 0;          // directivity times radiated over incident power
    PatternFigures pattern;              // the axis plane's
    double powerBalance = 0;             // radiated over accepted
    double programWidth = 0;             // degrees, "Ampiezza del lobo nel piano verticale"
    double programGain = 0;              // dB
    std::vector<std::string> suspicions; // why the result is "risultato sospetto"; empty when none
};

// The bounds of an honest run.
inline constexpr double lowestPowerBalance = 0.85;
inline constexpr double highestPowerBalance = 1.2;
inline constexpr double farthestBeam = 10; // degrees from broadside
inline constexpr double stopEnergy = -40;  // dB
// dB a directivity may fall below the program's gain: a beam that never
// formed (a port-fed WR42 model at 24 GHz radiated front and back alike,
// 3.9 dBi against 9.9 dB, on every mesh).
inline constexpr double directivityBelowGain = 3;

SimulationReport simulationReport(const SimulationResults &results, const Design &design);

// How the run was fed, with `decimalSeparator`: "porta TE10 nella guida" or
// "sonda coassiale in 416.3 mm di guida chiusa".
std::string feedDescription(const SimulationResults &results, char decimalSeparator);

// How long a run still has: the field energy the engine reports, in dB,
// against the seconds since it began. The energy's fall in dB runs nearly
// straight in time once the excitation is past, so the seconds left are
// where the straight line through the samples since the energy first fell
// below -3 dB meets stopEnergy; nothing before three such samples, or
// while the energy is not falling.
struct EnergySample {
    double seconds; // since the engine began
    double energy;  // dB
};
std::optional<double> secondsLeft(const std::vector<EnergySample> &samples);
// "circa 2 min 10 s", "circa 40 s".
std::string timeLeftText(double seconds);

// A run's curves as CSV, "." for the decimal point, for a spreadsheet:
// "frequency,s11,vswr" (GHz, dB) a row each frequency, and
// "plane,angle,level" (axis or transverse, degrees, dB to the peak).
std::string simulationMatchCsv(const SimulationResults &results);
std::string simulationPatternCsv(const SimulationResults &results);

} // namespace quindra
