// The guide's cross-section as a radiator, held against the exact series of
// a slotted circular cylinder, the infinite wall's limit, and the field
// solver's transverse pattern of the same designs.
#include "calc/design.h"
#include "models/crosssection.h"
#include "models/radiation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace quindra {
namespace {

constexpr double pi = std::numbers::pi;

double dB(std::complex<double> a, std::complex<double> b) { return 20 * std::log10(std::abs(a) / std::abs(b)); }

// A regular polygon of `sides` round a circle of `radius`, counter-clockwise,
// with the middle of one side on + y.
std::vector<PlanePoint> polygon(double radius, int sides) {
    std::vector<PlanePoint> corners;
    for (int i = 0; i < sides; ++i) {
        const double a = -(i + 0.5) * 2 * pi / sides;
        corners.push_back({radius * std::sin(a), radius * std::cos(a)});
    }
    return corners;
}

TEST(CrossSection, MeetsTheExactSeriesOfASlottedCylinder) {
    // k a = 3 and 1: a cylinder a wavelength round and one a sixth of one.
    for (const double ka : {3.0, 1.0}) {
        SCOPED_TRACE(ka);
        const double radius = 10, k = ka / radius;
        const int sides = 180;
        const PlanePoint slot{0, radius * std::cos(pi / sides)};
        const BoundaryField field(polygon(radius, sides), k, {slot}, {{1, 2}, {-3, 1}, {2, -4}, {-0.5, -1}});
        const std::complex<double> front = field(0, 0), exactFront = cylinderSurfaceField(radius, k, 0, 0);
        EXPECT_NEAR(std::abs(front) / std::abs(exactFront), 1, 1e-3);
        for (double angle = 30; angle <= 180; angle += 30) {
            SCOPED_TRACE(angle);
            const std::complex<double> got = field(0, angle), exact = cylinderSurfaceField(radius, k, 0, angle);
            EXPECT_NEAR(dB(got, front), dB(exact, exactFront), 0.02);
            EXPECT_NEAR(std::arg(got / exact) * 180 / pi, 0, 0.1);
        }
    }
}

TEST(CrossSection, AWidePlateIsTheInfiniteWallInFront) {
    // A plate 8 wavelengths wide, a twentieth thick: in front of it the
    // slot's field tends to the infinite wall's, 2 exp(j k x sin phi), with
    // the ripple of the waves its edges send back; behind it, little.
    const double k = 2 * pi / 30, width = 240, thickness = 1.5;
    const BoundaryField field(guideOutline(width, thickness), k, {{0, thickness / 2}}, guideInterior(width, thickness));
    double sum = 0;
    for (int angle = -60; angle <= 60; ++angle)
        sum += std::abs(field(0, angle));
    EXPECT_NEAR(sum / 121, 2, 0.06);
    EXPECT_NEAR(std::abs(field(0, 0)), 2, 0.3);
    EXPECT_LT(std::abs(field(0, 180)), 0.3);
}

// The transverse levels of openEMS's port-fed runs of these designs (normal
// mesh, thin walls), in dB to the front.
struct SolverPattern {
    DesignInput in;
    double at60, at90, at120, at180; // dB
    double width;                    // degrees between the -3 dB points
};

TEST(CrossSection, TheGuidesTransversePatternBesideTheFieldSolvers) {
    const SolverPattern runs[] = {
        {{8, "10", "22.86", "10.16", "16"}, -4.50, -7.60, -9.23, -13.48, 98.0},
        {{8, "10", "22.86", "10.16", "4"}, -5.69, -9.76, -11.89, -16.14, 87.7},
        {{10, "24", "10.668", "4.318", "8"}, -5.80, -10.25, -11.84, -16.11, 87.8},
        {{10, "21", "10.668", "4.318", "8"}, -4.48, -7.55, -9.68, -13.70, 98.7},
    };
    for (const SolverPattern &run : runs) {
        SCOPED_TRACE(run.in.frequency + " GHz, " + run.in.slots + " slots");
        const SlotArray array = *slotArray(calculateDesign(run.in), SlotFaces::one).array;
        const RadiationPattern p = radiationPattern(array, PatternPlane::transverse, 1);
        const auto level = [&](int angle) { return p.points[static_cast<std::size_t>(180 + angle)].level; };
        EXPECT_NEAR(level(60), run.at60, 0.7);
        EXPECT_NEAR(level(90), run.at90, 0.6);
        EXPECT_NEAR(level(120), run.at120, 1.0);
        EXPECT_NEAR(level(180), run.at180, 0.8);
        // The model's beam is 9 - 12 degrees narrower than the solver's.
        EXPECT_NEAR(p.figures.halfPowerWidth, run.width - 10.5, 2);
    }
}

} // namespace
} // namespace quindra
