#include "models/gain.h"
#include "models/waves.h"

#include "models/match.h"
#include "models/quadrature.h"
#include "models/radiation.h"

#include <algorithm>
#include <array>
#include <complex>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace quindra {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double mu0 = 4e-7 * pi;      // H/m
constexpr double eta0 = 376.730313668; // ohm, the impedance of free space

} // namespace

double conductivity(WallMetal metal) {
    switch (metal) {
    case WallMetal::copper: return 5.813e7;
    case WallMetal::brass: return 2.564e7;
    case WallMetal::aluminium: break;
    }
    return 3.816e7;
}

std::string_view wallMetalKey(WallMetal metal) {
    switch (metal) {
    case WallMetal::copper: return "copper";
    case WallMetal::brass: return "brass";
    case WallMetal::aluminium: break;
    }
    return "aluminium";
}

double decibels(double ratio) { return 10 * std::log10(ratio); }

double axialDirectivity(const std::function<double(double u)> &field, double peak, SlotFaces faces, double lobes) {
    double power = 0;
    gaussPanels(-1, 1, std::max(64, static_cast<int>(std::ceil(8 * lobes))), [&](double u, double w) {
        const double e = field(u);
        power += w * e * e;
    });
    const double halfSpaces = faces == SlotFaces::one ? 4 : 2;
    return halfSpaces * peak * peak / power;
}

namespace {

// The slots of one side of the centre line: their places along the guide
// and their excitations (the line's drive), summed with their phases
// towards u = sin theta (theta from the face's normal towards the top end).
struct SlotGroup {
    std::vector<double> places; // mm from the short
    std::vector<std::complex<double>> excitations;

    std::complex<double> at(double k0, double u) const {
        std::complex<double> sum = 0;
        for (std::size_t i = 0; i < places.size(); ++i)
            sum += excitations[i] * std::polar(1.0, -k0 * places[i] * u);
        return sum;
    }
};

} // namespace

double arrayDirectivity(const SlotArray &array) {
    const double k0 = wavenumberAt(array.frequency);
    const double halfLength = k0 * array.slotLength / 2;
    // The slots by side: right of the centre line (0) and left (1).
    const PatternField field(array);
    std::array<SlotGroup, 2> groups;
    double span = 0;
    for (std::size_t i = 0; i < array.slots.size(); ++i) {
        const ArraySlot &slot = array.slots[i];
        SlotGroup &group = groups[slot.offset >= 0 ? 0 : 1];
        group.places.push_back(slot.fromShort);
        group.excitations.push_back(field.excitations()[i]);
        span = std::max(span, slot.fromShort);
    }
    const auto element = [&](double u) {
        const double c = std::sqrt(std::max(0.0, 1 - u * u));
        return c < 1e-12 ? 0.0 : std::abs(std::cos(halfLength * u) - std::cos(halfLength)) / c;
    };
    // Along the guide: M_pq = int F(u)² A_p(u) conj(A_q(u)) du, by
    // Gauss-Legendre panels fitted to the lobes, one for every pi of the
    // phase the farthest slot and the slot's own length swing through.
    const double lobes = (k0 * span + k0 * array.slotLength) / pi + static_cast<double>(array.slots.size());
    std::array<std::array<std::complex<double>, 2>, 2> along{};
    gaussPanels(-1, 1, std::max(64, static_cast<int>(std::ceil(8 * lobes))), [&](double u, double w) {
        const double weight = w * element(u) * element(u);
        const std::array<std::complex<double>, 2> a{groups[0].at(k0, u), groups[1].at(k0, u)};
        for (std::size_t x = 0; x < 2; ++x)
            for (std::size_t y = 0; y < 2; ++y)
                along[x][y] += weight * a[x] * std::conj(a[y]);
    });
    // Across it: N_pq = int g_p(phi) conj(g_q(phi)) dphi, every degree (the
    // field is periodic: the sum is the integral to far below a thousandth).
    const TransverseField across(array, field.excitations());
    const double peakAngle = field.inPhase() ? 0 : axisFigures(array).peakAngle;
    const double u0 = std::sin(peakAngle * pi / 180);
    const std::array<std::complex<double>, 2> a0{groups[0].at(k0, u0), groups[1].at(k0, u0)};
    std::array<std::array<std::complex<double>, 2>, 2> round{};
    double peak = 0;
    for (int degree = -180; degree < 180; ++degree) {
        const std::array<std::complex<double>, 2> g = across.groups(degree);
        for (std::size_t x = 0; x < 2; ++x)
            for (std::size_t y = 0; y < 2; ++y)
                round[x][y] += g[x] * std::conj(g[y]) * (pi / 180);
        peak = std::max(peak, std::norm(a0[0] * g[0] + a0[1] * g[1]));
    }
    std::complex<double> power = 0;
    for (std::size_t x = 0; x < 2; ++x)
        for (std::size_t y = 0; y < 2; ++y)
            power += along[x][y] * round[x][y];
    return 4 * pi * element(u0) * element(u0) * peak / power.real();
}

double te10WallAttenuation(double f, double a, double b, double sigma) {
    const double omega = 2 * pi * f * 1e9;
    const double am = a / 1000, bm = b / 1000;
    const double k = omega / (lightSpeed * 1e6); // lightSpeed in m/s
    const double beta = std::sqrt(k * k - (pi / am) * (pi / am));
    const double surfaceResistance = std::sqrt(omega * mu0 / (2 * sigma));
    return surfaceResistance * (2 * bm * pi * pi + am * am * am * k * k) / (am * am * am * bm * beta * k * eta0);
}

double wallEfficiency(const SlotArray &array, WallMetal metal) {
    // The walls take 2 alpha (P+ + P-) a millimetre, to first order in the
    // loss; the slots take what enters, 1 - |Gamma|², for a wave of 1.
    const ArrayDrive drive = arrayDrive(array);
    const double taken = 1 - std::norm(drive.reflection);
    if (!(taken > 0))
        return 0;
    const double alpha =
        te10WallAttenuation(array.frequency, array.width, array.height, conductivity(metal)) / 1000; // Np/mm
    return 1 / (1 + 2 * alpha * drive.wavePower / taken);
}

ArrayGain arrayGain(const SlotArray &array) {
    ArrayGain g;
    const double directivity = arrayDirectivity(array);
    g.directivityDbi = decibels(directivity);
    const double reflection = matchAt(array, array.frequency).reflection;
    g.mismatchFactor = 1 - reflection * reflection;
    for (std::size_t i = 0; i < wallMetals.size(); ++i) {
        g.wallEfficiency[i] = wallEfficiency(array, wallMetals[i]);
        g.realisedGainDbi[i] = decibels(directivity * g.wallEfficiency[i] * g.mismatchFactor);
    }
    return g;
}

} // namespace quindra
