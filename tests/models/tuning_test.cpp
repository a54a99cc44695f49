// The slots corrected by the model: each alone resonant at f0 with the
// conductances adding up to the guide's admittance, then with their mutual
// coupling the whole array matched at f0.
#include "models/match.h"
#include "models/tuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quindra {
namespace {

struct TuningCase {
    const char *name;
    DesignInput input;
    SlotFaces faces;
};

const TuningCase tuningCases[] = {
    {"WR90 10 GHz 4 slots", {8, "10", "22.86", "10.16", "4"}, SlotFaces::one},
    {"WR90 10 GHz 16 slots", {8, "10", "22.86", "10.16", "16"}, SlotFaces::one},
    {"WR90 10 GHz 16 slots, both faces", {8, "10", "22.86", "10.16", "16"}, SlotFaces::both},
    {"WR42 24 GHz 8 slots", {10, "24", "10.668", "4.318", "8"}, SlotFaces::one},
    {"WR340 2.45 GHz 8 slots", {2, "2.45", "86.36", "43.18", "8"}, SlotFaces::one},
};

class Tuning : public testing::TestWithParam<TuningCase> {};

TEST_P(Tuning, TheCorrectedSlotsResonateAndMatchAtTheDesignFrequency) {
    const SlotArrayOutcome outcome = slotArray(calculateDesign(GetParam().input), GetParam().faces);
    ASSERT_TRUE(outcome.array);
    const SlotArray &array = *outcome.array;
    const double f0 = array.frequency, pi = std::numbers::pi;
    const auto admittance = [&](const SlotArray &a) {
        const std::complex<double> g = arrayReflection(a, a.slots, f0);
        return (1.0 - g) / (1.0 + g);
    };
    // The program's cut, in the model, is off the match at f0.
    EXPECT_GT(std::abs(admittance(array) - 1.0), 0.05);
    const auto tuned = tunedSlots(array);
    ASSERT_TRUE(tuned);

    // Each slot alone: resonant at f0 at its offset, the places' resonant
    // conductances adding up to 1.
    const SlotArray alone = withCorrectedSlots(array, tuned->alone);
    const auto resonance = slotResonance(array.width, array.height, f0, modelledSlot(alone));
    ASSERT_TRUE(resonance);
    EXPECT_NEAR(resonance->frequency, f0, 1e-6 * f0);
    const double places = static_cast<double>(array.slots.size()) * slotsPerPlace(array);
    EXPECT_NEAR(places * resonance->fullConductance * std::pow(std::sin(pi * tuned->alone.offset / array.width), 2), 1,
                1e-5);

    // With the coupling: matched at f0, within 2 % of 1 (here to the
    // Newton steps' end), its slots' voltages within a fifth of each other.
    const SlotArray coupled = withCorrectedSlots(array, tuned->coupled);
    EXPECT_LT(std::abs(admittance(coupled) - 1.0), 0.02);
    EXPECT_LT(std::abs(tuned->coupled.inputAdmittance - 1.0), 1e-6);
    EXPECT_LT(tuned->coupled.uniformity, 1.2);
    // The corrected slots are the program's places and sides, shorter (the
    // program's 0.485 lambda0 slots resonate low) by at most 5 %.
    ASSERT_EQ(coupled.slots.size(), array.slots.size());
    for (std::size_t i = 0; i < array.slots.size(); ++i) {
        EXPECT_EQ(coupled.slots[i].fromShort, array.slots[i].fromShort);
        EXPECT_EQ(coupled.slots[i].offset > 0, array.slots[i].offset > 0);
    }
    EXPECT_LT(tuned->alone.slotLength, array.slotLength);
    EXPECT_GT(tuned->coupled.slotLength, 0.95 * array.slotLength);
    EXPECT_LT(tuned->coupled.slotLength, 1.05 * array.slotLength);
}

INSTANTIATE_TEST_SUITE_P(Designs, Tuning, testing::ValuesIn(tuningCases), [](const auto &info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

} // namespace
} // namespace quindra
