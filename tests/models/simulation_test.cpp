#include "calc/design.h"
#include "models/fieldmodel.h"
#include "models/simulation.h"
#include "wording/modelwords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace quindra {
namespace {

Design SetWR90() { return calculateDesign({8, "10", "22.86", "10.16", "16"}); }

// A run as the solver reports one: a beam `width` degrees wide at -3 dB,
// pointing `peak` degrees off broadside, S11 -20 dB across the band.
SimulationResults run(double directivityDbi, double balance, double peak, bool reachedStop) {
    SimulationResults r;
    r.frequency = 10;
    for (double f = 9; f <= 11.0001; f += 0.5) {
        r.s11Frequency.push_back(f);
        r.s11.push_back(-20);
        r.vswr.push_back(1.22);
    }
    // A sinc-like main lobe about 4.7° wide at -3 dB.
    for (double a = -90; a <= 90; a += 0.25) {
        const double x = (a - peak) * 0.3;
        const double field = std::abs(x) < 1e-9 ? 1 : std::abs(std::sin(x) / x);
        r.axisAngle.push_back(a);
        r.axisLevel.push_back(20 * std::log10(std::max(field, 1e-6)));
    }
    r.directivity = std::pow(10, directivityDbi / 10);
    r.incidentPower = 1;
    r.acceptedPower = 0.99;
    r.radiatedPower = balance * r.acceptedPower;
    r.finalEnergy = reachedStop ? -41.2 : -31.5;
    r.reachedStop = reachedStop;
    return r;
}

// The same run with a transverse plane whose back (180°) is `back` dB.
SimulationResults withBack(SimulationResults r, double back) {
    for (double a = -90; a <= 270; a += 2) {
        r.transverseAngle.push_back(a);
        r.transverseLevel.push_back(a == 180 ? back : std::abs(a) <= 90 ? -std::abs(a) / 10 : -30);
    }
    return r;
}

SimulationResults warned(SimulationResults r) {
    r.warnings = {
        "RunFDTD: Warning: Max. number of timesteps was reached before the end-criteria of -40dB was reached..."};
    return r;
}

struct HonestyCase {
    const char *name;
    SimulationResults results;
    std::vector<std::string> reasons; // the start of each suspicion, in order
};

class HonestyChecks : public testing::TestWithParam<HonestyCase> {};

TEST_P(HonestyChecks, MarkWhatCannotBeTrusted) {
    const HonestyCase &c = GetParam();
    const SimulationReport report = simulationReport(c.results, SetWR90());
    ASSERT_EQ(report.suspicions.size(), c.reasons.size());
    for (std::size_t i = 0; i < c.reasons.size(); ++i)
        EXPECT_EQ(suspicionText(report.suspicions[i]).rfind(c.reasons[i], 0), 0u)
            << suspicionText(report.suspicions[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HonestyChecks,
    testing::Values(
        HonestyCase{"trusted", run(18.3, 1.02, 0, true), {}},
        HonestyCase{"powerBalanceHigh", run(18.3, 1.08, 0, true), {"la potenza irradiata è 1.08 volte"}},
        HonestyCase{"powerBalanceLow", run(18.3, 0.93, 0, true), {"la potenza irradiata è 0.93 volte"}},
        HonestyCase{"beamTilted", run(18.3, 1.02, 12, true), {"il fascio punta a 12°"}},
        HonestyCase{"energyStillHigh", run(18.3, 1.02, 0, false), {"l'energia del campo si è fermata a -31.5 dB"}},
        // The program says 13.263 dB for this design, a line of
        // isotropic sources; one face's half-space makes it 16.26,
        // and a beam 1 dB short of that did not form.
        HonestyCase{"beamNeverFormed", run(16.7, 1.02, 0, true), {"la direttività, 16.7 dBi, è sotto i 16.82"}},
        HonestyCase{"justAboveTheBound", run(16.9, 1.02, 0, true), {}},
        HonestyCase{
            "backWallLost", withBack(run(18.3, 1.02, 0, true), -0.5), {"dietro la guida il campo è solo 0.5 dB sotto"}},
        HonestyCase{"backWallThere", withBack(run(18.3, 1.02, 0, true), -17), {}},
        HonestyCase{
            "engineWarned", warned(run(18.3, 1.02, 0, true)), {"il simulatore ha avvertito: RunFDTD: Warning: Max."}},
        HonestyCase{
            "allAtOnce",
            run(4, 1.3, -15, false),
            {"la potenza irradiata", "il fascio punta a -15°", "la direttività, 4 dBi", "l'energia del campo"}}),
    [](const testing::TestParamInfo<HonestyCase> &info) { return std::string(info.param.name); });

TEST(SimulationReport, TheFiguresBesideTheProgramsAtTheDesignFrequency) {
    SimulationResults r = run(18.3, 1.02, 0, true);
    r.s11 = {-10, -15, -20, -25, -30};
    const SimulationReport report = simulationReport(r, SetWR90());
    EXPECT_DOUBLE_EQ(report.s11AtDesign, -20);
    EXPECT_NEAR(report.directivityDbi, 18.3, 1e-9);
    // Beside it the model's of the same slots, and the bound 1.5 dB below.
    ASSERT_TRUE(report.modelDirectivityDbi);
    EXPECT_NEAR(*report.modelDirectivityDbi, 18.32, 0.01);
    EXPECT_NEAR(report.leastDirectivityDbi, *report.modelDirectivityDbi - 1.5, 1e-12);
    // Realised: the directivity less the mismatch (what the feed accepts of
    // what it sends), the walls lossless; never above the directivity, however
    // much the far-field box counts.
    EXPECT_NEAR(report.realisedGainDbi, 18.3 + 10 * std::log10(0.99), 1e-9);
    EXPECT_LE(report.realisedGainDbi, report.directivityDbi);
    EXPECT_NEAR(report.powerBalance, 1.02, 1e-12);
    EXPECT_NEAR(report.pattern.halfPowerWidth, 2 * 1.39156 / 0.3, 0.3);
    EXPECT_DOUBLE_EQ(report.programWidth, 4.782);
    EXPECT_DOUBLE_EQ(report.programGain, 13.263);
}

TEST(SecondsLeft, WhereTheEnergysFallMeetsTheStop) {
    // Before the fall, and with too few samples: no estimate.
    EXPECT_FALSE(secondsLeft({}));
    EXPECT_FALSE(secondsLeft({{1, 0}, {2, -0.5}, {3, -1}, {4, -2}}));
    EXPECT_FALSE(secondsLeft({{1, 0}, {2, -5}, {3, -8}}));
    // Falling 2 dB a second from -10 dB at 10 s: -40 dB at 25 s.
    const std::vector<EnergySample> falling{{1, 0}, {2, 0}, {8, -6}, {9, -8}, {10, -10}};
    ASSERT_TRUE(secondsLeft(falling));
    EXPECT_NEAR(*secondsLeft(falling), 15, 1e-9);
    // The line through a noisy fall, not its last two samples.
    const std::vector<EnergySample> noisy{{10, -5}, {11, -6.5}, {12, -7}, {13, -9.5}, {14, -9}};
    EXPECT_NEAR(*secondsLeft(noisy), 31 / 1.1, 1e-9); // the line falls 1.1 dB a second
    // Rising again, or already past the stop.
    EXPECT_FALSE(secondsLeft({{1, -5}, {2, -4}, {3, -3.5}}));
    EXPECT_DOUBLE_EQ(*secondsLeft({{1, -30}, {2, -35}, {3, -41}}), 0);
}

// The engine's own lines, as openEMS 0.0.35 writes them.
struct ProgressLine {
    const char *line;
    std::optional<double> seconds;
    long long timestep;
    double speed;
    double energy;
};

class EngineProgressLines : public testing::TestWithParam<ProgressLine> {};

TEST_P(EngineProgressLines, ReadWhateverTheirTime) {
    const ProgressLine &c = GetParam();
    const std::optional<EngineProgress> p = engineProgress(c.line);
    ASSERT_TRUE(p) << c.line;
    EXPECT_EQ(p->seconds, c.seconds) << c.line;
    EXPECT_EQ(p->timestep, c.timestep);
    EXPECT_DOUBLE_EQ(p->speed, c.speed);
    EXPECT_DOUBLE_EQ(p->energy, c.energy);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, EngineProgressLines,
    testing::Values(
        ProgressLine{"[@        8s] Timestep:         1235 || Speed:   92.3 MC/s (6.466e-03 s/TS) || Energy: ~3.37e-15 "
                     "(- 0.00dB)",
                     8, 1235, 92.3, 0},
        ProgressLine{"[@       52s] Timestep:         7220 || Speed:   85.0 MC/s (7.026e-03 s/TS) || Energy: ~3.29e-19 "
                     "(-42.91dB)",
                     52, 7220, 85.0, -42.91},
        ProgressLine{"[@     1m09s] Timestep:        10421 || Speed:   87.1 MC/s (6.855e-03 s/TS) || Energy: "
                     "~1.07e-18 (-37.78dB)",
                     69, 10421, 87.1, -37.78},
        ProgressLine{"[@  5h24m08s] Timestep:       574567 || Speed:  122.4 MC/s (3.350e-02 s/TS) || Energy: "
                     "~5.18e-08 (-34.59dB)",
                     5 * 3600 + 24 * 60 + 8, 574567, 122.4, -34.59},
        ProgressLine{"[@ 1d02h00m05s] Timestep: 9 || Speed: 1.5 MC/s (1e-01 s/TS) || Energy: ~1e-08 (-3.5dB)",
                     26 * 3600 + 5, 9, 1.5, -3.5},
        // Without its time, the line still says the rest.
        ProgressLine{"Timestep: 2147 || Speed: 80 MC/s (5e-03 s/TS) || Energy: ~6.28e-15 (-21.70dB)", std::nullopt,
                     2147, 80, -21.7}));

TEST(EngineLines, OtherLinesAreNoProgressAndWarningsAreKnown) {
    for (const char *line : {"Time for 7220 iterations with 597110.00 cells : 52.80 sec", "Speed: 81.65 MCells/s ",
                             "Running FDTD engine... this may take a while... grab a cup of coffee?!?",
                             "[@  1m09s] Timestep: x || Speed: 1 MC/s || Energy: ~1 (-2dB)"})
        EXPECT_FALSE(engineProgress(line)) << line;
    EXPECT_EQ(engineNotice("Warning: Unused primitive (type: Box) detected in property: guide!"),
              EngineNotice::unusedPrimitive);
    EXPECT_EQ(engineNotice("RunFDTD: Warning: Max. number of timesteps was reached before the end-criteria of -40dB "
                           "was reached... "),
              EngineNotice::warning);
    EXPECT_EQ(engineNotice("Create FDTD engine (compressed SSE + multi-threading)"), EngineNotice::none);
}

TEST(SecondsLeft, TheExcitationUntilTheEnergyFirstFalls) {
    EXPECT_TRUE(stillExciting({}));
    EXPECT_TRUE(stillExciting({{1, 0}, {2, -0.5}, {3, -2.9}}));
    EXPECT_FALSE(stillExciting({{1, 0}, {2, -3.5}}));
    // Once fallen, a rise again is not the excitation.
    EXPECT_FALSE(stillExciting({{1, 0}, {2, -3.5}, {3, -1}}));
}

TEST(SecondsLeft, SaidInMinutesAndTensOfSeconds) {
    EXPECT_EQ(timeLeftText(3), "circa 10 s");
    EXPECT_EQ(timeLeftText(41), "circa 50 s");
    EXPECT_EQ(timeLeftText(60), "circa 1 min");
    EXPECT_EQ(timeLeftText(131), "circa 2 min 10 s");
    EXPECT_EQ(timeLeftText(3599), "circa 59 min 50 s");
}

TEST(SimulationCsv, OneRowAPointWithPointsForDecimals) {
    SimulationResults r;
    r.s11Frequency = {9.5, 10};
    r.s11 = {-12.25, -30};
    r.vswr = {1.65, 1.07};
    r.axisAngle = {-1, 0};
    r.axisLevel = {-0.5, 0};
    r.transverseAngle = {0};
    r.transverseLevel = {0};
    EXPECT_EQ(simulationMatchCsv(r), "frequency,s11,vswr\n9.5,-12.25,1.65\n10,-30,1.07\n");
    EXPECT_EQ(simulationPatternCsv(r), "plane,angle,level\naxis,-1,-0.5\naxis,0,0\ntransverse,0,0\n");
}

TEST(FieldModel, TheProbeFeedPlacesTheLauncherByTheTemplatesRules) {
    const Design design = SetWR90();
    const FieldModelOutcome port = fieldModel(design, {});
    ASSERT_TRUE(port.model);
    EXPECT_FALSE(port.model->probe);
    // A guide long enough for the slots, the screws and the launcher.
    const FieldModelOutcome probe = fieldModel(design, {.feed = FieldFeed::probe, .guideLength = 700.0});
    ASSERT_TRUE(probe.model) << fieldModelRefusalText(*probe.refusal, '.');
    ASSERT_TRUE(probe.model->probe);
    const DesignResult &r = *design.result;
    EXPECT_DOUBLE_EQ(probe.model->guideLength, 700);
    EXPECT_DOUBLE_EQ(probe.model->probe->fromShort, 700 - r.launcherToBottomEdge);
    EXPECT_DOUBLE_EQ(probe.model->probe->length, r.launcherLength);
    EXPECT_DOUBLE_EQ(probe.model->probe->diameter, r.launcherDiameter);
    ASSERT_EQ(probe.model->screws.size(), 2u);
    EXPECT_DOUBLE_EQ(probe.model->screws[0].fromShort, 700 - r.launcherToBottomEdge - r.launcherToFirstScrew);
    EXPECT_DOUBLE_EQ(probe.model->screws[1].fromShort,
                     700 - r.launcherToBottomEdge - r.launcherToFirstScrew - r.screwSpacing);
    EXPECT_DOUBLE_EQ(probe.model->screws[0].depth, 0); // flush unless told
    EXPECT_DOUBLE_EQ(probe.model->screws[0].diameter, 3);
    // Screwed in: up to less than the guide's height.
    const FieldModelOutcome screwed =
        fieldModel(design, {.feed = FieldFeed::probe, .guideLength = 700.0, .screwDepth = 2.5});
    ASSERT_TRUE(screwed.model);
    EXPECT_DOUBLE_EQ(screwed.model->screws[1].depth, 2.5);
    const FieldModelOutcome through =
        fieldModel(design, {.feed = FieldFeed::probe, .guideLength = 700.0, .screwDepth = 10.16});
    EXPECT_FALSE(through.model);
    ASSERT_TRUE(through.refusal);
    EXPECT_TRUE(std::holds_alternative<ScrewDepthRefusal>(*through.refusal));
    EXPECT_EQ(fieldModelRefusalText(*through.refusal, '.').rfind("La profondità delle viti di taratura", 0), 0u);
    // Too short a guide, too thick a wall: the template's own refusals.
    const FieldModelOutcome shortGuide = fieldModel(design, {.feed = FieldFeed::probe, .guideLength = 100.0});
    EXPECT_FALSE(shortGuide.model);
    ASSERT_TRUE(shortGuide.refusal);
    EXPECT_EQ(
        fieldModelRefusalText(*shortGuide.refusal, '.').rfind("Le fessure e il lanciatore non entrano in 100 mm", 0),
        0u);
    const FieldModelOutcome thick = fieldModel(design, {.wallThickness = 30.0});
    EXPECT_FALSE(thick.model);
    ASSERT_TRUE(thick.refusal);
    EXPECT_EQ(fieldModelRefusalText(*thick.refusal, '.').rfind("Lo spessore della parete", 0), 0u);
    const FieldModelOutcome walled = fieldModel(design, {.wallThickness = 1.0});
    ASSERT_TRUE(walled.model);
    EXPECT_DOUBLE_EQ(walled.model->wall, 1);
    EXPECT_NE(fieldModelJson(*walled.model).find("\"wall\":1,"), std::string::npos);
}

} // namespace
} // namespace quindra
