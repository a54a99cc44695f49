// The guide's physics: the wavelengths against the textbook's propagation
// constant, and Stevenson's conductance as the calculation groups it (with
// its own pi) against the models' grouping (with the full-precision pi).
#include "calc/design.h"
#include "calc/guide.h"
#include "models/slotarray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace quindra {
namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();

struct GuideCase {
    double f; // GHz
    double a; // mm
    double b; // mm
    double x; // mm off the centre line
    double k; // Stevenson's coefficient, or the calculation's 3.5
};

// From just above the cut-off to the top of a band, offsets from the search's
// first step to the side of the centre line where sin² is 1.
constexpr GuideCase cases[] = {
    {10, 22.86, 10.16, 1.969, 2.09},   // WR90, the first example's slots
    {6.6, 22.86, 10.16, 5, 2.09},      // WR90 just above its 6.56 GHz cut-off
    {12.4, 22.86, 10.16, 11.43, 3.5},  // WR90's band top, full coupling
    {1.7, 165.1, 82.55, 0.001, 2.09},  // WR650, the search's first offset
    {1.12, 165.1, 82.55, 60, 3.5},     // WR650's band bottom
    {24, 10.668, 4.318, 0.5, 3.5},     // WR42
    {2.4, 86.36, 43.18, 20, 2.09},     // WR340
};

TEST(GuidePhysics, WavelengthsAreTheTextbooksTe10) {
    // Pozar, sec. 3.3: beta = sqrt(k0² - (pi / a)²), lambdaG = 2 pi / beta.
    for (const GuideCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " GHz in " << c.a << " mm");
        EXPECT_EQ(freeSpaceWavelength(c.f), 300 / c.f);
        const double k0 = 2 * std::numbers::pi / (300 / c.f);
        const double beta = std::sqrt(k0 * k0 - (std::numbers::pi / c.a) * (std::numbers::pi / c.a));
        // The square root near the cut-off loses what the subtraction cancels.
        const double cancellation = (k0 * k0) / (beta * beta);
        EXPECT_NEAR(guideWavelength(c.f, c.a), 2 * std::numbers::pi / beta,
                    (2 * std::numbers::pi / beta) * 16 * epsilon * cancellation);
        EXPECT_NEAR(guideWavenumber(c.f, c.a), beta, beta * 16 * epsilon * cancellation);
        EXPECT_EQ(guideWavelength(c.f, c.a), guideWavelengthFor(freeSpaceWavelength(c.f), c.a));
    }
    // At and beyond the cut-off the guide carries nothing.
    EXPECT_TRUE(std::isnan(guideWavelength(1, 22.86)));
}

TEST(GuidePhysics, StevensonsConductanceOfTheCalculationHoldsTheModels) {
    // The calculation's pi, as written; the two differ by about 1e-15 of pi.
    EXPECT_EQ(calculationPi, 3.14159265358979);
    const double piDifference = std::abs(std::numbers::pi - 3.14159265358979) / std::numbers::pi;
    for (const GuideCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " GHz in " << c.a << " mm, x = " << c.x);
        const double lambda0 = freeSpaceWavelength(c.f), lambdaG = guideWavelength(c.f, c.a);
        SlotArray array;
        array.width = c.a;
        array.height = c.b;
        array.conductanceFactor = c.k;
        // The models' conductance, with the full-precision pi.
        const double models = slotConductance(array, c.f, c.x);
        const StevensonFactors factors = stevensonFactorsForTheCalculation(lambda0, lambdaG, c.a, c.b, c.k);
        const double calculation = stevensonConductanceForTheCalculation(factors, c.x, c.a);
        const double pi = std::numbers::pi;

        // Stevenson's formula written out, in long double.
        const long double theta1 = std::numbers::pi_v<long double> * lambda0 / (2.0L * lambdaG);
        const long double theta2 = std::numbers::pi_v<long double> * c.x / c.a;
        const long double written = c.k * (c.a * static_cast<long double>(lambdaG)) / (c.b * lambda0) *
                                    std::pow(std::cos(theta1), 2) * std::pow(std::sin(theta2), 2);
        // d ln g / d ln pi: how much of a relative change of pi reaches g.
        const double sensitivity =
            static_cast<double>(std::abs(2 * theta1 * std::tan(theta1)) + std::abs(2 * theta2 / std::tan(theta2)));
        const double rounding = 8 * epsilon + 2 * epsilon * sensitivity;

        // The same pi: the two groupings of one product, a few roundings apart.
        EXPECT_EQ(stevensonConductance(stevensonFactors(lambda0, lambdaG, c.a, c.b, c.k, calculationPi), c.x, c.a,
                                       calculationPi),
                  calculation);
        EXPECT_NEAR(stevensonConductance(stevensonFactors(lambda0, lambdaG, c.a, c.b, c.k, pi), c.x, c.a, pi),
                    models, models * rounding);
        EXPECT_NEAR(models, static_cast<double>(written), static_cast<double>(written) * rounding);
        // The calculation's pi against the full one: no further apart than
        // the two values of pi make them.
        EXPECT_NEAR(calculation, models, models * (piDifference * sensitivity + rounding));
    }
}

TEST(GuidePhysics, TheSearchStopsWhereTheCalculationsConductanceReachesItsShare) {
    // WR90 at 10 GHz, 16 slots: the first offset whose cut conductance reaches 1 / 16.
    const double lambda0 = freeSpaceWavelength(10), lambdaG = guideWavelength(10, 22.86);
    const SlotSearchOutcome found = searchSlotOffset(lambda0, lambdaG, 22.86, 10.16, 2.09, 1.0 / 16);
    ASSERT_TRUE(found.offset.has_value());
    const StevensonFactors factors = stevensonFactorsForTheCalculation(lambda0, lambdaG, 22.86, 10.16, 2.09);
    const double g = stevensonConductanceForTheCalculation(factors, found.lastOffset, 22.86);
    EXPECT_EQ(std::floor(1000 * g) / 1000, found.conductance);
    EXPECT_GE(found.conductance, 1.0 / 16);
    EXPECT_LT(std::floor(1000 * stevensonConductanceForTheCalculation(factors, found.lastOffset - 0.001, 22.86)) / 1000,
              1.0 / 16);
}

} // namespace
} // namespace quindra
