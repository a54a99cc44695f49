/*
 * Tests what is made of a field simulation: the report with its suspicions, the estimate of the
 * time left, the CSV exports and the field model built from a design. No solver runs here: a
 * made-up result is judged against one fixed WR90 design, and changing a single figure raises a
 * single doubt. The other tests use hand-written samples or build the model from that same design.
 */
#include "calc/design.h"
#include "calc/fieldmodel.h"
#include "calc/simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quindra {
namespace {

// 10 GHz in a 22.86 by 10.16 mm guide with 16 slots. The width of 4.782° and the gain of 13.263 dB
// expected further down belong to this design.
Design SetWR90() { return calculateDesign({8, "10", "22.86", "10.16", "16"}); }

// A run as the solver reports one: a beam `width` degrees wide at -3 dB,
// pointing `peak` degrees off broadside, S11 -20 dB across the band.
SimulationResults run(double directivityDbi, double balance, double peak, bool reachedStop) {
    SimulationResults r;
    r.frequency = 10;
    // Five points, from 9 to 11 GHz. A test below replaces s11 with five values of its own, so the
    // count must stay in step.
    for (double f = 9; f <= 11.0001; f += 0.5) {
        r.s11Frequency.push_back(f);
        r.s11.push_back(-20);
        r.vswr.push_back(1.22);
    }
    // A sinc-like main lobe about 4.7° wide at -3 dB.
    for (double a = -90; a <= 90; a += 0.25) {
        const double x = (a - peak) * 0.3;
        // At the peak x is 0 and the quotient would be 0 / 0, so its limit, 1, is put in.
        const double field = std::abs(x) < 1e-9 ? 1 : std::abs(std::sin(x) / x);
        r.axisAngle.push_back(a);
        // The floor of 1e-6, or -120 dB, keeps the logarithm finite where the field vanishes
        // between lobes.
        r.axisLevel.push_back(20 * std::log10(std::max(field, 1e-6)));
    }
    r.directivity = std::pow(10, directivityDbi / 10);
    r.incidentPower = 1;
    r.acceptedPower = 0.99;
    // S11 of -20 dB reflects 1 % of the power, hence 0.99 accepted. The balance is relative to
    // that, not to the incident power: 1.25 gives 1.2375 radiated.
    r.radiatedPower = balance * r.acceptedPower;
    r.finalEnergy = reachedStop ? -41.2 : -31.5;
    r.reachedStop = reachedStop;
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
    // rfind with position 0 can match only at the very start, so the rest of each sentence is free
    // to change.
    for (std::size_t i = 0; i < c.reasons.size(); ++i)
        EXPECT_EQ(report.suspicions[i].rfind(c.reasons[i], 0), 0u) << report.suspicions[i];
}

// The directivity bound is 13.263 - 3 = 10.263 dB: 9.9 falls below it and is doubted, 10.3 is not.
// A balance of 1.1 passes, 1.25 and 0.8 do not. The last case also fixes the order of the
// suspicions: power, beam, directivity, energy.
INSTANTIATE_TEST_SUITE_P(
    Runs, HonestyChecks,
    testing::Values(HonestyCase{"trusted", run(18.3, 1.1, 0, true), {}},
                    HonestyCase{"powerBalanceHigh", run(18.3, 1.25, 0, true), {"la potenza irradiata è 1.25 volte"}},
                    HonestyCase{"powerBalanceLow", run(18.3, 0.8, 0, true), {"la potenza irradiata è 0.8 volte"}},
                    HonestyCase{"beamTilted", run(18.3, 1.1, 12, true), {"il fascio punta a 12°"}},
                    HonestyCase{
                        "energyStillHigh", run(18.3, 1.1, 0, false), {"l'energia del campo si è fermata a -31.5 dB"}},
                    // The program says 13.263 dB for this design.
                    HonestyCase{"beamNeverFormed", run(9.9, 1.1, 0, true), {"la direttività, 9.9 dBi, è più di 3 dB"}},
                    HonestyCase{"justAboveTheBound", run(10.3, 1.1, 0, true), {}},
                    HonestyCase{"allAtOnce",
                                run(4, 1.3, -15, false),
                                {"la potenza irradiata", "il fascio punta a -15°", "la direttività, 4 dBi",
                                 "l'energia del campo"}}),
    [](const testing::TestParamInfo<HonestyCase> &info) { return std::string(info.param.name); });

TEST(SimulationReport, TheFiguresBesideTheProgramsAtTheDesignFrequency) {
    SimulationResults r = run(18.3, 1.1, 0, true);
    // Each frequency gets its own value, so taking a point other than the third, 10 GHz, would
    // show.
    r.s11 = {-10, -15, -20, -25, -30};
    const SimulationReport report = simulationReport(r, SetWR90());
    EXPECT_DOUBLE_EQ(report.s11AtDesign, -20);
    EXPECT_NEAR(report.directivityDbi, 18.3, 1e-9);
    // Realised: the directivity times the radiated over the incident power.
    EXPECT_NEAR(report.realisedGainDbi, 18.3 + 10 * std::log10(1.1 * 0.99), 1e-9);
    EXPECT_NEAR(report.powerBalance, 1.1, 1e-12);
    // (sin x / x)² is one half at x = 1.39156, and x is 0.3 times the angle, so the full width is
    // 9.28°. The tolerance leaves room for the 0.25° sampling.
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
    // The flat start must not count: a line through all five samples would fall only 1.09 dB a
    // second and give about 28 s instead of 30 / 2 = 15.
    EXPECT_NEAR(*secondsLeft(falling), 15, 1e-9);
    // The line through a noisy fall, not its last two samples.
    const std::vector<EnergySample> noisy{{10, -5}, {11, -6.5}, {12, -7}, {13, -9.5}, {14, -9}};
    // The least-squares slope is -11 / 10. The 31 dB are counted from the last sample, -9 dB, not
    // from the line's value there, -9.6 dB.
    EXPECT_NEAR(*secondsLeft(noisy), 31 / 1.1, 1e-9); // the line falls 1.1 dB a second
    // Rising again, or already past the stop.
    EXPECT_FALSE(secondsLeft({{1, -5}, {2, -4}, {3, -3.5}}));
    EXPECT_DOUBLE_EQ(*secondsLeft({{1, -30}, {2, -35}, {3, -41}}), 0);
}

TEST(SecondsLeft, SaidInMinutesAndTensOfSeconds) {
    // Under a minute the time rounds up to tens, so 41 gives 50 and 3 never shows as 0. From a
    // minute on it rounds down: 131 gives 2 min 10 s and 3599 gives 59 min 50 s.
    EXPECT_EQ(timeLeftText(3), "circa 10 s");
    EXPECT_EQ(timeLeftText(41), "circa 50 s");
    EXPECT_EQ(timeLeftText(60), "circa 1 min");
    EXPECT_EQ(timeLeftText(131), "circa 2 min 10 s");
    EXPECT_EQ(timeLeftText(3599), "circa 59 min 50 s");
}

// Both planes share one table, told apart by the first column, with the axis rows first.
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
    ASSERT_TRUE(probe.model) << probe.refusal;
    ASSERT_TRUE(probe.model->probe);
    const DesignResult &r = *design.result;
    EXPECT_DOUBLE_EQ(probe.model->guideLength, 700);
    // The design measures from the bottom edge and the model from the short at the other end, so
    // each distance is taken from the 700 mm length.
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
    // A depth equal to the 10.16 mm height is already refused: the limit itself is excluded.
    const FieldModelOutcome through =
        fieldModel(design, {.feed = FieldFeed::probe, .guideLength = 700.0, .screwDepth = 10.16});
    EXPECT_FALSE(through.model);
    EXPECT_EQ(through.refusal.rfind("La profondità delle viti di taratura", 0), 0u);
    // Too short a guide, too thick a wall: the template's own refusals.
    const FieldModelOutcome shortGuide = fieldModel(design, {.feed = FieldFeed::probe, .guideLength = 100.0});
    EXPECT_FALSE(shortGuide.model);
    EXPECT_EQ(shortGuide.refusal.rfind("Le fessure e il lanciatore non entrano in 100 mm", 0), 0u);
    const FieldModelOutcome thick = fieldModel(design, {.wallThickness = 30.0});
    EXPECT_FALSE(thick.model);
    EXPECT_EQ(thick.refusal.rfind("Lo spessore della parete", 0), 0u);
    const FieldModelOutcome walled = fieldModel(design, {.wallThickness = 1.0});
    ASSERT_TRUE(walled.model);
    EXPECT_DOUBLE_EQ(walled.model->wall, 1);
    // The comma belongs to the pattern: without it a wall of 1.5 or 10 would match too.
    EXPECT_NE(fieldModelJson(*walled.model).find("\"wall\":1,"), std::string::npos);
}

} // namespace
} // namespace quindra
