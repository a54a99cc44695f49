// The match of a slot array across the band, in theory: the slots as shunt
// admittances on the guide, the short at the closed top end, everything
// carried down to the plane of the last slot, where the launcher feeds.
//
// - Each slot is a shunt admittance y = g (1 + j Q (f / fr - fr / f)),
//   normalised to the guide: g is Stevenson's conductance at its offset and
//   at the frequency (slotConductance), fr the design frequency (the slot is
//   cut 0.485 lambda0 long, its resonant length), and the slot resonates as a
//   parallel circuit. Stegen's measurements of broad-wall slots show y / g at
//   resonance depending on the slot's length against its resonant length
//   alone; the Q taken for it is the thin dipole's that is the slot's dual
//   (Booker): Q = pi Zc / (4 Rr) with Zc = 120 (ln(l / rho) - 1) ohm, Rr =
//   73.1 ohm, and rho = w / 4 the radius of a wire as thick as a strip w wide.
// - Between slots, and from the short to slot 1, the guide carries the wave
//   with beta = 2 pi / lambdaG at each frequency, no loss.
// - The model is ideal: no coupling between slots, a thin wall. At the design
//   frequency the slots are a half guide wavelength apart and the short
//   three quarters beyond slot 1, so the conductances add up to the design's
//   N / N: the match holds by construction.
//
// Frequencies in GHz; the reflection |Gamma| at the input plane, the return
// loss -20 log10 |Gamma| in dB, the VSWR (1 + |Gamma|) / (1 - |Gamma|).
#pragma once

#include "models/slotarray.h"

#include <complex>
#include <optional>
#include <vector>

namespace quindra {

struct MatchPoint {
    double frequency;  // GHz
    double reflection; // |Gamma|, 0 .. 1
    double returnLoss; // dB, at most maxReturnLoss
    double vswr;       // 1 .. maxVswr
};

inline constexpr double maxReturnLoss = 120; // dB: a perfect match shows as this
inline constexpr double maxVswr = 1e6;       // a total reflection shows as this

// A band of frequencies around the design frequency where the VSWR stays at
// or below a limit, GHz.
struct MatchBand {
    double low;
    double high;
};

struct MatchCurve {
    std::vector<MatchPoint> points;
    std::optional<MatchBand> vswr2;  // VSWR <= 2
    std::optional<MatchBand> vswr15; // VSWR <= 1.5
};

// The point of a reflection |Gamma| at `f` GHz: clamped to 0 .. 1, its return
// loss and VSWR capped at maxReturnLoss and maxVswr.
MatchPoint matchPoint(double f, double reflection);

// The Q of the array's slots.
double slotQuality(const SlotArray &array);

// The match of `array` at frequency `f` (above the TE10 cut-off); `slots`
// in place of the array's own when given (the tolerance run's displaced ones).
MatchPoint matchAt(const SlotArray &array, double f);
MatchPoint matchAt(const SlotArray &array, const std::vector<ArraySlot> &slots, double f);

// The reflection Gamma of the slots and the short, seen from the guide just
// below the last slot, in its plane (the plane where matchAt reads |Gamma|),
// with the TE10 wave's own phase: a load for the launcher below.
std::complex<double> arrayReflection(const SlotArray &array, const std::vector<ArraySlot> &slots, double f);

// The range the curve covers by default: from 1.05 times the TE10 cut-off to
// the cut-off of the next mode (TE20 or TE01), GHz.
MatchBand matchRange(const SlotArray &array);

// The points from `from` to `to` every `step` (a product of the count and
// the step, never a running sum), with the bands found within that range.
MatchCurve matchCurve(const SlotArray &array, double from, double to, double step);

// The band around the design frequency where the VSWR stays at or below
// `limit`: the one computation of it, for the batch's figures and for the
// curve alike. Searched out from the design frequency wherever the model
// reaches, above the TE10 cut-off (and up to twice the design frequency),
// also where the guide carries a second mode (the band check says so: the
// model knows the TE10 wave alone). None when the design frequency is above
// the limit already.
std::optional<MatchBand> matchBand(const SlotArray &array, double limit);

// The same band seen within `range`: cut at its ends; none when the design
// frequency lies outside it.
std::optional<MatchBand> matchBand(const SlotArray &array, double limit, const MatchBand &range);

} // namespace quindra
