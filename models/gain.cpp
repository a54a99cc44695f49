#include "models/gain.h"

#include "models/match.h"
#include "models/radiation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quindra {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double lightSpeed = 299792458;  // m/s
constexpr double mu0 = 4e-7 * pi;         // H/m
constexpr double eta0 = 376.730313668;    // ohm, the impedance of free space

// Gauss-Legendre, 8 points on -1 .. 1 (Abramowitz and Stegun, table 25.4).
constexpr std::array<double, 4> gaussNodes = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                              0.9602898564975363};
constexpr std::array<double, 4> gaussWeights = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                                0.1012285362903763};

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
    const int panels = std::max(64, static_cast<int>(std::ceil(8 * lobes)));
    const double width = 2.0 / panels;
    double power = 0;
    for (int p = 0; p < panels; ++p) {
        const double middle = -1 + (p + 0.5) * width;
        for (std::size_t i = 0; i < gaussNodes.size(); ++i)
            for (const double side : {-1.0, 1.0}) {
                const double e = field(middle + side * gaussNodes[i] * width / 2);
                power += gaussWeights[i] * e * e * width / 2;
            }
    }
    const double halfSpaces = faces == SlotFaces::one ? 4 : 2;
    return halfSpaces * peak * peak / power;
}

double arrayDirectivity(const SlotArray &array) {
    const PatternField field(array);
    const auto at = [&](double u) { return field(PatternPlane::axis, std::asin(std::clamp(u, -1.0, 1.0)) * 180 / pi); };
    const double peakAngle = field.inPhase() ? 0 : axisFigures(array).peakAngle;
    double span = 0;
    for (const ArraySlot &slot : array.slots)
        span = std::max(span, slot.fromShort);
    const double k0 = freeSpaceWavenumber(array.frequency);
    // The phase k0 z u of the farthest slot and the slot's own k0 l u / 2
    // swing over u from -1 to 1: one lobe for every pi.
    const double lobes = (k0 * span + k0 * array.slotLength) / pi + static_cast<double>(array.slots.size());
    return axialDirectivity(at, field(PatternPlane::axis, peakAngle), array.faces, lobes);
}

double te10WallAttenuation(double f, double a, double b, double sigma) {
    const double omega = 2 * pi * f * 1e9;
    const double am = a / 1000, bm = b / 1000;
    const double k = omega / lightSpeed;
    const double beta = std::sqrt(k * k - (pi / am) * (pi / am));
    const double surfaceResistance = std::sqrt(omega * mu0 / (2 * sigma));
    return surfaceResistance * (2 * bm * pi * pi + am * am * am * k * k) / (am * am * am * bm * beta * k * eta0);
}

double wallEfficiency(const SlotArray &array, WallMetal metal) {
    double length = 0, conductance = 0;
    for (const ArraySlot &slot : array.slots) {
        length = std::max(length, slot.fromShort);
        conductance += slotConductance(array, array.frequency, slot.offset);
    }
    const double alpha = te10WallAttenuation(array.frequency, array.width, array.height, conductivity(metal));
    return 1 / (1 + alpha * (length / 1000) / conductance);
}

GainFigures gainFigures(const SlotArray &array, WallMetal metal) {
    GainFigures g;
    const double directivity = arrayDirectivity(array);
    g.directivityDbi = decibels(directivity);
    g.wallEfficiency = wallEfficiency(array, metal);
    const double reflection = matchAt(array, array.frequency).reflection;
    g.mismatchFactor = 1 - reflection * reflection;
    g.realisedGainDbi = decibels(directivity * g.wallEfficiency * g.mismatchFactor);
    return g;
}

} // namespace quindra
