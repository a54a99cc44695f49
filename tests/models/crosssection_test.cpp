// The guide's cross-section as a radiator, held against the exact series of
// a slotted circular cylinder, the infinite wall's limit, and the field
// solver's transverse pattern of the same designs.
#include "calc/design.h"
#include "models/crosssection.h"
#include "models/radiation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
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
// mesh; walls of no thickness, or as thick as the guide's standard ones), in
// dB to the front.
struct SolverPattern {
    DesignInput in;
    double wall;                     // mm
    double at60, at90, at120, at180; // dB
    double width;                    // degrees between the -3 dB points
    double narrower;                 // degrees: how much narrower the model's beam was found
};

TEST(CrossSection, TheGuidesTransversePatternBesideTheFieldSolvers) {
    const SolverPattern runs[] = {
        {{8, "10", "22.86", "10.16", "16"}, 0, -4.50, -7.60, -9.23, -13.48, 98.0, 12.0},
        {{8, "10", "22.86", "10.16", "4"}, 0, -5.69, -9.76, -11.89, -16.14, 87.7, 9.0},
        {{10, "24", "10.668", "4.318", "8"}, 0, -5.80, -10.25, -11.84, -16.11, 87.8, 10.7},
        {{10, "21", "10.668", "4.318", "8"}, 0, -4.48, -7.55, -9.68, -13.70, 98.7, 12.1},
        {{8, "10", "22.86", "10.16", "16"}, 1.27, -4.89, -8.47, -9.50, -15.14, 90.5, 5.8},
        {{8, "10", "22.86", "10.16", "4"}, 1.27, -6.28, -10.88, -12.31, -17.87, 80.9, 4.2},
        {{10, "24", "10.668", "4.318", "8"}, 1.016, -5.65, -10.05, -12.45, -15.97, 87.8, 11.1},
    };
    for (const SolverPattern &run : runs) {
        SCOPED_TRACE(run.in.frequency + " GHz, " + run.in.slots + " slots, walls " + std::to_string(run.wall));
        SlotArray array = *slotArray(calculateDesign(run.in), SlotFaces::one).array;
        array.wall = run.wall;
        const RadiationPattern p = radiationPattern(array, PatternPlane::transverse, 1);
        const auto level = [&](int angle) { return p.points[static_cast<std::size_t>(180 + angle)].level; };
        EXPECT_NEAR(level(60), run.at60, 0.7);
        EXPECT_NEAR(level(90), run.at90, 0.7);
        // Within 1 dB but for WR42's run with walls at 120 degrees (1.02).
        EXPECT_NEAR(level(120), run.at120, 1.05);
        EXPECT_NEAR(level(180), run.at180, 1.0);
        // The model's beam is narrower than the solver's: by 9 - 12 degrees
        // against walls of no thickness, by 4 - 6 against WR90's walls of
        // 1.27 mm, whose outer faces the model takes (WR42's of 1.016 mm at
        // 24 GHz: 11, the solver's peak 2 degrees off the normal there).
        EXPECT_NEAR(run.width - p.figures.halfPowerWidth, run.narrower, 1);
    }
}

} // namespace
} // namespace quindra
