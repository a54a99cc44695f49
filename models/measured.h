// A reflection measured at the antenna's 50 ohm connector (a network
// analyser's S11), read beside what was predicted for the same antenna (the
// launcher model's connector curve, or a probe-fed field solver run), and
// what the difference says to the builder.
//
// Figures of a curve:
// - the best match: the point of least |S11| within 5 % of the design
//   frequency (anywhere where no point lies there), moved to the vertex of the
//   parabola through it and its two neighbours in dB (a resonance's dip
//   is a parabola in dB near its floor), within those neighbours;
// - at the design frequency: S11 taken as a straight line between the
//   two points either side, in its real and imaginary parts (as scikit-rf
//   interpolates a network);
// - the band where the VSWR stays at or below 2: around the design
//   frequency when it lies within, else around the best match; each edge
//   where the straight line of the VSWR between two points crosses 2, or
//   the curve's end (then the band is said to reach it).
//
// What the difference says:
// - The slots' cut, found with the launcher's two lengths that matter
//   most, so that an error of one is not read as the other's: the launcher
//   model's connector S11 (models/launcher) with every slot cut longer or
//   shorter by one share of its length (each slot's resonance moved by the
//   moment method's slope, arraySlotSensitivity, as a tolerance trial
//   moves it), the probe longer or shorter, the short nearer or farther,
//   whichever together come nearest the measured S11 (the least mean of
//   |S11 measured - S11 model|², complex, over the measured points within
//   5 % of f0, at most 100 of them evenly taken): shares from -5 % to +5 %
//   every 0.25 %, the probe within 30 % every 5 %, the short within a
//   quarter guide wavelength every 1/24 of it; then the share between its
//   grid points by the parabola through them.
//   The model's own error is in that share: it reads a probe-fed openEMS
//   run of WR90 10 GHz 4 slots, as designed, as slots 0.6 % short. Where a
//   solver run of the design gives S11 with its phase, the run is read by
//   the same fit and the measured share is taken from it: the cut that
//   the measurement shows beyond the run's (an openEMS run with the slots
//   cut 1 % short reads 0.8 % short so). Beyond 0.5 % of l then, or 1 %
//   against the model alone, the slots are said to be cut long or short by
//   that share; within it, as designed. The simpler rule, a best match moved by Δf meaning slots
//   short by l Δf / f0, holds for few slots only: in a long array the
//   slots' spacing, half a guide wavelength at f0, holds the match near f0
//   whatever their resonance, and the launcher's own dips move the best
//   match as much (the model of 16 WR90 slots cut 2 % short moves its best
//   match at the connector by -0.2 %).
// - A match at f0 with a VSWR above 2, the slots as designed, says the
//   launcher: the probe and the tuning screws transform the slots' load
//   to 50 ohm. The fit's lengths are refined between their grid points
//   (Brent's minimum on each of the three in turn, twice round), and the
//   measured S11 at f0 is taken back through the launcher so found (the
//   screws flush, as the template leaves them) to the load the slots
//   present at the probe's plane:
//     Zin = 50 (1 + S11) / (1 - S11),
//     y_up = 2 R10 / (Zin - j X) - y_down,   G = (1 - y_up) / (1 + y_up)
//   (the probe's formula solved for its load). With that load, the
//   model tries each screw alone at every depth from flush to 60 % of the
//   guide's height, and the probe longer and shorter by up to 30 %
//   (sampled, then narrowed to 0.01 mm), and says what brings S11 at f0
//   lowest, each by at least 1 dB. A load that the launcher model cannot
//   explain (|G| above 1: more power back than was sent) gets no advice.
// - No verdict at all where the fit stays more than 0.1 from the
//   measurement (the root mean square of the difference in S11): the model
//   does not know that antenna well enough. So it is with the openEMS runs
//   of WR90 10 GHz (probe-fed, coarse mesh), which stand in for a
//   measurement in the tests: 4 slots as designed are left 0.21 from, 8
//   slots 0.18. There the reading is wrong as often as right: 4 slots cut
//   1 % short read 0.81 % short against the run of the design, but 8 slots
//   cut 2 % long read 0.15 % long, and the model alone reads the 8 slots
//   as designed 3.5 % short; the screw the model would suggest for the 4
//   slots (screw 1 in 4.4 mm, VSWR 1.19 in the model) leaves the run at
//   VSWR 2.64 where it was 2.45. In those runs the connector's dips stay
//   where the closed guide and the launcher put them, and a slot cut
//   otherwise changes their depth more than their place.
// - Not in the fit: a screw that stands in the guide (the model of 16 WR90
//   slots with screw 1 at 0.3 b reads as slots 2 % short: measure with the
//   screws flush), the connector's own mismatch (a 75 ohm connector,
//   |rho| = 0.2, moves the share found by up to 0.5 %).
//
// Assumptions: the analyser calibrated at the connector, its reference
// plane at the guide's face (the connector's own length taken as a port
// extension); the launcher as the template places it; the solver's curve
// carries |S11| alone: its figures are said beside the measured ones.
//
// Frequencies in GHz, lengths in mm.
#pragma once

#include "models/launcher.h"
#include "models/match.h"
#include "models/simulation.h"
#include "models/slotarray.h"

#include <complex>
#include <optional>
#include <vector>

namespace quindra {

struct ReflectionPoint {
    double frequency;         // GHz
    std::complex<double> s11; // referred to 50 ohm
};

// S11 at `f` on the straight lines between the points (real and imaginary
// parts); none outside the points' span. The points rise in frequency.
std::optional<std::complex<double>> interpolatedReflection(const std::vector<ReflectionPoint> &points, double f);

struct CurveFigures {
    MatchBand span;                     // the points' first and last frequency
    MatchPoint best;                    // the least |S11|, refined
    std::optional<MatchPoint> atDesign; // none when f0 lies outside the span
    std::optional<MatchBand> vswr2;     // VSWR <= 2, around f0 or else around the best
    bool vswr2ReachesEnd = false;       // the band runs to an end of the points
};

// The figures of a curve of |S11| (`frequencies` rising, `reflections` as
// many), with `atDesign` given where its phase is known.
CurveFigures curveFigures(const std::vector<double> &frequencies, const std::vector<double> &reflections, double f0);
// The figures of measured points (at least one).
CurveFigures curveFigures(const std::vector<ReflectionPoint> &points, double f0);

enum class MeasuredVerdict {
    asDesigned,   // the slots as designed, VSWR 2 or better at f0
    slotsShort,   // the slots cut short
    slotsLong,    // the slots cut long
    launcher,     // the slots as designed, but the match at f0 poor
    notNear,      // no measured point within 5 % of f0: nothing to say
    notExplained, // the model does not come near the measurement: it cannot say
};

// A change to the launcher that the model says brings S11 at f0 lower.
struct LauncherAdvice {
    enum class Kind { screw, probe };
    Kind kind;
    int screw = 0;      // 1 nearest the probe, then 2 (as the template numbers them)
    double change = 0;  // mm: a screw's depth into the guide, or the probe longer (+) or shorter (-)
    MatchPoint reached; // the match at f0 the model gives with it
};

// A probe-fed solver run's curve: its frequencies and |S11|, and S11
// itself where the run gave its phase (as many, or none).
struct PredictedCurve {
    std::vector<double> frequencies;
    std::vector<double> reflections;
    std::vector<std::complex<double>> s11;
};

// What the fit found: the slots' share, the probe's and the short's changes.
struct MeasuredFit {
    double slotCut = 0;     // share of the slots' length, + long
    double probeChange = 0; // mm, + longer
    double shortChange = 0; // mm, + farther below the probe
    double misfit = 0;      // the mean |difference|² left
};

// A solver's run as the reading takes it: its S11 in dB as |S11|, its
// complex S11 where it has one.
PredictedCurve solverCurve(const SimulationResults &run);

struct MeasuredReading {
    CurveFigures measured;
    CurveFigures model;                   // the launcher model's connector curve across the measured span
    std::optional<CurveFigures> solver;   // the solver's, within the measured span, when a run was given
    double designFrequency = 0;           // GHz
    double slotLength = 0;                // mm, as designed
    MeasuredFit fit;                      // the measured antenna as the model explains it
    std::optional<MeasuredFit> solverFit; // the solver's run of the design, explained the same way
    double slotCut = 0;                   // the share of the slots' length they seem cut longer (+) or shorter (-)
    MeasuredVerdict verdict = MeasuredVerdict::asDesigned;
    std::vector<LauncherAdvice> advice; // for the launcher verdict, the best first; empty when none helps
};

// A smaller share than these is within the models' own error: against a
// solver's run of the design, or against the model alone.
inline constexpr double slotCutThreshold = 0.005;
inline constexpr double uncalibratedSlotCutThreshold = 0.01;
inline constexpr double fitWindow = 0.05; // the fit's points within this share of f0
// A verdict is given only where the fit comes this near the measurement,
// root mean square of |S11 measured - S11 model|: farther, the model does
// not know the antenna as built well enough to say what is wrong with it.
inline constexpr double explainedMisfit = 0.1;

// The measured points (rising, at least one) beside the launcher model
// (`launcher` as the template places it) and, when given, a probe-fed
// solver run of the same design. The advice needs the measured S11 at f0
// with its phase.
MeasuredReading readMeasured(const std::vector<ReflectionPoint> &points, const SlotArray &array,
                             const LauncherGeometry &launcher, const std::optional<PredictedCurve> &solver = {});

// The model's connector curve sampled across `span`: 401 points above the cut-off.
PredictedCurve modelConnectorCurve(const SlotArray &array, const LauncherGeometry &launcher, const MatchBand &span);

// The fit described above; all nought where no measured point lies within
// 5 % of f0.
MeasuredFit fitMeasured(const std::vector<ReflectionPoint> &points, const SlotArray &array,
                        const LauncherGeometry &launcher);

// What the launcher model makes of a measured S11 `measured` at `f`: the
// load at the probe's plane (screws flush), and S11 at the connector again
// from a load with `geometry` changed. Exposed for the tests.
std::complex<double> loadAtProbe(const LauncherGeometry &geometry, std::complex<double> measured, double f);
std::complex<double> connectorFromLoad(const LauncherGeometry &geometry, std::complex<double> loadAtProbe, double f);

} // namespace quindra
