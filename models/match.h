// The match of a slot array across the band, in theory: the slots as shunt
// admittances on the guide, the short at the closed top end, everything
// carried down to the plane of the last slot, where the launcher feeds.
//
// - Each slot is a shunt admittance that resonates as the slot does
//   (models/slotresonance, a one-term moment-method solution of a thin
//   rectangular slot in a thin wall):
//     y = g_r / (1 + j Q (f / fr - fr / f)),
//   a circle on the admittance chart, normalised to the guide. fr is where
//   the slot as cut resonates (its round ends taken as the rectangle of the
//   same area; square ends as the field solver's mesh has them), g_r its
//   conductance there, Q its quality from the slope of its susceptance.
//   All the array's slots share length, width and the size of their
//   offset: one solution serves them all, each slot's conductance scaled
//   by sin²(pi x / a) for its own offset x (Stevenson's law).
// - With both faces each place along the guide has a slot on either face,
//   side by side on one shunt plane: twice the admittance (no coupling
//   between them). The design's offsets for both faces come from its
//   factor 3.5, so their conductances add up to 2 x 2.09 / 3.5 = 1.19, not
//   1: the physics, beside the design's assumption.
// - The slots couple to each other beyond the TE10 wave: outside through
//   the space over their face, inside through the guide's other modes (the
//   moment method's mutual reactions, models/slotresonance). Each slot's
//   active admittance (Elliott, "An improved design procedure for small
//   arrays of shunt slots", IEEE Trans. AP-31 (1983) 48) is
//     y_n = 2 Kc s_n² / ((Ye + Yi - Kc) + sum over m of Y_nm V_m / V_n),
//   s_n = sin(pi x_n / a), with the slots' voltages V_m / V_n = 1, as the
//   design drives them: in phase, of one size. A full solution of the
//   slots' voltages with the guide gives the same VSWR to a thousandth
//   for 4 to 16 slots. Neighbours up to 16 places away are counted; the
//   reactions are worked out every 1 % of the design frequency and taken
//   between those as straight lines (the outside ones with their phase
//   exp(-j k r) taken out).
// - Between slots, and from the short to slot 1, the guide carries the wave
//   with beta = 2 pi / lambdaG at each frequency, no loss.
// - A thin wall; the displaced slots of a tolerance trial keep the
//   coupling of their places as designed.
//
// Frequencies in GHz; the reflection |Gamma| at the input plane, the return
// loss -20 log10 |Gamma| in dB, the VSWR (1 + |Gamma|) / (1 - |Gamma|).
#pragma once

#include "models/roots.h"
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

// The point of a reflection |Gamma| at `f` GHz: clamped to 0 .. 1 (a
// reflection that is not a finite number, where a model's sums overflow, as
// 1), its return loss and VSWR capped at maxReturnLoss and maxVswr.
MatchPoint matchPoint(double f, double reflection);

// The array's slots as they resonate, one solution for all of them (kept
// for the last few arrays asked for). `solved` is false where the slot
// model finds no resonance in the guide's band: then the slots are taken
// as resonant at the design frequency, with Stevenson's conductance there
// and the Q of the thin dipole that is the slot's dual (Booker): pi Zc /
// (4 x 73.1 ohm), Zc = 120 (ln(l / rho) - 1) ohm, rho = w / 4.
struct ArraySlotResonance {
    double frequency;       // GHz
    double fullConductance; // normalised, over sin²(pi x / a)
    double quality;
    bool solved;
};
ArraySlotResonance arraySlotResonance(const SlotArray &array);

// How the slots' resonance moves with their cut, GHz per mm: of length, of
// width and of the size of the offset, from the moment method's
// resonances of slots cut 0.5 % either way (kept for the last few arrays).
// A slot of the array cut otherwise (ArraySlot's errors, an offset moved)
// resonates at fr + these times its differences: the match and the
// tolerance runs take it so, its conductance at resonance as the array's.
struct SlotSensitivity {
    double perLength;
    double perWidth;
    double perOffset;
};
SlotSensitivity arraySlotSensitivity(const SlotArray &array);

// The Q of the array's slots: arraySlotResonance's.
double slotQuality(const SlotArray &array);

// The match of `array` at frequency `f` (above the TE10 cut-off); `slots`
// in place of the array's own when given (the tolerance run's displaced ones).
MatchPoint matchAt(const SlotArray &array, double f);
MatchPoint matchAt(const SlotArray &array, const std::vector<ArraySlot> &slots, double f);

// The reflection Gamma of the slots and the short, seen from the guide just
// below the last slot, in its plane (the plane where matchAt reads |Gamma|),
// with the TE10 wave's own phase: a load for the launcher below.
std::complex<double> arrayReflection(const SlotArray &array, const std::vector<ArraySlot> &slots, double f);

// Gamma after a shunt admittance y (normalised) is added where the line
// already shows Gamma: (2 Gamma - y (1 + Gamma)) / (2 + y (1 + Gamma)), the
// admittance form y_line = (1 - Gamma) / (1 + Gamma) without its pole at
// Gamma = -1; -1 where the shunt shorts the line.
std::complex<double> withShunt(std::complex<double> gamma, std::complex<double> y);

// How the line drives the slots at `f`, from the same walk down the guide
// as arrayReflection (the short, the slots' active admittances y_n, the
// lossless line between), for an incident wave of 1 at the input plane:
// - each place's slot voltage, y_n V_n / (s_n per face) with V_n the
//   line's voltage at its plane and s_n = sin(pi x_n / a) (Elliott,
//   "Antenna Theory and Design", 1981, ch. 8: y_n = K f_n V_n^s / V_n):
//   the amplitude and phase each slot radiates with. Beside the standing
//   wave of an ideal resonant array it keeps the line's travelling part,
//   the slots' phases off resonance and the coupling that differs at the
//   array's ends;
// - the power the line's two waves carry together, integrated from the
//   short to the input plane, (|a|² + |b|²) = (|V|² + |I|²) / 2 over each
//   stretch between slots, mm: the walls take 2 alpha times that (alpha in
//   Np/mm) of what the slots take, 1 - |Gamma|², to first order.
struct ArrayDrive {
    std::complex<double> reflection;                // Gamma at the input plane, as arrayReflection
    std::vector<std::complex<double>> slotVoltages; // by place, in the order of the slots
    double wavePower = 0;                           // mm
};
ArrayDrive arrayDrive(const SlotArray &array, const std::vector<ArraySlot> &slots, double f);
// The array's own slots at its design frequency.
ArrayDrive arrayDrive(const SlotArray &array);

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

// The search of matchBand on any curve `vswr(f)`: out from `f0` in steps of
// five thousandths of it (a resonant array's VSWR changes over a few
// hundredths: 20 000 seeded designs of every guide, 2 to 24 slots, find the
// same bands as steps of a thousandth) to the first frequency beyond `limit`, then the
// crossing within that last step to the last digit (Brent's method,
// models/roots; halving where the step reaches below the cut-off); above `cutOff` only, upwards no further than twice
// f0 (a band of an octave, which no resonant array reaches). None when f0 itself is beyond the limit.
template <class Vswr> std::optional<MatchBand> bandAround(double f0, double cutOff, double limit, Vswr vswr) {
    const auto within = [&](double f) { return f > cutOff && vswr(f) <= limit; };
    if (!(f0 > cutOff) || !within(f0))
        return std::nullopt;
    const double step = f0 * 5e-3;
    const double top = 2 * f0;
    const auto edge = [&](double direction) {
        double inside = f0;
        for (long k = 1;; ++k) {
            const double f = f0 + direction * static_cast<double>(k) * step;
            if (direction > 0 && f >= top)
                return within(top) ? top : inside;
            if (!within(f)) {
                if (f > cutOff)
                    return crossingBetween([&](double at) { return vswr(at) - limit; }, inside, f, 0.0);
                double outside = f;
                for (int i = 0; i < 50; ++i) {
                    const double middle = (inside + outside) / 2;
                    (within(middle) ? inside : outside) = middle;
                }
                return inside;
            }
            inside = f;
        }
    };
    return MatchBand{edge(-1), edge(+1)};
}

// The same band seen within `range`: cut at its ends; none when the design
// frequency lies outside it.
std::optional<MatchBand> matchBand(const SlotArray &array, double limit, const MatchBand &range);

} // namespace quindra
