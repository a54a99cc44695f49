// A measured S11 beside the prediction: the curve's figures, the launcher
// model taken backwards, and what a shifted or a poor measurement says.
#include "models/measured.h"

#include "calc/design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace quindra {
namespace {

using Complex = std::complex<double>;

const DesignInput wr90x16{8, "10", "22.86", "10.16", "16"};

SlotArray arrayOf(const DesignInput &input) { return *slotArray(calculateDesign(input), SlotFaces::one).array; }
LauncherGeometry launcherOf(const DesignInput &input) { return *launcherGeometry(calculateDesign(input)); }

// A dip that is a parabola in dB, -30 dB at 10.0123 GHz, sampled every 10 MHz.
std::vector<ReflectionPoint> parabolaDip(double floorDb, double centre, double from, double to, double step) {
    std::vector<ReflectionPoint> points;
    for (int k = 0;; ++k) {
        const double f = from + k * step;
        if (f > to + 1e-9)
            break;
        const double db = std::min(floorDb + 2000 * (f - centre) * (f - centre), -0.01);
        points.push_back({f, std::polar(std::pow(10.0, db / 20), 0.3)});
    }
    return points;
}

TEST(MeasuredCurve, FiguresOfADip) {
    // On paper: the parabola's vertex is its own; VSWR 2 is |S11| = 1/3,
    // -9.542 dB, reached 0.0477 GHz either side of the centre; the straight
    // line of the VSWR between samples puts the edge within a fifth of a
    // sample's step of that.
    const std::vector<ReflectionPoint> points = parabolaDip(-30, 10.0123, 9.8, 10.2, 0.01);
    const CurveFigures c = curveFigures(points, 10.0);
    EXPECT_NEAR(c.best.frequency, 10.0123, 1e-9);
    EXPECT_NEAR(c.best.returnLoss, 30, 1e-9);
    EXPECT_DOUBLE_EQ(c.span.low, 9.8);
    EXPECT_NEAR(c.span.high, 10.2, 1e-12);
    ASSERT_TRUE(c.atDesign);
    EXPECT_NEAR(c.atDesign->returnLoss, 30 - 2000 * 0.0123 * 0.0123, 0.05);
    ASSERT_TRUE(c.vswr2);
    const double halfWidth = std::sqrt((30 - 20 * std::log10(3.0)) / 2000);
    EXPECT_NEAR(c.vswr2->low, 10.0123 - halfWidth, 2e-3);
    EXPECT_NEAR(c.vswr2->high, 10.0123 + halfWidth, 2e-3);
    EXPECT_FALSE(c.vswr2ReachesEnd);

    // A band that runs past the measurement's end is said to reach it; a
    // design frequency outside the span has no figure there.
    const CurveFigures narrow = curveFigures(parabolaDip(-30, 10.0123, 9.99, 10.04, 0.01), 9.0);
    EXPECT_FALSE(narrow.atDesign);
    ASSERT_TRUE(narrow.vswr2);
    EXPECT_TRUE(narrow.vswr2ReachesEnd);
    EXPECT_DOUBLE_EQ(narrow.vswr2->low, 9.99);

    // A poor dip has no VSWR 2 band; a best at the first point stays there.
    EXPECT_FALSE(curveFigures(parabolaDip(-6, 10.0, 9.8, 10.2, 0.01), 10.0).vswr2);
    EXPECT_DOUBLE_EQ(curveFigures(parabolaDip(-20, 9.5, 9.8, 10.2, 0.01), 10.0).best.frequency, 9.8);
}

TEST(MeasuredCurve, ReflectionBetweenPoints) {
    const std::vector<ReflectionPoint> points{{9.0, {0.5, 0.0}}, {10.0, {0.0, 0.5}}, {11.0, {-0.5, 0.0}}};
    EXPECT_FALSE(interpolatedReflection(points, 8.99));
    EXPECT_FALSE(interpolatedReflection(points, 11.01));
    EXPECT_EQ(*interpolatedReflection(points, 10.0), Complex(0, 0.5));
    EXPECT_EQ(*interpolatedReflection(points, 9.0), Complex(0.5, 0));
    const Complex between = *interpolatedReflection(points, 10.5);
    EXPECT_NEAR(between.real(), -0.25, 1e-15);
    EXPECT_NEAR(between.imag(), 0.25, 1e-15);
}

TEST(MeasuredLauncher, TheProbeTakenBackwardsGivesTheSlotsLoad) {
    // The model's own connector S11, taken back through the probe, is the
    // slots' reflection at the probe's plane; and that load carried forward
    // with the screws in is the model's connector S11 with those screws.
    const SlotArray array = arrayOf(wr90x16);
    LauncherGeometry g = launcherOf(wr90x16);
    for (const double f : {9.5, 10.0, 10.4}) {
        const Complex load = reflectionAtProbe(array, g, f);
        const Complex back = loadAtProbe(g, connectorReflection(array, g, f), f);
        EXPECT_NEAR(std::abs(back - load), 0, 1e-9) << f;
        LauncherGeometry screwed = g;
        screwed.screws.at(0).depth = 2.5;
        screwed.screws.at(1).depth = 1.0;
        EXPECT_NEAR(std::abs(connectorFromLoad(screwed, load, f) - connectorReflection(array, screwed, f)), 0, 1e-9)
            << f;
    }
}

// The model's connector S11 of `array` with `launcher`, every 0.05 % from
// 0.9 to 1.1 times the design frequency: what an analyser would show of
// the antenna the model describes.
std::vector<ReflectionPoint> modelMeasurement(const SlotArray &array, const LauncherGeometry &launcher) {
    std::vector<ReflectionPoint> points;
    for (int k = 0; k <= 400; ++k) {
        const double f = array.frequency * (0.9 + k * 0.0005);
        points.push_back({f, connectorReflection(array, launcher, f)});
    }
    return points;
}

struct CutCase {
    const char *name;
    DesignInput input;
    double scale; // the slots' length as cut over the design's
    MeasuredVerdict verdict;
};

TEST(MeasuredReading, SlotsCutShortOrLongAreFoundWhateverTheLauncher) {
    // The antenna with its slots cut otherwise, each cut solved anew by the
    // moment method (not the slope the fit moves them by): the fit finds
    // the share to within a quarter of a percent, and the launcher's
    // lengths take none of it.
    const CutCase cases[] = {
        {"WR90 16 slots 2 % short", wr90x16, 0.98, MeasuredVerdict::slotsShort},
        {"WR90 4 slots 1.5 % long", {8, "10", "22.86", "10.16", "4"}, 1.015, MeasuredVerdict::slotsLong},
        {"WR340 8 slots 2 % short", {8, "2.45", "86.36", "43.18", "8"}, 0.98, MeasuredVerdict::slotsShort},
        {"WR42 8 slots 0.8 % short, within the model's error",
         {8, "24", "10.668", "4.318", "8"},
         0.992,
         MeasuredVerdict::asDesigned},
    };
    for (const CutCase &c : cases) {
        const SlotArray array = arrayOf(c.input);
        const LauncherGeometry g = launcherOf(c.input);
        SlotArray cut = array;
        cut.slotLength *= c.scale;
        const MeasuredReading r = readMeasured(modelMeasurement(cut, g), array, g);
        EXPECT_EQ(r.verdict, c.verdict) << c.name;
        EXPECT_NEAR(r.slotCut, c.scale - 1, 0.0025) << c.name;
        EXPECT_NEAR(r.fit.probeChange, 0, 0.05) << c.name;
        EXPECT_NEAR(r.fit.shortChange, 0, 0.25) << c.name;
        EXPECT_DOUBLE_EQ(r.slotLength, array.slotLength) << c.name;
        EXPECT_TRUE(r.advice.empty()) << c.name;
    }
}

struct LauncherCase {
    const char *name;
    DesignInput input;
    double probeScale;
    double shortMoved; // mm
};

TEST(MeasuredReading, APoorLauncherIsNotReadAsTheSlots) {
    // The antenna with its probe cut long, or its bottom end 3 mm off: the
    // slots are as designed, the launcher is said, and each piece of
    // advice, applied to the model's launcher, gives the S11 it promises
    // at f0, better than the measured one.
    const LauncherCase cases[] = {
        {"WR90 16 slots, probe 20 % long", wr90x16, 1.2, 0},
        {"WR90 4 slots, bottom end 3 mm lower", {8, "10", "22.86", "10.16", "4"}, 1.0, 3},
        {"WR340 8 slots, probe 30 % short", {8, "2.45", "86.36", "43.18", "8"}, 0.7, 0},
    };
    for (const LauncherCase &c : cases) {
        const SlotArray array = arrayOf(c.input);
        const LauncherGeometry g = launcherOf(c.input);
        LauncherGeometry built = g;
        built.probeLength *= c.probeScale;
        built.guideLength += c.shortMoved;
        const std::vector<ReflectionPoint> measured = modelMeasurement(array, built);
        const MeasuredReading r = readMeasured(measured, array, g);
        EXPECT_EQ(r.verdict, MeasuredVerdict::launcher) << c.name;
        EXPECT_LT(std::abs(r.slotCut), slotCutThreshold) << c.name;
        ASSERT_GT(r.measured.atDesign->vswr, 2) << c.name;
        ASSERT_FALSE(r.advice.empty()) << c.name;
        const double f0 = array.frequency;
        // The fit finds the launcher as it was built.
        EXPECT_NEAR(r.fit.probeChange, built.probeLength - g.probeLength, 0.1) << c.name;
        EXPECT_NEAR(r.fit.shortChange, c.shortMoved, 0.15) << c.name;
        for (const LauncherAdvice &a : r.advice) {
            // The advice is for the antenna as measured: its own launcher
            // with the change made.
            LauncherGeometry changed = built;
            if (a.kind == LauncherAdvice::Kind::screw) {
                ASSERT_TRUE(a.screw == 1 || a.screw == 2) << c.name;
                // Screw 1 is the one nearest the probe.
                const std::size_t nearest = g.screws[0].fromShort > g.screws[1].fromShort ? 0 : 1;
                changed.screws[a.screw == 1 ? nearest : 1 - nearest].depth = a.change;
                EXPECT_GT(a.change, 0) << c.name;
                EXPECT_LE(a.change, 0.6 * g.height) << c.name;
            } else {
                changed.probeLength += a.change;
            }
            EXPECT_NEAR(connectorMatchAt(array, changed, f0).reflection, a.reached.reflection, 0.02) << c.name;
            EXPECT_LT(a.reached.reflection, r.measured.atDesign->reflection) << c.name;
        }
        for (std::size_t i = 1; i < r.advice.size(); ++i)
            EXPECT_LE(r.advice[i - 1].reached.reflection, r.advice[i].reached.reflection) << c.name;
    }
}

// The probe-fed solver run of WR90 10 GHz 16 slots: its frequencies and |S11|.
PredictedCurve solverRun() {
    std::ifstream in(QUINDRA_FIXTURES "/wr90-16-probe/results.json");
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    const auto list = [&](const std::string &key) {
        const std::size_t from = s.find("\"" + key + "\"", s.find("\"s11\""));
        const std::size_t open = s.find('[', from), close = s.find(']', open);
        std::vector<double> values;
        std::stringstream items(s.substr(open + 1, close - open - 1));
        for (std::string item; std::getline(items, item, ',');)
            values.push_back(std::stod(item));
        return values;
    };
    PredictedCurve c{list("frequency"), {}, {}};
    for (const double db : list("db"))
        c.reflections.push_back(std::pow(10.0, db / 20));
    return c;
}

TEST(MeasuredReading, TheSolverRunIsReadWithinTheMeasuredSpan) {
    const PredictedCurve solver = solverRun();
    ASSERT_EQ(solver.frequencies.size(), 201u);
    const SlotArray array = arrayOf(wr90x16);
    const LauncherGeometry g = launcherOf(wr90x16);
    const std::vector<ReflectionPoint> measured = modelMeasurement(array, g); // 9 .. 11 GHz
    const MeasuredReading r = readMeasured(measured, array, g, solver);
    ASSERT_TRUE(r.solver);
    EXPECT_GE(r.solver->span.low, 9.0);
    EXPECT_LE(r.solver->span.high, 11.0);
    // The run's least |S11| near f0 is its dip at 9.565 GHz, -21.9 dB.
    EXPECT_NEAR(r.solver->best.frequency, 9.565, 0.021);
    EXPECT_NEAR(r.solver->best.returnLoss, 21.9, 0.5);
    // The model's curve across the same span, beside it.
    EXPECT_NEAR(r.model.best.frequency, connectorMatch(array, g, 9.5, 10.5).best.frequency, 0.005);
    EXPECT_EQ(readMeasured(measured, array, g).solver, std::nullopt);
}

// An openEMS run's S11 as the fixture keeps it: "f re im" lines, GHz.
std::vector<ReflectionPoint> solverS11(const std::string &name) {
    std::ifstream in(QUINDRA_MODEL_FIXTURES "/" + name);
    std::vector<ReflectionPoint> points;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '!' || line[0] == '#')
            continue;
        std::istringstream words(line);
        double f = 0, re = 0, im = 0;
        words >> f >> re >> im;
        points.push_back({f, {re, im}});
    }
    return points;
}

PredictedCurve asSolverRun(const std::vector<ReflectionPoint> &points) {
    PredictedCurve c;
    for (const ReflectionPoint &p : points) {
        c.frequencies.push_back(p.frequency);
        c.reflections.push_back(std::abs(p.s11));
        c.s11.push_back(p.s11);
    }
    return c;
}

struct SolverCase {
    const char *name;
    const char *design; // the run of the design
    const char *cut;    // the run with its slots cut otherwise
    int slots;
    double cutShare;   // how they were cut: -0.01 1 % short
    double designRead; // what the fit reads of the design's run, against the model alone
    double cutRead;    // and of the cut one, against the design's run
};

TEST(MeasuredReading, TheSolversRunsAreNotReadWhereTheModelDoesNotExplainThem) {
    // openEMS runs of WR90 10 GHz, probe-fed, coarse mesh: as designed, and
    // with every slot cut otherwise, as a network analyser would give them.
    // The model stays far from every one of them, so it gives no verdict,
    // and rightly: the share it reads is right for 4 slots and not for 8.
    const SolverCase cases[] = {
        {"4 slots, 1 % short", "wr90-4-probe-coarse.s1p", "wr90-4-probe-coarse-slots-short.s1p", 4, -0.01, -0.006,
         -0.0081},
        {"8 slots, 2 % long", "wr90-8-probe-coarse.s1p", "wr90-8-probe-coarse-slots-long.s1p", 8, 0.02, -0.0346,
         0.0015},
    };
    for (const SolverCase &c : cases) {
        const DesignInput input{8, "10", "22.86", "10.16", std::to_string(c.slots)};
        const SlotArray array = arrayOf(input);
        const LauncherGeometry g = launcherOf(input);
        const std::vector<ReflectionPoint> designed = solverS11(c.design);
        const std::vector<ReflectionPoint> cut = solverS11(c.cut);
        ASSERT_EQ(designed.size(), 201u) << c.name;
        ASSERT_EQ(cut.size(), 201u) << c.name;

        const MeasuredReading alone = readMeasured(designed, array, g);
        EXPECT_NEAR(alone.slotCut, c.designRead, 0.0015) << c.name;
        EXPECT_GT(std::sqrt(alone.fit.misfit), explainedMisfit) << c.name;
        EXPECT_EQ(alone.verdict, MeasuredVerdict::notExplained) << c.name;
        EXPECT_TRUE(alone.advice.empty()) << c.name;

        const MeasuredReading against = readMeasured(cut, array, g, asSolverRun(designed));
        ASSERT_TRUE(against.solverFit) << c.name;
        EXPECT_DOUBLE_EQ(against.slotCut, against.fit.slotCut - against.solverFit->slotCut) << c.name;
        EXPECT_NEAR(against.slotCut, c.cutRead, 0.0015) << c.name;
        EXPECT_EQ(against.verdict, MeasuredVerdict::notExplained) << c.name;
        // Read against itself, a run is cut as designed.
        EXPECT_EQ(readMeasured(designed, array, g, asSolverRun(designed)).slotCut, 0) << c.name;
        // The figures are there all the same, the run's beside the measurement's.
        ASSERT_TRUE(against.solver) << c.name;
        EXPECT_GT(against.measured.best.returnLoss, 10) << c.name;
    }
}

} // namespace
} // namespace quindra
