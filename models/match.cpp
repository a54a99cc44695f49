#include "models/match.h"

#include "calc/cutoff.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace quindra {

namespace {

using Complex = std::complex<double>;

constexpr double dipoleRadiationResistance = 73.1; // ohm, the half-wave dipole's
constexpr double freeSpaceLineImpedance = 120;     // ohm, in Zc = 120 (ln(l / rho) - 1)

// Gamma after a shunt admittance y is added where the line already shows
// Gamma: (2 Gamma - y (1 + Gamma)) / (2 + y (1 + Gamma)), the admittance
// form y_line = (1 - Gamma) / (1 + Gamma) without its pole at Gamma = -1.
Complex addShunt(Complex gamma, Complex y) {
    const Complex denominator = 2.0 + y * (1.0 + gamma);
    if (std::abs(denominator) < 1e-300)
        return -1;
    return (2.0 * gamma - y * (1.0 + gamma)) / denominator;
}

} // namespace

MatchPoint matchPoint(double f, double reflection) {
    const double r = std::clamp(reflection, 0.0, 1.0);
    const double returnLoss = r > 0 ? std::min(-20 * std::log10(r), maxReturnLoss) : maxReturnLoss;
    const double vswr = r < 1 ? std::min((1 + r) / (1 - r), maxVswr) : maxVswr;
    return {f, r, returnLoss, vswr};
}

double slotQuality(const SlotArray &array) {
    const double rho = array.slotWidth / 4;
    const double zc = freeSpaceLineImpedance * (std::log(array.slotLength / rho) - 1);
    return std::numbers::pi * zc / (4 * dipoleRadiationResistance);
}

MatchPoint matchAt(const SlotArray &array, double f) { return matchAt(array, array.slots, f); }

MatchPoint matchAt(const SlotArray &array, const std::vector<ArraySlot> &slots, double f) {
    const double reflection = std::abs(arrayReflection(array, slots, f));
    return matchPoint(f, std::isfinite(reflection) ? reflection : 1);
}

Complex arrayReflection(const SlotArray &array, const std::vector<ArraySlot> &slots, double f) {
    const double beta = guideWavenumber(f, array.width);
    const double q = slotQuality(array);
    const double detuning = f / array.frequency - array.frequency / f;
    const double atFrequency = slotConductanceAtFrequency(array, f);
    const double a = array.width;
    // The short at the top end, then down the guide slot by slot: Gamma
    // turns by exp(-2 j beta d) over d.
    Complex gamma = -1;
    double at = 0;
    for (const ArraySlot &slot : slots) {
        gamma *= std::polar(1.0, -2 * beta * (slot.fromShort - at));
        at = slot.fromShort;
        const double coupling = slotOffsetCoupling(slot.offset, a, std::numbers::pi);
        const double g = atFrequency * coupling * coupling;
        gamma = addShunt(gamma, Complex(g, g * q * detuning));
    }
    return gamma;
}

MatchBand matchRange(const SlotArray &array) {
    const double nextMode = std::min(te20CutOff(array.width), te01CutOff(array.height));
    return {1.05 * te10CutOff(array.width), nextMode};
}

std::optional<MatchBand> matchBand(const SlotArray &array, double limit) {
    const double f0 = array.frequency;
    const double cutOff = te10CutOff(array.width);
    // At or below the cut-off the guide carries nothing: no band there.
    const auto within = [&](double f) { return f > cutOff && matchAt(array, f).vswr <= limit; };
    if (!(f0 > cutOff) || !within(f0))
        return std::nullopt;
    // Out from the design frequency in steps of a thousandth of it to the
    // first frequency beyond the limit, then halve the last step fifty times.
    // Upwards the search ends at twice the design frequency (a band of an
    // octave, which no resonant array reaches).
    const double step = f0 * 1e-3;
    const double top = 2 * f0;
    const auto edge = [&](double direction) {
        double inside = f0;
        for (long k = 1;; ++k) {
            const double f = f0 + direction * static_cast<double>(k) * step;
            if (direction > 0 && f >= top)
                return within(top) ? top : inside;
            if (!within(f)) {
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

std::optional<MatchBand> matchBand(const SlotArray &array, double limit, const MatchBand &range) {
    const double f0 = array.frequency;
    if (!(f0 >= range.low && f0 <= range.high))
        return std::nullopt;
    const auto band = matchBand(array, limit);
    if (!band)
        return std::nullopt;
    return MatchBand{std::max(band->low, range.low), std::min(band->high, range.high)};
}

MatchCurve matchCurve(const SlotArray &array, double from, double to, double step) {
    MatchCurve curve;
    for (long k = 0;; ++k) {
        const double f = from + static_cast<double>(k) * step;
        if (f > to + step * 1e-6)
            break;
        curve.points.push_back(matchAt(array, f));
    }
    const MatchBand range{from, to};
    curve.vswr2 = matchBand(array, 2, range);
    curve.vswr15 = matchBand(array, 1.5, range);
    return curve;
}

} // namespace quindra
