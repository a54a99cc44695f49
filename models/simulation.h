// What a field solver's run says of a design, beside what the program says:
// the match, the pattern and its figures, directivity and realised gain, the
// power balance, and the checks that mark a result as suspect.
//
// Frequencies in GHz, powers in W (as the solver gives them: only their
// ratios matter), levels in dB.
#pragma once

#include "calc/design.h"
#include "models/fieldmodel.h"
#include "models/radiation.h"

#include <optional>
#include <string>
#include <complex>
#include <string_view>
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
    // S11 with its phase at the feed's plane, as many as s11Frequency; empty
    // for a run whose results give it in dB alone.
    std::vector<std::complex<double>> s11Complex;
    std::vector<double> axisAngle; // degrees, as the program's axis plane
    std::vector<double> axisLevel; // dB to the peak
    std::vector<double> transverseAngle;
    std::vector<double> transverseLevel;
    double directivity = 0; // linear
    double radiatedPower = 0;
    double acceptedPower = 0;
    double incidentPower = 0;
    // dB S11 at the design frequency moves when the run stops 5 % of its
    // steps earlier: the engine weighs its end criterion only when it
    // reports, so runs of one model stop a few hundred steps apart.
    std::optional<double> s11StopSpread;
    std::optional<double> finalEnergy; // dB: the field energy the run said last
    bool reachedStop = false;          // whether the energy fell to stopEnergy
    std::vector<std::string> warnings; // the engine's, as it wrote them
    bool bothFaces = false;            // slots on both broad faces (from the run's model)
};

// One reason not to trust a run.
struct Suspicion {
    enum class Kind {
        powerBalance,     // the far-field box counts `value` times the accepted power, outside the bounds
        beamOffBroadside, // the beam points `value` degrees from the normal, beyond farthestBeam
        noBeam,           // the directivity, `value` dBi, is below `limit` dBi, the least the design promises
        backWallLeaks,    // behind the guide the field is only `value` dB below the front
        engineWarning,    // the engine warned: `warning`, as it wrote it
        energyStopped,    // the field energy stopped at `value` dB, above stopEnergy
        energyUnknown,    // the run never said where its energy stopped
    };
    Kind kind;
    double value = 0; // rounded to 0.01
    double limit = 0; // rounded to 0.01
    std::string warning{};
};

// The figures a builder compares, with the program's beside them.
struct SimulationReport {
    double s11AtDesign = 0; // dB
    double vswrAtDesign = 0;
    double directivityDbi = 0;
    double realisedGainDbi = 0;                // directivity times accepted over incident power (lossless walls)
    PatternFigures pattern;                    // the axis plane's
    double powerBalance = 0;                   // radiated over accepted
    std::optional<double> frontToBack;         // dB, the transverse plane's front (0°) over its back (180°)
    double leastDirectivityDbi = 0;            // dBi the beam the design promises cannot fall below
    std::optional<double> modelDirectivityDbi; // the model's of the same slots and faces
    double programWidth = 0;                   // degrees, "Ampiezza del lobo nel piano verticale"
    double programGain = 0;                    // dB
    std::vector<Suspicion> suspicions;         // why the result is "risultato sospetto"; empty when none
};

// The bounds of an honest run. The walls are lossless, so what the feed
// accepts is radiated: the far-field box must count it to within 5 %
// (1.01 - 1.03 in the solver's runs of both feeds, once the broad walls
// have mesh lines beside them).
inline constexpr double lowestPowerBalance = 0.95;
inline constexpr double highestPowerBalance = 1.05;
inline constexpr double farthestBeam = 10; // degrees from broadside
inline constexpr double stopEnergy = -40;  // dB
// The least directivity of the beam a design promises: the model's
// directivity of the same slots (models/gain: the pattern over the sphere,
// through the guide's cross-section), less a margin. The model meets the
// solver's sound runs within 0.5 dB (WR90 4 and 16 slots, WR42 8 slots at
// 21 and 24 GHz, port and probe fed; WR340 3.13 GHz 8 slots, a coarse
// mesh, 0.9 dB above it); a run that falls 1.5 dB short of it has not
// formed the beam: a wall or the short missing from the model (WR340
// 3.13 GHz 8 slots without its short: 10.84 dBi against the model's
// 14.77), or a feed that never reached the slots. The program's own gain,
// 10 log10(N lambdaG / lambda0), a line of isotropic sources, lies some
// 5 dB below either.
inline constexpr double directivityMargin = 1.5; // dB
// A face's slots radiate forwards: behind the back wall of a one-face array
// the field is far weaker (15 - 18 dB in the solver's runs). Less than this
// means the back wall let the field through.
inline constexpr double leastFrontToBack = 6; // dB

SimulationReport simulationReport(const SimulationResults &results, const Design &design);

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
// Whether the excitation is still under way: the engine reports the energy
// to its largest so far, so it reads about 0 dB until the pulse has passed
// and the energy first falls below -3 dB.
bool stillExciting(const std::vector<EnergySample> &samples);

// One progress line of the engine, as openEMS writes it:
//   "[@     1m09s] Timestep:  6650 || Speed:   87.0 MC/s (6.862e-03 s/TS) || Energy: ~1.07e-18 (-37.78dB)"
// The time since the start is "[@  12s]", "[@  1m09s]" or "[@  5h24m08s]"
// (days too, as "2d"); the energy's sign may stand apart ("(- 0.00dB)").
struct EngineProgress {
    std::optional<double> seconds; // since the engine began, when the line says
    long long timestep = 0;
    double speed = 0;  // million cells a second
    double energy = 0; // dB to the largest so far
};
std::optional<EngineProgress> engineProgress(std::string_view line);

// What a line of the engine's output says of the model it runs.
enum class EngineNotice {
    none,
    unusedPrimitive, // a primitive no mesh cell took: the model is not the one written
    warning,         // any other warning or error of the engine
};
EngineNotice engineNotice(std::string_view line);
// The seconds a run of `cells` cells and `steps` time steps takes on
// `threads` of the engine's threads, estimated: openEMS 0.0.35 stepped 20
// to 23 million cells a second a thread here (4 threads: 87 million a
// second on 0.6 million cells, 80 on 0.87 million).
inline constexpr double cellsASecondAThread = 2e7;
double estimatedSeconds(double cells, double steps, int threads);

// A run's curves as CSV, "." for the decimal point, for a spreadsheet:
// "frequency,s11,vswr" (GHz, dB) a row each frequency, and
// "plane,angle,level" (axis or transverse, degrees, dB to the peak).
std::string simulationMatchCsv(const SimulationResults &results);
std::string simulationPatternCsv(const SimulationResults &results);

} // namespace quindra
