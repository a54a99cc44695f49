#include "models/launcher.h"

#include "models/waves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quindra {

namespace {

using Complex = std::complex<double>;

constexpr double pi = std::numbers::pi;
constexpr double freeSpaceImpedance = 376.730313668; // ohm, eta0 = mu0 c
constexpr double evanescentCut = 15;                 // the mode sum ends where exp(-gamma r) < exp(-15)

// sin(x) / x, 1 at 0.
double sinc(double x) { return std::abs(x) < 1e-8 ? 1 - x * x / 6 : std::sin(x) / x; }

// The integral over 0 .. l of sin(k l - p y) dy, mm:
// (cos(k l - p l) - cos(k l)) / p = l sin(k l - p l / 2) sinc(p l / 2).
double shiftedSineIntegral(double k, double p, double l) { return l * std::sin(k * l - p * l / 2) * sinc(p * l / 2); }

// Fn / I0 = integral over the probe of sin(k (l - y)) cos(q y) dy / sin(k l),
// mm: the product of sine and cosine as half the sum of two sines.
double currentMoment(double k, double q, double l) {
    return (shiftedSineIntegral(k, k - q, l) + shiftedSineIntegral(k, k + q, l)) / (2 * std::sin(k * l));
}

// Z_TE = eta0 k / beta, ohm: the TE10 wave impedance (Pozar, sec. 3.3).
double waveImpedance(double f, double a) { return freeSpaceImpedance * wavenumberAt(f) / guideWavenumberAt(f, a); }

} // namespace

std::optional<LauncherGeometry> launcherGeometry(const FieldModel &model) {
    if (model.feed != FieldFeed::probe || !model.probe)
        return std::nullopt;
    LauncherGeometry g;
    g.width = model.width;
    g.height = model.height;
    g.probeFromShort = model.probe->fromShort;
    g.probeLength = model.probe->length;
    g.probeDiameter = model.probe->diameter;
    g.guideLength = model.guideLength;
    for (const FieldScrew &s : model.screws)
        g.screws.push_back({s.fromShort, s.diameter, s.depth});
    return g;
}

std::optional<LauncherGeometry> launcherGeometry(const Design &design) {
    const FieldModelOutcome outcome = fieldModel(design, FieldModelOptions{.feed = FieldFeed::probe});
    if (!outcome.model)
        return std::nullopt;
    return launcherGeometry(*outcome.model);
}

double probeCurrentIntegral(double length, double f) {
    const double k = wavenumberAt(f);
    return std::tan(k * length / 2) / k;
}

double probeModeResistance(double width, double height, double length, double f) {
    const double f0 = probeCurrentIntegral(length, f);
    return waveImpedance(f, width) * f0 * f0 / (width * height);
}

namespace {

// The TE10 wave's own share of the reactance read where the evanescent modes
// are, a radius r along the guide from the axis: R10 exp(-j beta r), of
// which the line keeps R10, leaves -R10 sin(beta r), ohm. Read at the axis
// it would leave the rest of the sum with the kink of exp(-gamma |z|) that
// the sum of all modes (a log and a smooth part about the axis) has not.
double waveOnSurface(double width, double height, double length, double r, double f) {
    return -probeModeResistance(width, height, length, f) * std::sin(guideWavenumberAt(f, width) * r);
}

} // namespace

double probeReactance(double width, double height, double length, double diameter, double f) {
    const double k = wavenumberAt(f);
    const double r = diameter / 2;
    const double a = width, b = height;
    double sum = 0; // ohm
    // The modes with gamma r under the cut: those inside the quarter circle
    // sqrt(p² + q²) r < cut, and a few beyond it while k matters.
    for (int n = 0; n * pi / b * r < evanescentCut; ++n) {
        const double q = n * pi / b;
        const double moment = currentMoment(k, q, length);
        const double weight = (n == 0 ? 1.0 : 2.0) * (k * k - q * q) * moment * moment / k;
        double row = 0;
        for (int m = n == 0 ? 3 : 1;; m += 2) {
            const double p = m * pi / a;
            const double gamma2 = p * p + q * q - k * k;
            // A second propagating mode is outside the model: skipped.
            if (!(gamma2 > 0))
                continue;
            const double gamma = std::sqrt(gamma2);
            if (gamma * r >= evanescentCut)
                break;
            row += std::exp(-gamma * r) / gamma;
        }
        sum += weight * row;
    }
    return freeSpaceImpedance * sum / (a * b) + waveOnSurface(width, height, length, r, f);
}

Complex screwAdmittance(double width, double height, const LauncherScrew &screw, double f) {
    if (!(screw.depth > 0))
        return 0;
    const double r10 = probeModeResistance(width, height, screw.depth, f);
    const double x = probeReactance(width, height, screw.depth, screw.diameter, f);
    return Complex(0, -2 * r10 / x);
}

Complex probeImpedanceOnLoad(const LauncherGeometry &g, Complex loadReflection, double f) {
    const double beta = guideWavenumberAt(f, g.width);
    const double below = g.guideLength - g.probeFromShort; // mm to the bottom short
    const Complex up = (1.0 - loadReflection) / (1.0 + loadReflection);
    const Complex down(0, -1 / std::tan(beta * below));
    const double r10 = probeModeResistance(g.width, g.height, g.probeLength, f);
    const double x = probeReactance(g.width, g.height, g.probeLength, g.probeDiameter, f);
    return 2 * r10 / (up + down) + Complex(0, x);
}

Complex reflectionAtProbe(const SlotArray &array, const LauncherGeometry &g, double f) {
    const double beta = guideWavenumberAt(f, g.width);
    double at = 0;
    for (const ArraySlot &slot : array.slots)
        at = std::max(at, slot.fromShort);
    Complex gamma = arrayReflection(array, array.slots, f);
    std::vector<LauncherScrew> screws;
    for (const LauncherScrew &s : g.screws)
        if (s.fromShort > at && s.fromShort < g.probeFromShort)
            screws.push_back(s);
    std::sort(screws.begin(), screws.end(), [](const auto &x, const auto &y) { return x.fromShort < y.fromShort; });
    // Down the guide: Gamma turns by exp(-2 j beta d) over d.
    for (const LauncherScrew &s : screws) {
        gamma *= std::polar(1.0, -2 * beta * (s.fromShort - at));
        at = s.fromShort;
        gamma = withShunt(gamma, screwAdmittance(g.width, g.height, s, f));
    }
    return gamma * std::polar(1.0, -2 * beta * (g.probeFromShort - at));
}

Complex probeImpedance(const SlotArray &array, const LauncherGeometry &g, double f) {
    return probeImpedanceOnLoad(g, reflectionAtProbe(array, g, f), f);
}

Complex connectorReflection(const SlotArray &array, const LauncherGeometry &g, double f) {
    const Complex z = probeImpedance(array, g, f);
    return (z - connectorImpedance) / (z + connectorImpedance);
}

MatchPoint connectorMatchAt(const SlotArray &array, const LauncherGeometry &g, double f) {
    return matchPoint(f, std::abs(connectorReflection(array, g, f)));
}

MatchCurve connectorMatchCurve(const SlotArray &array, const LauncherGeometry &g, double from, double to, double step) {
    MatchCurve curve;
    for (long k = 0;; ++k) {
        const double f = from + static_cast<double>(k) * step;
        if (f > to + step * 1e-6)
            break;
        curve.points.push_back(connectorMatchAt(array, g, f));
    }
    const double f0 = array.frequency;
    const auto vswr = [&](double f) { return connectorMatchAt(array, g, f).vswr; };
    const auto within = [&](double limit) -> std::optional<MatchBand> {
        if (!(f0 >= from && f0 <= to))
            return std::nullopt;
        const auto band = bandAround(f0, modeCutOff(1, 0, array.width, array.height), limit, vswr);
        if (!band)
            return std::nullopt;
        return MatchBand{std::max(band->low, from), std::min(band->high, to)};
    };
    curve.vswr2 = within(2);
    curve.vswr15 = within(1.5);
    return curve;
}

ConnectorMatch connectorMatch(const SlotArray &array, const LauncherGeometry &g, double from, double to) {
    const auto reflection = [&](double f) { return std::abs(connectorReflection(array, g, f)); };
    constexpr int samples = 1000;
    const double step = (to - from) / samples;
    double best = from;
    for (int i = 0; i <= samples; ++i) {
        const double f = from + i * step;
        if (reflection(f) < reflection(best))
            best = f;
    }
    // Golden section within a step either side of the least sample.
    double low = std::max(from, best - step), high = std::min(to, best + step);
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    while (high - low > 1e-6) {
        const double x1 = high - ratio * (high - low), x2 = low + ratio * (high - low);
        if (reflection(x1) < reflection(x2))
            high = x2;
        else
            low = x1;
    }
    return {connectorMatchAt(array, g, array.frequency), connectorMatchAt(array, g, (low + high) / 2)};
}

} // namespace quindra
