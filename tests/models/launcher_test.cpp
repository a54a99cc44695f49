// The coaxial launcher: the probe's impedance in its guide and the match at
// the 50 ohm connector.
#include "models/launcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

namespace quindra {
namespace {

using Complex = std::complex<double>;
constexpr double pi = std::numbers::pi;
constexpr double eta0 = 376.730313668; // ohm
constexpr double c = 299.792458;       // mm GHz, the speed of light the models take

// Simpson's rule over [from, to] with `intervals` (even) intervals.
template <class F> double simpson(F f, double from, double to, int intervals) {
    const double h = (to - from) / intervals;
    double sum = f(from) + f(to);
    for (int i = 1; i < intervals; ++i)
        sum += (i % 2 ? 4 : 2) * f(from + i * h);
    return sum * h / 3;
}

// The TE10 guide wavelength, mm.
double lambdaG(double f, double a) {
    const double l0 = c / f;
    return l0 / std::sqrt(1 - (l0 / (2 * a)) * (l0 / (2 * a)));
}

// A probe alone in a guide, `below` mm above the bottom short (the top end
// far away: the load above is given as a reflection).
LauncherGeometry probeIn(double a, double b, double length, double diameter, double below) {
    LauncherGeometry g;
    g.width = a;
    g.height = b;
    g.probeFromShort = 1000;
    g.probeLength = length;
    g.probeDiameter = diameter;
    g.guideLength = 1000 + below;
    return g;
}

struct ProbeCase {
    double a, b, length, diameter, f; // mm, GHz
};
const ProbeCase probeCases[] = {
    {22.86, 10.16, 7.5, 1.5902, 10},   // the WR90 design's launcher, lambda0 / 4 long
    {22.86, 10.16, 5.0, 1.0, 9},       // shorter than a quarter wavelength
    {22.86, 10.16, 8.5, 2.0, 11.5},    // longer
    {10.668, 4.318, 3.1, 0.61696, 24}, // the WR42 design's
    {10.668, 4.318, 2.5, 0.4, 20},
};

TEST(Launcher, TheShortBelowAndAMatchedLoadAboveGiveTheSingleModeResistance) {
    // On paper: the probe launches the TE10 wave both ways with the amplitude
    // A = Z_TE (integral of I) / (a b) (the mode's e = sin(pi x / a), its
    // power |A|² a b / (4 Z_TE) each way). With a matched load above and the
    // short s below, the wave sent down comes back up with -exp(-2 j beta s)
    // and adds to the one sent up: the power sent up is |A (1 - exp(-2 j beta
    // s))|² a b / (4 Z_TE), and R = 2 P / I0². At s = lambdaG / 4 it is twice
    // the power of one way: R = 2 Z_TE (integral of I / I0)² / (a b); at
    // lambdaG / 2, nothing. In between the short is a stub j Z0 tan(beta s)
    // in parallel with the matched Z0 above: the TE10 part of Zin is
    // 2 R10 (j t / (1 + j t)), t = tan(beta s), R10 = Z_TE (int I / I0)² / (a b).
    for (const ProbeCase &p : probeCases) {
        const double k = 2 * pi * p.f / c;
        const double lg = lambdaG(p.f, p.a);
        const double zTE = eta0 * lg / (c / p.f);
        const double integral =
            simpson([&](double y) { return std::sin(k * (p.length - y)) / std::sin(k * p.length); }, 0, p.length, 2000);
        const double r10 = zTE * integral * integral / (p.a * p.b);
        for (const double share : {0.25, 0.125, 0.375, 0.5, 0.75, 0.2}) {
            SCOPED_TRACE(std::to_string(p.f) + " GHz, l " + std::to_string(p.length) + ", s " + std::to_string(share) +
                         " lambdaG");
            const LauncherGeometry g = probeIn(p.a, p.b, p.length, p.diameter, share * lg);
            const Complex z = probeImpedanceOnLoad(g, 0, p.f);
            const double x = probeReactance(p.a, p.b, p.length, p.diameter, p.f);
            const double t = std::tan(2 * pi * share);
            const Complex te10 = std::abs(t) > 1e12 ? Complex(2 * r10) : 2 * r10 * Complex(0, t) / Complex(1, t);
            EXPECT_NEAR(z.real(), te10.real(), 1e-6 * r10);
            EXPECT_NEAR(z.imag() - x, te10.imag(), 1e-6 * r10);
            if (share == 0.25 || share == 0.75) {
                EXPECT_NEAR(z.real(), 2 * zTE * integral * integral / (p.a * p.b), 1e-6 * r10);
            }
            if (share == 0.5) {
                EXPECT_NEAR(z.real(), 0, 1e-9 * r10);
            }
        }
    }
}

TEST(Launcher, TheQuarterWaveProbeOfTheDesignsNearlyDoublesFiftyOhm) {
    // A probe lambda0 / 4 long carries the integral 1 / k of its base current
    // (tan(pi / 4) = 1): R10 = Z_TE / (k² a b), Z_TE = eta0 lambdaG / lambda0.
    // For WR90 at 10 GHz: 499.2 ohm x 4.775² mm² / (22.86 x 10.16 mm²) = 49.0 ohm.
    EXPECT_NEAR(probeModeResistance(22.86, 10.16, c / 40, 10), 49.0, 0.1);
    EXPECT_NEAR(probeCurrentIntegral(c / 40, 10), c / 10 / (2 * pi), 1e-9);
}

// The evanescent modes' reactance a second way: the field read on the probe's
// surface across the guide (x = a / 2 + r, z = 0) rather than along it, the
// current's moments by Simpson's rule, and many more terms. Both read the
// field of the same thin filament at the radius r from its axis; they differ
// by (r / a)² of the guide's smooth part of the field, and by the cut of the
// slowly converging sum across (its partial sums wander by about
// 1 / (M pi r / a) of the last term's share).
double reactanceAcross(const ProbeCase &p) {
    const double k = 2 * pi * p.f / c;
    const double r = p.diameter / 2;
    double sum = 0;
    for (int n = 0; n <= 400; ++n) {
        const double q = n * pi / p.b;
        const double moment =
            simpson([&](double y) { return std::sin(k * (p.length - y)) / std::sin(k * p.length) * std::cos(q * y); },
                    0, p.length, 400);
        const double weight = (n == 0 ? 1.0 : 2.0) * (k * k - q * q) * moment * moment / k;
        double across = 0, previous = 0;
        const int last = 60001;
        for (int m = 1; m <= last; m += 2) {
            if (m == 1 && n == 0)
                continue;
            const double pm = m * pi / p.a;
            const double gamma = std::sqrt(pm * pm + q * q - k * k);
            // sin(m pi / 2) sin(m pi (a / 2 + r) / a) = cos(m pi r / a) for m odd.
            previous = across;
            across += std::cos(m * pi * r / p.a) / gamma;
        }
        // The mean of the last two partial sums: the tail's alternation halved.
        sum += weight * (across + previous) / 2;
    }
    return eta0 * sum / (p.a * p.b);
}

TEST(Launcher, TheReactanceAgreesWithTheModeSumReadAcrossTheGuide) {
    for (const ProbeCase &p : probeCases) {
        SCOPED_TRACE(std::to_string(p.f) + " GHz, l " + std::to_string(p.length));
        const double x = probeReactance(p.a, p.b, p.length, p.diameter, p.f);
        const double reference = reactanceAcross(p);
        EXPECT_NEAR(x, reference, 0.02 * probeModeResistance(p.a, p.b, p.length, p.f));
    }
}

TEST(Launcher, TheRadiusEntersAsTheThinWiresLog) {
    // On paper: each mode's sum across the guide grows as (a / 2 pi) ln(1 / r)
    // for a thin probe, so that X holds (eta0 / (2 pi k)) ln(r) times
    // (1 / b) sum of eps_n (k² - q_n²) Fn², which the cosine series' Parseval
    // makes the integral of k² I² - I'² along the probe over I0²: -k cot(k l).
    // Between two thin radii: X(r1) - X(r2) = (eta0 / 2 pi) cot(k l) ln(r1 / r2),
    // nothing at k l = pi / 2, the quarter-wave probe. The law counts every
    // mode's sum as a log, which those varying along the probe faster than
    // over its radius are not: it holds up to terms of r1 / l.
    for (const ProbeCase &p : probeCases) {
        SCOPED_TRACE(std::to_string(p.f) + " GHz, l " + std::to_string(p.length));
        const double k = 2 * pi * p.f / c;
        const double r1 = 0.01 * p.b, r2 = 0.0025 * p.b;
        const double paper = eta0 / (2 * pi) / std::tan(k * p.length) * std::log(r1 / r2);
        const double model =
            probeReactance(p.a, p.b, p.length, 2 * r1, p.f) - probeReactance(p.a, p.b, p.length, 2 * r2, p.f);
        EXPECT_NEAR(model, paper, 2 * eta0 / (2 * pi) * r1 / p.length);
    }
}

SlotArray arrayOf(const DesignInput &input) {
    const SlotArrayOutcome outcome = slotArray(calculateDesign(input), SlotFaces::one);
    EXPECT_TRUE(outcome.array);
    return outcome.array.value_or(SlotArray{});
}

TEST(Launcher, TheSlotsEnterThroughTheirReflectionAlone) {
    // The load above the probe is arrayReflection carried down the guide,
    // through flush screws that change nothing: Zin from it by the circuit
    // of the probe, written here in impedances (the probe a transformer of
    // ratio n² = 2 R10 / Z0 onto the TE10 line, the line above and the stub
    // below in parallel, then the reactance in series).
    const DesignInput input{8, "10", "22.86", "10.16", "16"};
    const SlotArray array = arrayOf(input);
    const std::optional<LauncherGeometry> g = launcherGeometry(calculateDesign(input));
    ASSERT_TRUE(g);
    ASSERT_EQ(g->screws.size(), 2u);
    for (const double f : {9.0, 9.7, 10.0, 10.45, 11.8}) {
        SCOPED_TRACE(f);
        const double beta = 2 * pi / lambdaG(f, g->width);
        const double lastSlot = array.slots.back().fromShort;
        const Complex load =
            arrayReflection(array, array.slots, f) * std::exp(Complex(0, -2 * beta * (g->probeFromShort - lastSlot)));
        const Complex up = (1.0 + load) / (1.0 - load);
        const Complex down(0, std::tan(beta * (g->guideLength - g->probeFromShort)));
        const double r10 = probeModeResistance(g->width, g->height, g->probeLength, f);
        const Complex z = 2 * r10 * up * down / (up + down) +
                          Complex(0, probeReactance(g->width, g->height, g->probeLength, g->probeDiameter, f));
        const Complex model = probeImpedance(array, *g, f);
        EXPECT_NEAR(model.real(), z.real(), 1e-6 * std::abs(z));
        EXPECT_NEAR(model.imag(), z.imag(), 1e-6 * std::abs(z));
        const Complex s11 = (z - 50.0) / (z + 50.0);
        const MatchPoint point = connectorMatchAt(array, *g, f);
        EXPECT_NEAR(point.reflection, std::abs(s11), 1e-9);
        EXPECT_NEAR(point.returnLoss, -20 * std::log10(std::abs(s11)), 1e-6);
    }
}

TEST(Launcher, AScrewStandingInIsACapacitanceThatGrowsWithItsDepth) {
    // A short post from the broad wall stores electric energy at its tip: a
    // positive (capacitive) susceptance, the larger the deeper, and nothing
    // when flush.
    EXPECT_EQ(screwAdmittance(22.86, 10.16, {100, 3, 0}, 10), Complex(0));
    const Complex shallow = screwAdmittance(22.86, 10.16, {100, 3, 1}, 10);
    const Complex deeper = screwAdmittance(22.86, 10.16, {100, 3, 2.5}, 10);
    EXPECT_NEAR(shallow.real(), 0, 1e-12);
    EXPECT_GT(shallow.imag(), 0);
    EXPECT_GT(deeper.imag(), shallow.imag());
    // On the line it is a shunt admittance where it stands: written here in
    // admittances, the load's carried up to the screw, the screw's added,
    // and back down to the probe.
    const DesignInput input{8, "10", "22.86", "10.16", "4"};
    const SlotArray array = arrayOf(input);
    LauncherGeometry g = *launcherGeometry(calculateDesign(input));
    const Complex flush = reflectionAtProbe(array, g, 10);
    g.screws.clear();
    EXPECT_NEAR(std::abs(reflectionAtProbe(array, g, 10) - flush), 0, 1e-12);
    const LauncherScrew screw{g.probeFromShort - 10, 3, 2.5};
    g.screws.push_back(screw);
    const double turn = 2 * (2 * pi / lambdaG(10, g.width)) * 10;
    const Complex atScrew = flush * std::exp(Complex(0, turn));
    const Complex y = (1.0 - atScrew) / (1.0 + atScrew) + screwAdmittance(g.width, g.height, screw, 10);
    const Complex expected = (1.0 - y) / (1.0 + y) * std::exp(Complex(0, -turn));
    const Complex model = reflectionAtProbe(array, g, 10);
    EXPECT_NEAR(model.real(), expected.real(), 1e-9);
    EXPECT_NEAR(model.imag(), expected.imag(), 1e-9);
    EXPECT_GT(std::abs(model - flush), 0.05);
}

TEST(Launcher, IsTheDesignsLauncherWhereTheTemplatePutsIt) {
    // The probe launcherToBottomEdge above the closed bottom end, as long and
    // as thick as the design says; the screws flush; no launcher for the
    // port feed.
    const Design design = calculateDesign({8, "10", "22.86", "10.16", "16"});
    const DesignResult &r = *design.result;
    const std::optional<LauncherGeometry> g = launcherGeometry(design);
    ASSERT_TRUE(g);
    EXPECT_DOUBLE_EQ(g->width, 22.86);
    EXPECT_DOUBLE_EQ(g->height, 10.16);
    EXPECT_NEAR(g->guideLength - g->probeFromShort, r.launcherToBottomEdge, 1e-9);
    EXPECT_DOUBLE_EQ(g->probeLength, r.launcherLength);
    EXPECT_DOUBLE_EQ(g->probeDiameter, r.launcherDiameter);
    ASSERT_EQ(g->screws.size(), 2u);
    for (const LauncherScrew &s : g->screws) {
        EXPECT_EQ(s.depth, 0);
        EXPECT_LT(s.fromShort, g->probeFromShort);
    }
    const FieldModelOutcome port = fieldModel(design, FieldModelOptions{});
    ASSERT_TRUE(port.model);
    EXPECT_FALSE(launcherGeometry(*port.model));
}

TEST(Launcher, TheCurveHoldsItsPointsAndItsBandsAroundTheDesignFrequency) {
    // The WR42 design's probe, a quarter wave long and 3 lambdaG / 4 above
    // the short, shows about 2 R10 = 78 ohm to the connector at 24 GHz
    // with the slots matched there (cut to resonate at 24 GHz, each alone):
    // a VSWR about 1.6, inside 2, outside 1.5.
    const DesignInput input{10, "24", "10.668", "4.318", "8"};
    SlotArray array = arrayOf(input);
    array.ends = SlotEnds::square;
    array.coupling = SlotCoupling::alone;
    array.slotLength = *resonantLength(array.width, array.height, 24, array.slotWidth, std::abs(array.slots[0].offset));
    const LauncherGeometry g = *launcherGeometry(calculateDesign(input));
    const MatchCurve curve = connectorMatchCurve(array, g, 18, 26.5, 0.05);
    ASSERT_EQ(curve.points.size(), 171u);
    EXPECT_NEAR(curve.points[120].frequency, 24, 1e-12);
    EXPECT_DOUBLE_EQ(curve.points[120].reflection, connectorMatchAt(array, g, 24).reflection);
    EXPECT_NEAR(curve.points[120].vswr, 78.0 / 50, 0.1);
    EXPECT_FALSE(curve.vswr15);
    ASSERT_TRUE(curve.vswr2);
    EXPECT_LT(curve.vswr2->low, 24);
    EXPECT_GT(curve.vswr2->high, 24);
    for (const double edge : {curve.vswr2->low, curve.vswr2->high}) {
        SCOPED_TRACE(edge);
        EXPECT_NEAR(connectorMatchAt(array, g, edge).vswr, 2, 1e-3);
    }
    EXPECT_GT(connectorMatchAt(array, g, curve.vswr2->low - 0.01).vswr, 2);
    EXPECT_GT(connectorMatchAt(array, g, curve.vswr2->high + 0.01).vswr, 2);
}

// The field solver's runs of three designs with the probe feed, flush
// screws, the guide as long as given (openEMS, quindra-openems.py, on this
// machine): S11 at the design frequency and the frequency of the best match
// in the band it simulated.
struct SolverRun {
    DesignInput input;
    double guideLength; // mm
    double low, high;   // GHz, the band simulated
    double s11AtDesign; // dB
    double bestMatch;   // GHz
};
const SolverRun solverRuns[] = {
    {{8, "10", "22.86", "10.16", "4"}, 177.8, 8.2, 12.4, -7.51, 10.468},
    {{8, "10", "22.86", "10.16", "16"}, 416.3, 8.2, 12.4, -5.87, 9.565},
    {{10, "24", "10.668", "4.318", "8"}, 108.7, 18, 26.5, -7.76, 24.545},
};

// The model of a run: its slots with square ends as the solver's mesh has
// them, the best match looked for within 5 % of the design frequency (the
// closed guide is a cavity: far from it the model has narrow dips of its
// own, as at 19.65 GHz for the WR42 design, which the solver's run, sampled
// every 21 MHz, does not show).
ConnectorMatch modelOf(const SolverRun &run) {
    const Design design = calculateDesign(run.input);
    FieldModelOptions options;
    options.feed = FieldFeed::probe;
    options.guideLength = run.guideLength;
    const FieldModelOutcome outcome = fieldModel(design, options);
    EXPECT_TRUE(outcome.model);
    const std::optional<LauncherGeometry> g = outcome.model ? launcherGeometry(*outcome.model) : std::nullopt;
    EXPECT_TRUE(g);
    SlotArray array = arrayOf(run.input);
    array.ends = SlotEnds::square;
    const double f0 = array.frequency;
    return g ? connectorMatch(array, *g, 0.95 * f0, 1.05 * f0) : ConnectorMatch{};
}

TEST(Launcher, MeetsTheSolversProbeFedRuns) {
    // The whole antenna, its slots as they resonate and couple, its probe
    // in the closed guide: the best match lies within 1 % of the solver's
    // (+0.54, +0.20, +0.57 %). At the design frequency the model is 3.7,
    // 3.5 and 1.7 dB more hopeful than the solver (-11.2 against -7.5,
    // -9.4 against -5.9, -9.4 against -7.8 dB): held within 4 dB. A model
    // whose line, short or probe is wrong misses these (a short read a
    // quarter wave off reflects all, 0 dB; the probe's resistance halved
    // moves the best match by several per cent).
    for (const SolverRun &run : solverRuns) {
        SCOPED_TRACE(run.input.frequency + " GHz, " + run.input.slots + " slots");
        const ConnectorMatch m = modelOf(run);
        EXPECT_NEAR(-m.atDesign.returnLoss, run.s11AtDesign, 4);
        EXPECT_NEAR(m.best.frequency / run.bestMatch, 1, 0.01);
        EXPECT_LT(-m.best.returnLoss, -14);
    }
}

} // namespace
} // namespace quindra
