// The gain the models give, held against textbook values, an independent
// reckoning of the walls' loss, and the field solver's directivity.
#include "calc/design.h"
#include "calc/guide.h"
#include "models/gain.h"
#include "models/match.h"
#include "models/waves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace quindra {
namespace {

constexpr double pi = std::numbers::pi;

TEST(Directivity, TextbookValues) {
    // A half-wave slot in an infinite wall, one side: twice a half-wave
    // dipole's 4 / Cin(2 pi) = 1.641 (Balanis, "Antenna Theory", sec. 4.6),
    // 3.282, 5.16 dBi.
    const auto halfWave = [](double u) {
        const double c = std::sqrt(1 - u * u);
        return c < 1e-12 ? 0.0 : std::cos(pi / 2 * u) / c;
    };
    EXPECT_NEAR(axialDirectivity(halfWave, 1, SlotFaces::one, 1), 3.2818, 1e-3);
    // Sixteen isotropic sources half a wavelength apart, in phase, all
    // round the axis: D = N exactly (Balanis, "Antenna Theory", ch. 6, the
    // broadside array's directivity for d = lambda / 2).
    const auto line = [](double u) {
        std::complex<double> sum = 0;
        for (int n = 0; n < 16; ++n)
            sum += std::polar(1.0, pi * n * u);
        return std::abs(sum);
    };
    EXPECT_NEAR(axialDirectivity(line, 16, SlotFaces::both, 16), 16, 1e-6);
}

// The TE10 wall loss reckoned from the fields themselves: the power lost in
// the walls, (R_s / 2) times |H tangential|² round the perimeter, over twice
// the power carried (Pozar, sec. 3.3, eqs. 3.88 - 3.95, done numerically).
double attenuationFromTheFields(double fGHz, double amm, double bmm, double sigma) {
    const double a = amm / 1000, b = bmm / 1000, omega = 2 * pi * fGHz * 1e9;
    const double mu = 4e-7 * pi, k = omega / 299792458, beta = std::sqrt(k * k - pi * pi / (a * a));
    const double rs = std::sqrt(omega * mu / (2 * sigma));
    const auto hx = [&](double x) { return beta / (omega * mu) * std::sin(pi * x / a); };
    const auto hz = [&](double x) { return pi / (omega * mu * a) * std::cos(pi * x / a); };
    const int steps = 20000;
    double carried = 0, lost = 0;
    for (int i = 0; i < steps; ++i) {
        const double x = (i + 0.5) * a / steps;
        carried += 0.5 * std::sin(pi * x / a) * hx(x) * b * a / steps;    // (1/2) E_y H_x over the cross-section
        lost += rs / 2 * 2 * (hx(x) * hx(x) + hz(x) * hz(x)) * a / steps; // both broad walls
    }
    lost += rs / 2 * 2 * hz(0) * hz(0) * b; // both narrow walls
    return lost / (2 * carried);
}

TEST(Walls, TheTe10AttenuationOfTheGuide) {
    // WR90 copper at 10 GHz: 0.108 dB/m (tabulated near 0.11 dB/m).
    EXPECT_NEAR(8.686 * te10WallAttenuation(10, 22.86, 10.16, conductivity(WallMetal::copper)), 0.108, 0.002);
    struct Case {
        double f, a, b;
        WallMetal metal;
    };
    for (const Case &c : {Case{10, 22.86, 10.16, WallMetal::copper}, Case{24, 10.668, 4.318, WallMetal::brass},
                          Case{2.4, 86.36, 43.18, WallMetal::aluminium}}) {
        const double sigma = conductivity(c.metal);
        EXPECT_NEAR(te10WallAttenuation(c.f, c.a, c.b, sigma) / attenuationFromTheFields(c.f, c.a, c.b, sigma), 1, 1e-4)
            << c.f;
    }
}

// The share the slots radiate, reckoned on a lossy line: from the short,
// voltage and current carried along exp(gamma z), each slot alone a shunt
// admittance at its place, as it resonates (y = g_r s² / (1 + j Q (f / fr -
// fr / f)), both faces' slots side by side); what the slots take over what
// goes in.
double efficiencyOnALossyLine(const SlotArray &array, WallMetal metal) {
    const double alpha = te10WallAttenuation(array.frequency, array.width, array.height, conductivity(metal)) / 1000;
    const double f = array.frequency;
    const std::complex<double> gamma{alpha, guideWavenumberAt(f, array.width)}; // per mm
    const ArraySlotResonance r = arraySlotResonance(array);
    std::vector<std::pair<double, std::complex<double>>> slots;
    for (const ArraySlot &s : array.slots) {
        const double sine = std::sin(std::numbers::pi * s.offset / array.width);
        slots.emplace_back(s.fromShort, slotsPerPlace(array) * r.fullConductance * sine * sine /
                                            std::complex<double>(1, r.quality * (f / r.frequency - r.frequency / f)));
    }
    std::sort(slots.begin(), slots.end(), [](const auto &p, const auto &q) { return p.first < q.first; });
    std::complex<double> v = 0, i = 1;
    double z = 0, radiated = 0;
    for (const auto &[place, y] : slots) {
        const std::complex<double> c = std::cosh(gamma * (place - z)), s = std::sinh(gamma * (place - z));
        const std::complex<double> nv = c * v + s * i, ni = s * v + c * i;
        v = nv;
        i = ni + y * v;
        radiated += y.real() * std::norm(v) / 2;
        z = place;
    }
    return radiated / (std::real(v * std::conj(i)) / 2);
}

TEST(Walls, TheLinesLossOverTheArray) {
    for (const auto &[in, faces] : {std::pair{DesignInput{8, "10", "22.86", "10.16", "16"}, SlotFaces::one},
                                    std::pair{DesignInput{10, "24", "10.668", "4.318", "8"}, SlotFaces::one},
                                    std::pair{DesignInput{4, "2.4", "86.36", "43.18", "24"}, SlotFaces::one},
                                    std::pair{DesignInput{8, "10", "22.86", "10.16", "16"}, SlotFaces::both}}) {
        SCOPED_TRACE(in.frequency);
        SlotArray array = *slotArray(calculateDesign(in), faces).array;
        array.coupling = SlotCoupling::alone;
        for (const WallMetal metal : wallMetals) {
            const double line = efficiencyOnALossyLine(array, metal), model = wallEfficiency(array, metal);
            // The loss itself, 0.1 - 0.6 %, to a fiftieth of it.
            EXPECT_NEAR((1 - model) / (1 - line), 1, 0.02) << wallMetalKey(metal);
        }
    }
}

TEST(Directivity, ANanometreMovesNothing) {
    // Moving one slot by a nanometre changes the line's drive by as little:
    // no figure may jump (a path taken only for evenly spaced slots would).
    for (const char *slots : {"2", "16", "101"}) {
        SCOPED_TRACE(slots);
        const SlotArray even = *slotArray(calculateDesign({8, "10", "22.86", "10.16", slots}), SlotFaces::one).array;
        SlotArray moved = even;
        moved.slots.back().fromShort += 1e-6;
        EXPECT_NEAR(decibels(arrayDirectivity(even)), decibels(arrayDirectivity(moved)), 1e-6);
    }
}

// openEMS's directivity of the same designs, port-fed, normal mesh, thin walls.
struct SolverDirectivity {
    DesignInput in;
    double dBi;                        // walls of no thickness
    double walls = 0;                  // mm, the guide's standard walls
    std::optional<double> withWalls{}; // dBi, the run with them
};

TEST(Directivity, TheModelsBesideTheFieldSolvers) {
    const SolverDirectivity runs[] = {
        {{8, "10", "22.86", "10.16", "16"}, 18.25, 1.27, 18.44},
        {{8, "10", "22.86", "10.16", "4"}, 12.47, 1.27, 12.64},
        {{10, "24", "10.668", "4.318", "8"}, 15.31, 1.016, 15.12},
        {{10, "21", "10.668", "4.318", "8"}, 15.27},
    };
    for (const SolverDirectivity &run : runs) {
        SCOPED_TRACE(run.in.frequency + " GHz, " + run.in.slots + " slots");
        const Design design = calculateDesign(run.in);
        const ArrayGain g = arrayGain(*slotArray(design, SlotFaces::one).array);
        EXPECT_NEAR(g.directivityDbi, run.dBi, 0.5);
        // With the standard walls (WR90 1.27 mm, WR42 1.016 mm), their outer
        // faces in the cross-section: the solver's runs with walls.
        if (run.withWalls) {
            SlotArray walled = *slotArray(design, SlotFaces::one).array;
            walled.wall = run.walls;
            // WR90 4 slots lies 0.57 dB under the solver; the others within 0.25.
            EXPECT_NEAR(decibels(arrayDirectivity(walled)), *run.withWalls, 0.6);
        }
        // The program's own figure lies 5 dB below: a line of isotropic sources.
        EXPECT_GT(g.directivityDbi - design.result->gain, 4.5);
        for (std::size_t i = 0; i < wallMetals.size(); ++i)
            EXPECT_LT(g.realisedGainDbi[i], g.directivityDbi);
    }
}

} // namespace
} // namespace quindra
