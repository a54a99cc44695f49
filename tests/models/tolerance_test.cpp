// The bench tolerances: the random cuts of the trials and the errors made on
// every slot alike.
#include "models/match.h"
#include "models/tolerance.h"
#include "wording/designwords.h"
#include "wording/modelwords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace quindra {
namespace {

SlotArray arrayOf(const DesignInput &input) {
    const SlotArrayOutcome outcome = slotArray(calculateDesign(input), SlotFaces::one);
    EXPECT_TRUE(outcome.array) << slotArrayRefusalText(*outcome.refusal, '.');
    return outcome.array.value_or(SlotArray{});
}
SlotArray wr90() { return arrayOf({8, "10", "22.86", "10.16", "16"}); }
SlotArray wr42() { return arrayOf({10, "24", "10.668", "4.318", "8"}); }

TEST(Tolerance, TheSpreadsDefaultToThePositionsAndAreChecked) {
    const ToleranceOptions o{.spread = 0.4};
    EXPECT_DOUBLE_EQ(o.lengthSpread, 0.4);
    EXPECT_DOUBLE_EQ(o.widthSpread, 0.1);
    EXPECT_DOUBLE_EQ(o.cutterError, 0.4);
    EXPECT_DOUBLE_EQ(ToleranceOptions{.lengthSpread = 0.3}.cutterError, 0.3);

    struct Case {
        ToleranceOptions options;
        bool valid;
    };
    const Case cases[] = {
        {{.spread = 0, .lengthSpread = 0, .widthSpread = 0, .cutterError = 0}, true},
        {{.lengthSpread = -0.1, .cutterError = 0}, false},
        {{.lengthSpread = std::nan("")}, false},
        {{.lengthSpread = INFINITY, .cutterError = 0}, false},
        {{.widthSpread = -0.01}, false},
        {{.widthSpread = std::nan("")}, false},
        {{.cutterError = -0.2}, false},
        {{.cutterError = INFINITY}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.options.lengthSpread << ' ' << c.options.widthSpread << ' '
                                        << c.options.cutterError);
        EXPECT_EQ(validToleranceOptions(c.options), c.valid);
    }

    const ToleranceRun run = toleranceRun(
        wr90(), {.spread = 0.1, .lengthSpread = 0.3, .widthSpread = 0.05, .cutterError = 0.2, .trials = 4});
    EXPECT_EQ(run.spread, 0.1);
    EXPECT_EQ(run.lengthSpread, 0.3);
    EXPECT_EQ(run.widthSpread, 0.05);
    EXPECT_EQ(run.cutterError, 0.2);
}

TEST(Tolerance, TheCutsAreReproducibleWithASeedWhateverTheThreads) {
    const SlotArray array = wr90();
    const ToleranceOptions o{.spread = 0.2, .lengthSpread = 0.2, .widthSpread = 0.05, .trials = 300, .seed = 11};
    ToleranceOptions one = o, many = o, other = o;
    one.threads = 1;
    many.threads = 8;
    other.seed = 12;
    const ToleranceRun a = toleranceRun(array, one), b = toleranceRun(array, many);
    EXPECT_EQ(a.vswr, b.vswr);
    EXPECT_EQ(a.sideLobe, b.sideLobe);
    EXPECT_NE(toleranceRun(array, other).vswr, a.vswr);
}

TEST(Tolerance, WithoutErrorsEveryTrialIsTheDesign) {
    for (const SlotArray &array : {wr90(), wr42()}) {
        SCOPED_TRACE(array.frequency);
        const ToleranceRun run = toleranceRun(
            array, {.spread = 0, .lengthSpread = 0, .widthSpread = 0, .cutterError = 0, .trials = 40, .seed = 3});
        const double nominal = matchAt(array, array.frequency).vswr;
        EXPECT_DOUBLE_EQ(run.nominal.vswr, nominal);
        for (std::size_t t = 0; t < run.vswr.size(); ++t) {
            EXPECT_DOUBLE_EQ(run.vswr[t], nominal) << t;
            EXPECT_DOUBLE_EQ(run.sideLobe[t], run.nominal.sideLobe) << t;
            EXPECT_DOUBLE_EQ(run.beamDirection[t], run.nominal.beamDirection) << t;
        }
        // A cut of 0 mm is no error either.
        for (const SystematicError error : {SystematicError::cutLong, SystematicError::cutShort})
            EXPECT_DOUBLE_EQ(run.of(error).vswr, nominal);
    }
}

TEST(Tolerance, TheCutsReachTheMatchAndLeaveThePositionsAsTheyWere) {
    const SlotArray array = wr90();
    // Cuts alone: the trials differ, and each is the cut it drew.
    struct Case {
        double length, width;
    };
    for (const Case c : {Case{0.2, 0}, Case{0, 0.05}, Case{0.2, 0.05}}) {
        SCOPED_TRACE(testing::Message() << c.length << ' ' << c.width);
        const ToleranceRun run = toleranceRun(
            array, {.spread = 0, .lengthSpread = c.length, .widthSpread = c.width, .trials = 50, .seed = 5});
        EXPECT_EQ(std::set<double>(run.vswr.begin(), run.vswr.end()).size(), run.vswr.size());
    }

    // The positions drawn first: cuts of a nanometre leave every trial's
    // figures where the positions alone put them (drawn otherwise, the
    // positions would move them by far more).
    const ToleranceRun still =
        toleranceRun(array, {.spread = 0.2, .lengthSpread = 0, .widthSpread = 0, .trials = 1000, .seed = 7});
    const ToleranceRun hair =
        toleranceRun(array, {.spread = 0.2, .lengthSpread = 1e-6, .widthSpread = 1e-6, .trials = 1000, .seed = 7});
    for (std::size_t t = 0; t < still.vswr.size(); ++t) {
        ASSERT_NEAR(hair.vswr[t], still.vswr[t], 1e-6) << t;
        ASSERT_NEAR(hair.sideLobe[t], still.sideLobe[t], 1e-4) << t;
        ASSERT_NEAR(hair.beamDirection[t], still.beamDirection[t], 2e-4) << t;
    }
    // The more the cuts may be off, the more the VSWR spreads; and a slot
    // that resonates elsewhere radiates with another phase: the side lobes
    // and the beam move too.
    double last = still.vswr95;
    for (const double length : {0.1, 0.3, 0.6}) {
        SCOPED_TRACE(length);
        const ToleranceRun run =
            toleranceRun(array, {.spread = 0.2, .lengthSpread = length, .widthSpread = 0, .trials = 1000, .seed = 7});
        EXPECT_NE(run.vswr, still.vswr);
        EXPECT_NE(run.sideLobe, still.sideLobe);
        EXPECT_NE(run.beamDirection, still.beamDirection);
        EXPECT_GT(run.vswr95, last);
        last = run.vswr95;
    }
}

TEST(Tolerance, ACutterLongOrShortMovesTheSlotsAwayFromOrTowardsTheDesignFrequency) {
    for (const SlotArray &array : {wr90(), wr42()}) {
        SCOPED_TRACE(array.frequency);
        const double cut = 0.2;
        const ToleranceRun run = toleranceRun(array, {.spread = 0.2, .cutterError = cut, .trials = 1});
        std::vector<ArraySlot> longer = array.slots, shorter = array.slots;
        for (ArraySlot &slot : longer)
            slot.lengthError = cut;
        for (ArraySlot &slot : shorter)
            slot.lengthError = -cut;
        EXPECT_DOUBLE_EQ(run.of(SystematicError::cutLong).vswr, matchAt(array, longer, array.frequency).vswr);
        EXPECT_DOUBLE_EQ(run.of(SystematicError::cutShort).vswr, matchAt(array, shorter, array.frequency).vswr);

        // A longer slot resonates lower. The design's slots resonate below
        // f0 already: cut long, they move away from it and the match at f0
        // gets worse, the more so the larger the cut; cut short they come
        // nearer and it gets better (a larger cut may carry them past f0).
        EXPECT_LT(arraySlotSensitivity(array).perLength, 0);
        EXPECT_LT(arraySlotResonance(array).frequency, array.frequency);
        EXPECT_GT(run.of(SystematicError::cutLong).vswr, run.nominal.vswr);
        EXPECT_LT(run.of(SystematicError::cutShort).vswr, run.nominal.vswr);
        const ToleranceRun less = toleranceRun(array, {.spread = 0.2, .cutterError = cut / 2, .trials = 1});
        EXPECT_GT(run.of(SystematicError::cutLong).vswr, less.of(SystematicError::cutLong).vswr);
        EXPECT_GT(less.of(SystematicError::cutLong).vswr, run.nominal.vswr);
        EXPECT_LT(less.of(SystematicError::cutShort).vswr, run.nominal.vswr);
    }
}

TEST(Tolerance, ATemplatePrintedOffScaleScalesEverySize) {
    const SlotArray array = wr90();
    const ToleranceRun run = toleranceRun(array, {.spread = 0.2, .trials = 1});
    struct Case {
        SystematicError error;
        double scale;
    };
    for (const Case c : {Case{SystematicError::printedLarge, 1.005}, Case{SystematicError::printedSmall, 0.995}}) {
        SCOPED_TRACE(c.scale);
        std::vector<ArraySlot> scaled = array.slots, placesOnly = array.slots, noWidth;
        for (ArraySlot &slot : placesOnly) {
            slot.fromShort *= c.scale;
            slot.offset *= c.scale;
        }
        noWidth = placesOnly;
        for (ArraySlot &slot : noWidth)
            slot.lengthError = array.slotLength * (c.scale - 1);
        scaled = noWidth;
        for (ArraySlot &slot : scaled)
            slot.widthError = array.slotWidth * (c.scale - 1);
        const double vswr = run.of(c.error).vswr;
        EXPECT_NEAR(vswr, matchAt(array, scaled, array.frequency).vswr, 1e-12);
        // Every part of the scale counts.
        EXPECT_GT(std::abs(vswr - matchAt(array, noWidth, array.frequency).vswr), 1e-6);
        EXPECT_GT(std::abs(vswr - matchAt(array, placesOnly, array.frequency).vswr), 1e-6);
        EXPECT_GT(std::abs(vswr - run.nominal.vswr), 1e-6);
    }
    // Larger, every slot is farther from the short and longer. The slots
    // then stand more than half a guide wavelength apart: the line's
    // travelling part reaches each later than its neighbour towards the
    // launcher, and the beam leans towards the top end (+); smaller, towards
    // the launcher. Less than a pure travelling wave would lean it,
    // asin((beta d - pi) / (k0 d)) = 0.22 degrees for 0.5 %: most of the
    // line's wave stands.
    const double large = run.of(SystematicError::printedLarge).beamDirection;
    const double small = run.of(SystematicError::printedSmall).beamDirection;
    const double alike = run.nominal.beamDirection;
    EXPECT_GT(large - alike, 0.02);
    EXPECT_LT(small - alike, -0.02);
    EXPECT_LT(large - alike, 0.22);
    EXPECT_GT(small - alike, -0.22);
}

TEST(Tolerance, TheSummaryGivesTheDesignAndWhatTheErrorsAdd) {
    struct Case {
        double nominal, vswr95;
        const char *said;
    };
    const Case cases[] = {
        {1.466, 1.6149,
         "il progetto ha ROS 1.47 alla frequenza di progetto; con ±0.2 mm (posizioni), ±0.3 mm "
         "(lunghezze), ±0.05 mm (larghezze) il ROS resta sotto 1.62 nel 95% dei casi (+0.15)"},
        {1.5, 1.4501,
         "il progetto ha ROS 1.5 alla frequenza di progetto; con ±0.2 mm (posizioni), ±0.3 mm "
         "(lunghezze), ±0.05 mm (larghezze) il ROS resta sotto 1.46 nel 95% dei casi (-0.04)"},
        {1.2, 1.2,
         "il progetto ha ROS 1.2 alla frequenza di progetto; con ±0.2 mm (posizioni), ±0.3 mm "
         "(lunghezze), ±0.05 mm (larghezze) il ROS resta sotto 1.2 nel 95% dei casi (+0)"},
    };
    for (const Case &c : cases) {
        ToleranceRun run;
        run.spread = 0.2;
        run.lengthSpread = 0.3;
        run.widthSpread = 0.05;
        run.nominal.vswr = c.nominal;
        run.vswr95 = c.vswr95;
        EXPECT_EQ(toleranceSummary(run, '.'), c.said);
    }
    ToleranceRun run;
    run.cutterError = 0.25;
    EXPECT_EQ(systematicErrorName(run, SystematicError::cutLong, ','), "fessure tutte 0,25 mm più lunghe");
    EXPECT_EQ(systematicErrorName(run, SystematicError::cutShort, '.'), "fessure tutte 0.25 mm più corte");
    EXPECT_EQ(systematicErrorName(run, SystematicError::printedLarge, '.'), "dima stampata 0.5% più grande");
    EXPECT_EQ(systematicErrorName(run, SystematicError::printedSmall, '.'), "dima stampata 0.5% più piccola");
}

} // namespace
} // namespace quindra
