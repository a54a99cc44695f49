// The slot as the moment method solves it: against the textbook's dipoles
// (its dual), Stevenson's conductance, the field solver's runs of single
// slots, and a second, brute-force working of its sums.
#include "calc/cutoff.h"
#include "calc/design.h"
#include "models/match.h"
#include "models/quadrature.h"
#include "models/slotarray.h"
#include "models/slotresonance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

using namespace quindra;

namespace {

using Complex = std::complex<double>;
constexpr double pi = std::numbers::pi;
constexpr double eta0 = 376.730313668; // ohm
constexpr double c0 = 299.792458;      // mm GHz

SlotArray arrayOf(const DesignInput &input, SlotFaces faces = SlotFaces::one) {
    return *slotArray(calculateDesign(input), faces).array;
}

struct Guide {
    const char *name;
    double a, b, f, length, width, offset;
};

// The catalogue designs' slots, as the calculation cuts them.
const Guide designs[] = {
    {"WR90 10 GHz 16 slots", 22.86, 10.16, 10, 14.55, 0.6, 1.969},
    {"WR90 10 GHz 4 slots", 22.86, 10.16, 10, 14.55, 0.6, 4.088},
    {"WR42 24 GHz 8 slots", 10.668, 4.318, 24, 6.06, 0.25, 1.689},
    {"WR42 21 GHz 8 slots", 10.668, 4.318, 21, 6.92, 0.28, 1.181},
    {"WR340 3.13 GHz 8 slots", 86.36, 43.18, 3.13, 46.48, 1.91, 17.838},
};

} // namespace

// Outside, a slot's reactions are those of its dual, the dipole (Booker):
// Z = eta Y / (2 k) for the half-space's 2 M. The half-wave dipoles'
// self and mutual impedances with sinusoidal currents (induced EMF; Kraus,
// "Antennas", table 10-1; Balanis, "Antenna Theory", fig. 8.21).
TEST(SlotModel, OutsideItIsTheDualOfTheTextbooksDipoles) {
    struct Case {
        const char *what;
        double along, across; // wavelengths
        Complex impedance;    // ohm
    } cases[] = {
        {"itself, thin", 0, 1e-5, {73.08, 42.52}},
        {"side by side, half a wavelength", 0, 0.5, {-12.52, -29.91}},
        {"side by side, a wavelength", 0, 1.0, {4.0, 17.7}},
        {"end to end, touching", 0.5, 1e-5, {26.4, 20.2}},
        {"end to end, a wavelength apart", 1.0, 1e-5, {-4.1, -0.7}},
    };
    const double lambda = 30, f = c0 / lambda, k = 2 * pi / lambda;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SlotShape halfWave{lambda / 2, 1e-6, 0};
        const Complex z = eta0 * exteriorMutual(f, halfWave, c.along * lambda, c.across * lambda) / (2.0 * k);
        EXPECT_NEAR(z.real(), c.impedance.real(), 0.25);
        EXPECT_NEAR(z.imag(), c.impedance.imag(), 0.25);
    }
}

// At resonance the slot's conductance is Stevenson's for a half-wave slot
// at that frequency, 2.09 (a / b) (lambdaG / lambda) cos²(pi lambda / (2
// lambdaG)) sin²(pi x / a), within a few per cent (the moment method's
// slot is a little shorter than half a wavelength, and has a width).
TEST(SlotModel, ResonatesWithStevensonsConductance) {
    for (const Guide &g : designs) {
        SCOPED_TRACE(g.name);
        const auto r = slotResonance(g.a, g.b, g.f, {g.length, g.width, g.offset});
        ASSERT_TRUE(r);
        const double lambda = c0 / r->frequency, lambdaG = lambda / std::sqrt(1 - std::pow(lambda / (2 * g.a), 2));
        const double stevenson = 2.09 * (g.a / g.b) * (lambdaG / lambda) *
                                 std::pow(std::cos(pi * lambda / (2 * lambdaG)), 2) *
                                 std::pow(std::sin(pi * g.offset / g.a), 2);
        EXPECT_NEAR(r->conductance / stevenson, 1, 0.04);
        EXPECT_NEAR(r->fullConductance * std::pow(std::sin(pi * g.offset / g.a), 2), r->conductance, 1e-12);
        // The susceptance is zero there, the conductance as said.
        const Complex y = slotAdmittance(g.a, g.b, r->frequency, {g.length, g.width, g.offset});
        EXPECT_NEAR(y.real(), r->conductance, 1e-6 * r->conductance);
        EXPECT_NEAR(y.imag(), 0, 1e-6 * r->conductance);
        // Below resonance the susceptance is positive, above negative: a
        // circle on the admittance chart, with the Q given (to 8 % of the
        // conductance 1 % away: the circle keeps its conductance, while the
        // slot's coupling and radiation move with the frequency).
        for (const double away : {0.99, 1.01}) {
            const double f = r->frequency * away;
            const Complex ya = slotAdmittance(g.a, g.b, f, {g.length, g.width, g.offset});
            const Complex circle = r->conductance / Complex(1, r->quality * (f / r->frequency - r->frequency / f));
            EXPECT_EQ(ya.imag() > 0, away < 1);
            EXPECT_NEAR(std::abs(ya - circle), 0, 0.08 * r->conductance);
        }
    }
}

// A slot cut to the length the model says resonates, resonates there; the
// length grows with the offset, from some 0.465 wavelengths near the
// centre line.
TEST(SlotModel, ResonantLengthGrowsWithTheOffset) {
    const Guide &g = designs[0];
    const double lambda = c0 / g.f;
    double last = 0;
    for (const double offset : {0.5, 1.0, 2.0, 4.0, 6.0}) {
        SCOPED_TRACE(offset);
        const auto length = resonantLength(g.a, g.b, g.f, g.width, offset);
        ASSERT_TRUE(length);
        EXPECT_GT(*length, last);
        last = *length;
        EXPECT_GT(*length / lambda, 0.46);
        EXPECT_LT(*length / lambda, 0.49);
        const auto r = slotResonance(g.a, g.b, g.f * 1.02, {*length, g.width, offset});
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->frequency, g.f, 1e-6 * g.f);
    }
}

// The field solver (openEMS, the normal mesh: 20 cells a wavelength, 16
// along the slot) of one slot of the WR90 design in a guide fed by a TE10
// port below it, the short 3 lambdaG / 4 above: |S11| from 9 to 11 GHz
// fitted with the slot's circle beside the short's stub (rms 0.003 and
// 0.007 of |S11|).
TEST(SlotModel, MeetsTheFieldSolversSingleSlots) {
    struct Run {
        double offset;          // mm
        double frequency, g, q; // the fit's resonance
    } runs[] = {{1.969, 9.6779, 0.0700, 10.71}, {4.088, 9.8127, 0.2627, 10.59}};
    for (const Run &run : runs) {
        SCOPED_TRACE(run.offset);
        // The solver's slot has square ends.
        const auto r = slotResonance(22.86, 10.16, 10, {14.55, 0.6, run.offset});
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->frequency / run.frequency, 1, 0.0075);
        EXPECT_NEAR(r->conductance / run.g, 1, 0.1);
        EXPECT_NEAR(r->quality / run.q, 1, 0.1);
    }
}

// The guide's modes between two slots apart on one wall, summed again by
// brute force: the correlation along the slots as a double integral by
// Gauss's points, not in closed form, over the same modes.
TEST(SlotModel, CouplingInsideTheGuideAsABruteForceSumGivesIt) {
    const double a = 10.668, b = 4.318, f = 24, length = 6.06, w = 0.25, d = 1.689, spacing = 7.712;
    const double k = 2 * pi * f / c0, L = length / 2, p = pi / length;
    const double x1 = a / 2 + d, x2 = a / 2 - d;
    Complex sum = 0;
    for (int m = 0; m < 120; ++m)
        for (int n = 0; n < 60; ++n) {
            if ((m == 1 && n == 0) || (m == 0 && n == 0))
                continue;
            const double g2 = std::pow(m * pi / a, 2) + std::pow(n * pi / b, 2) - k * k;
            const Complex gamma = g2 > 0 ? Complex(std::sqrt(g2), 0) : Complex(0, std::sqrt(-g2));
            if (gamma.real() * (spacing - length) > 40)
                continue;
            const auto sinc = [](double t) { return t == 0 ? 1 : std::sin(t) / t; };
            const double cm =
                std::cos(m * pi * x1 / a) * std::cos(m * pi * x2 / a) * std::pow(sinc(m * pi * w / (2 * a)), 2);
            Complex integral = 0;
            gaussPanels(-L, L, 8, [&](double z, double wz) {
                gaussPanels(spacing - L, spacing + L, 8, [&](double zp, double wzp) {
                    const double i1 = std::cos(p * z), i2 = std::cos(p * (zp - spacing));
                    const double d1 = -p * std::sin(p * z), d2 = -p * std::sin(p * (zp - spacing));
                    integral += wz * wzp * (k * k * i1 * i2 - d1 * d2) * std::exp(-gamma * (zp - z));
                });
            });
            sum += (m ? 2.0 : 1.0) * (n ? 2.0 : 1.0) / (a * b) * cm * integral / (2.0 * gamma);
        }
    const Complex model = interiorMutual(a, b, f, {length, w, d}, spacing, x1, x2, false);
    EXPECT_NEAR(model.real(), (Complex(0, 1) * sum).real(), 1e-9);
    EXPECT_NEAR(model.imag(), (Complex(0, 1) * sum).imag(), 1e-5 * std::abs(sum));
}

// The match takes each slot's active admittance with its neighbours'
// voltages equal to its own. Solving the slots' voltages with the guide
// instead (the TE10 wave between every two slots and the short's image,
// each slot's reaction alone as the match takes it, the mutual ones of the
// moment method) gives the same VSWR: the claim of the match's model.
TEST(SlotModel, ActiveAdmittancesAsAFullSolutionOfTheSlotsGives) {
    for (const char *slots : {"4", "16"})
        for (const double away : {1.0, 1.005}) {
            SCOPED_TRACE(std::string(slots) + " slots at " + std::to_string(away));
            SlotArray array = arrayOf({8, "10", "22.86", "10.16", slots});
            array.ends = SlotEnds::square;
            const double f = array.frequency * away, a = array.width, b = array.height;
            const SlotShape slot = modelledSlot(array);
            const ArraySlotResonance r = arraySlotResonance(array);
            const double beta = std::sqrt(std::pow(2 * pi * f / c0, 2) - std::pow(pi / a, 2));
            const double L = slot.length / 2, pL = pi / slot.length;
            const double cz = 2 * pL * std::cos(beta * L) / (pL * pL - beta * beta);
            const double t = pi * slot.width / (2 * a);
            const double full = std::pow(pi * std::sin(t) / t * cz, 2) / (beta * a * a * a * b);
            const int n = static_cast<int>(array.slots.size());
            std::vector<Complex> matrix(static_cast<std::size_t>(n * n)), drive(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) {
                const ArraySlot &si = array.slots[static_cast<std::size_t>(i)];
                const double ci = std::sin(pi * si.offset / a);
                drive[static_cast<std::size_t>(i)] = ci * 2.0 * Complex(0, 1) * std::sin(beta * si.fromShort);
                for (int j = 0; j < n; ++j) {
                    const ArraySlot &sj = array.slots[static_cast<std::size_t>(j)];
                    const double cj = std::sin(pi * sj.offset / a);
                    Complex y = -full * ci * cj * std::polar(1.0, -beta * (si.fromShort + sj.fromShort));
                    if (i == j) {
                        y += full * ci * ci +
                             2 * full * Complex(1, r.quality * (f / r.frequency - r.frequency / f)) / r.fullConductance;
                    } else {
                        const double along = sj.fromShort - si.fromShort;
                        y += full * ci * cj * std::polar(1.0, -beta * std::abs(along)) +
                             exteriorMutual(f, slot, along, std::abs(si.offset - sj.offset)) +
                             interiorMutual(a, b, f, slot, along, a / 2 + si.offset, a / 2 + sj.offset, false);
                    }
                    matrix[static_cast<std::size_t>(i * n + j)] = y;
                }
            }
            // Gauss's elimination with the largest pivot.
            std::vector<Complex> v = drive;
            for (int c = 0; c < n; ++c) {
                int pivot = c;
                for (int row = c + 1; row < n; ++row)
                    if (std::abs(matrix[static_cast<std::size_t>(row * n + c)]) >
                        std::abs(matrix[static_cast<std::size_t>(pivot * n + c)]))
                        pivot = row;
                for (int col = 0; col < n; ++col)
                    std::swap(matrix[static_cast<std::size_t>(c * n + col)],
                              matrix[static_cast<std::size_t>(pivot * n + col)]);
                std::swap(v[static_cast<std::size_t>(c)], v[static_cast<std::size_t>(pivot)]);
                for (int row = c + 1; row < n; ++row) {
                    const Complex factor =
                        matrix[static_cast<std::size_t>(row * n + c)] / matrix[static_cast<std::size_t>(c * n + c)];
                    for (int col = c; col < n; ++col)
                        matrix[static_cast<std::size_t>(row * n + col)] -=
                            factor * matrix[static_cast<std::size_t>(c * n + col)];
                    v[static_cast<std::size_t>(row)] -= factor * v[static_cast<std::size_t>(c)];
                }
            }
            for (int row = n - 1; row >= 0; --row) {
                Complex s = v[static_cast<std::size_t>(row)];
                for (int col = row + 1; col < n; ++col)
                    s -= matrix[static_cast<std::size_t>(row * n + col)] * v[static_cast<std::size_t>(col)];
                v[static_cast<std::size_t>(row)] = s / matrix[static_cast<std::size_t>(row * n + row)];
            }
            Complex scattered = 0;
            for (int i = 0; i < n; ++i)
                scattered += drive[static_cast<std::size_t>(i)] * v[static_cast<std::size_t>(i)];
            const double reflection = std::abs(-1.0 - full * scattered);
            const double vswr = (1 + reflection) / (1 - reflection);
            EXPECT_NEAR(matchAt(array, f).vswr, vswr, 0.01);
            // And the coupling is no rounding: without it the VSWR is
            // another.
            array.coupling = SlotCoupling::alone;
            EXPECT_GT(std::abs(matchAt(array, f).vswr - vswr), 0.02);
        }
}
