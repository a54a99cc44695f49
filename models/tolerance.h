// How precise the drilling must be: a Monte Carlo run over the bench's
// errors. In each trial every slot's axis and its offset move by their own
// error, uniform in -spread .. +spread mm; the trial's VSWR at the design
// frequency (the match model), its beam direction (the peak of the axis
// plane's pattern) and its first side lobe are kept. In this model the beam
// stays at broadside: the standing wave feeds every slot in phase wherever
// it sits (a resonant array does not squint), so errors show in the match
// and in the side lobes, not in the direction. The run is reproducible: trial t draws from its
// own generator, seeded by the run's seed and t, so that neither the order
// of the trials nor the number of threads changes a figure.
//
// A slot cut `spread` mm long or short resonates elsewhere too: its
// resonance moves by f0 spread / l (the resonant frequency goes as one over
// the length), given as `frequencyShift`.
#pragma once

#include "models/slotarray.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quindra {

struct ToleranceOptions {
    double spread = 0.2;    // mm, the largest error of a position
    int trials = 2000;      // 1 .. maxTrials
    std::uint64_t seed = 1; // any
    unsigned threads = 0;   // 0: every core

    bool operator==(const ToleranceOptions &) const = default;
};

inline constexpr int maxTrials = 1000000;

struct ToleranceRun {
    double spread = 0;
    std::vector<double> vswr;          // at the design frequency, one a trial, in trial order
    std::vector<double> beamDirection; // degrees, one a trial, in trial order
    std::vector<double> sideLobe;      // dB to the peak, the higher first side lobe, one a trial
    double vswr95 = 0;                 // 95 % of the trials stay at or below this VSWR
    double shareBelow15 = 0;           // the share of trials with a VSWR below 1.5, 0 .. 1
    double beam95 = 0;                 // degrees: 95 % of the trials aim within this of the ideal beam
    double sideLobe95 = 0;             // dB: 95 % of the trials keep their first side lobes at or below this
    double frequencyShift = 0;         // MHz: the resonance's move for a slot `spread` mm off its length
};

// Whether `options` can be run: a spread of at least 0 and a finite one, a
// count of trials 1 .. maxTrials.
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
