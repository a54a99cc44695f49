// How precise the drilling must be: a Monte Carlo run over the bench's
// errors. In each trial every slot's axis and its offset move by their own
// error, uniform in -spread .. +spread mm; the trial's VSWR at the design
// frequency (the match model), its beam direction (the peak of the axis
// plane's pattern) and its first side lobe are kept. The pattern takes each
// slot as the line drives it in that trial (models/match, arrayDrive): a
// slot moved along the guide sits where the line's voltage has another
// phase, and a slot cut long or short resonates elsewhere and radiates with
// its admittance's phase, so errors move the beam a little as well as the
// match and the side lobes. The run is reproducible: trial t draws from its
// own generator, seeded by the run's seed and t, so that neither the order
// of the trials nor the number of threads changes a figure.
//
// Each slot is also cut by its own error: its length by up to
// lengthSpread mm, its width by up to widthSpread mm, uniform either way
// (ArraySlot's lengthError and widthError), drawn from the trial's
// generator after every position's, so that a trial's positions stay those
// of the same seed whatever the other spreads. The match and the slots'
// drive take each slot's errors into its own resonance
// (arraySlotSensitivity).
//
// Beside the random trials, the errors a bench makes on every slot alike,
// which no spread of the trials shows, each worked out once (no draw):
// - every slot cut cutterError mm long, or as much short (a cutter or a
//   file that takes more, or less, than its size);
// - the template printed templateScaleError (0.5 %) too large or too small:
//   every position from the short, every offset, every slot's length and
//   width scaled by 1 + 0.005 or 1 - 0.005 (a printer's scaling).
// Each gives the figures a trial keeps; the nominal design's own too
// (matchAt(array, f0): its slots as the moment method has them resonate
// beside f0, the design is not matched exactly there).
//
// A slot cut `lengthSpread` mm long or short resonates elsewhere: its
// resonance moves by the moment method's slope of the slots' resonance with
// their length (arraySlotSensitivity) times lengthSpread, given as
// `frequencyShift` (a little less than f0 lengthSpread / l: the slot's
// resonance does not go quite as one over its length).
#pragma once

#include "models/slotarray.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quindra {

struct ToleranceOptions {
    double spread = 0.2;               // mm, the largest error of a position (axis and offset)
    double lengthSpread = spread;      // mm, the largest error of a slot's length
    double widthSpread = spread / 4;   // mm, the largest error of a slot's width
    double cutterError = lengthSpread; // mm, every slot cut this long, or short, alike
    int trials = 2000;                 // 1 .. maxTrials
    std::uint64_t seed = 1;            // any
    unsigned threads = 0;              // 0: every core

    bool operator==(const ToleranceOptions &) const = default;
};

inline constexpr int maxTrials = 1000000;

// The template's scale off by this share (0.5 %), larger or smaller.
inline constexpr double templateScaleError = 0.005;

// The errors made on every slot alike, in the order ToleranceRun keeps them.
enum class SystematicError {
    cutLong,      // every slot cutterError mm longer
    cutShort,     // every slot cutterError mm shorter
    printedLarge, // the template printed 1 + templateScaleError times its size
    printedSmall, // the template printed 1 - templateScaleError times its size
};
inline constexpr SystematicError systematicErrors[] = {SystematicError::cutLong, SystematicError::cutShort,
                                                       SystematicError::printedLarge, SystematicError::printedSmall};

// The figures of one set of slots, as a trial keeps them.
struct ToleranceFigures {
    double vswr = 0;          // at the design frequency
    double beamDirection = 0; // degrees from broadside
    double sideLobe = 0;      // dB to the peak, the higher first side lobe
};

// The slots of `array` with the systematic error `error` made on every one
// (cutterError mm for the cuts).
std::vector<ArraySlot> systematicSlots(const SlotArray &array, SystematicError error, double cutterError);

struct ToleranceRun {
    double spread = 0;                                                      // mm, the positions' spread used
    double lengthSpread = 0;                                                // mm, the lengths'
    double widthSpread = 0;                                                 // mm, the widths'
    double cutterError = 0;                                                 // mm, of the systematic cuts
    ToleranceFigures nominal;                                               // the design as it is, no error
    std::array<ToleranceFigures, std::size(systematicErrors)> systematic{}; // in systematicErrors' order
    std::vector<double> vswr;          // at the design frequency, one a trial, in trial order
    std::vector<double> beamDirection; // degrees, one a trial, in trial order
    std::vector<double> sideLobe;      // dB to the peak, the higher first side lobe, one a trial
    double vswr95 = 0;                 // 95 % of the trials stay at or below this VSWR
    double shareBelow15 = 0;           // the share of trials with a VSWR below 1.5, 0 .. 1
    double beam95 = 0;                 // degrees: 95 % of the trials aim within this of the design's own beam
    double sideLobe95 = 0;             // dB: 95 % of the trials keep their first side lobes at or below this
    double frequencyShift = 0;         // MHz: the resonance's move for a slot `lengthSpread` mm off its length

    const ToleranceFigures &of(SystematicError error) const { return systematic[static_cast<std::size_t>(error)]; }
};

// Whether `options` can be run: spreads (and a cutter's error) of at least
// 0 and finite ones, a count of trials 1 .. maxTrials.
bool validToleranceOptions(const ToleranceOptions &options);

// The spread a drilling error can have on `array`, mm: under half the slot
// spacing (lambdaG / 4, the slots being lambdaG / 2 apart), so that two
// neighbouring slots, each moved by up to the spread, never meet or change
// places. A larger spread is no bench's error but another antenna. A run
// takes a spread below this.
double spreadLimit(const SlotArray &array);

ToleranceRun toleranceRun(const SlotArray &array, const ToleranceOptions &options);

// The VSWR that 95 % of a run's trials stay under, rounded up to the
// hundredth, so that "under" holds.
double vswr95Shown(const ToleranceRun &run);

// The value below which `share` (0 .. 1) of `values` lie: the smallest v
// with at least share × n values at or below it.
double quantile(std::vector<double> values, double share);

} // namespace quindra
