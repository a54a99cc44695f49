// The searches the figures rest on: Brent's crossing and peak on curves
// whose answers are known, and the batch row's figures found by them
// beside the same figures found plainly (golden sections, halvings, the
// pattern's direct sum), on a seeded set of designs.
#include "models/figures.h"
#include "models/match.h"
#include "models/radiation.h"
#include "models/roots.h"
#include "models/waves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace quindra {
namespace {

TEST(Searches, CrossingsAndPeaksOfKnownCurves) {
    struct Case {
        const char *name;
        std::function<double(double)> g;
        double inside, outside, crossing;
    };
    const double pi = std::numbers::pi;
    const std::vector<Case> crossings{
        {"a line", [](double x) { return 2 * x - 1; }, 0, 3, 0.5},
        {"a cubic", [](double x) { return x * x * x - 2; }, 0, 4, std::cbrt(2.0)},
        {"a cosine, from above", [](double x) { return -std::cos(x); }, 0, 3, pi / 2},
        {"a kinked line", [](double x) { return x < 1 ? x - 2 : 10 * (x - 1.1); }, 0, 5, 1.1},
        {"at the inside end", [](double x) { return x; }, 0, 1, 0},
        {"both ends inside: the outside end", [](double x) { return -1 - x * 0; }, 0, 1, 1},
        {"both ends outside: the inside end", [](double x) { return 1 + x * 0; }, 0, 1, 0},
    };
    for (const Case &c : crossings) {
        int looks = 0;
        const double at = crossingBetween(
            [&](double x) {
                ++looks;
                return c.g(x);
            },
            c.inside, c.outside, 1e-13);
        EXPECT_NEAR(at, c.crossing, 2e-13) << c.name;
        // On the inside, where there is a crossing.
        if (c.g(c.inside) <= 0 && c.g(c.outside) > 0) {
            EXPECT_LE(c.g(at), 0) << c.name;
        }
        EXPECT_LE(looks, 60) << c.name;
    }

    struct Peak {
        const char *name;
        std::function<double(double)> f;
        double lo, hi, guess, peak;
    };
    const std::vector<Peak> peaks{
        {"a parabola", [](double x) { return 3 - (x - 0.3) * (x - 0.3); }, -1, 1, 0, 0.3},
        {"a cosine", [](double x) { return std::cos(x - 1); }, 0, 2.5, 0.2, 1},
        {"a sinc's main lobe", [](double x) { return x == 0 ? 1 : std::sin(x) / x; }, -2, 1.5, 1, 0},
        {"a tent", [](double x) { return 1 - std::abs(x - 0.7); }, 0, 1, 0.1, 0.7},
        {"rising to the end", [](double x) { return x; }, 0, 1, 0.5, 1},
    };
    for (const Peak &p : peaks) {
        const double at = peakBetween(p.f, p.lo, p.hi, p.guess, 1e-10);
        EXPECT_NEAR(at, p.peak, 5e-8) << p.name;
    }
}

SlotArray arrayOf(const DesignInput &input) { return *slotArray(calculateDesign(input), SlotFaces::one).array; }

// A trial's slots: each place moved by up to `spread` mm (seeded).
SlotArray displaced(SlotArray array, double spread, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> by(-spread, spread);
    for (ArraySlot &slot : array.slots)
        slot.fromShort += by(random);
    return array;
}

TEST(Searches, TheAxisPlanesQuickSumsAndBendsAreTheDirectOnes) {
    struct Case {
        const char *name;
        SlotArray array;
    };
    const SlotArray wr90 = arrayOf({-1, "10", "22.86", "10.16", "16"});
    const SlotArray wr42 = arrayOf({-1, "24", "10.668", "4.318", "8"});
    const std::vector<Case> cases{
        {"WR90 as designed", wr90},
        {"WR90, places 0.3 mm off (the long series)", displaced(wr90, 0.3, 1)},
        {"WR90, places 0.02 mm off (the short series)", displaced(wr90, 0.02, 2)},
        {"WR42, places 2 mm off (summed directly)", displaced(wr42, 2, 3)},
    };
    for (const Case &c : cases) {
        const PatternField field(c.array, arrayDrive(c.array, c.array.slots, c.array.frequency).slotVoltages);
        const auto lnF = [&](double angle) { return std::log(field.axisAmplitude(angle)); };
        for (const double angle : {-31.0, -7.5, -0.4, 0.0, 2.25, 11.0, 40.0}) {
            const double direct = field(PatternPlane::axis, angle);
            EXPECT_NEAR(field.axisAmplitude(angle), direct, 1e-12 * direct) << c.name << " at " << angle;
            // Against central differences of ln F (step 1e-4 degrees: their
            // own error stays below 1e-6 of the slope, steep beside a null).
            const double h = 1e-4;
            const double slope = (lnF(angle + h) - lnF(angle - h)) / (2 * h);
            const double curvature = (lnF(angle + h) - 2 * lnF(angle) + lnF(angle - h)) / (h * h);
            const PatternField::Bend bend = field.axisBend(angle);
            EXPECT_NEAR(bend.slope, slope, 1e-6 * (1 + std::abs(slope))) << c.name << " at " << angle;
            EXPECT_NEAR(bend.curvature, curvature, 1e-3 * (1 + std::abs(curvature))) << c.name << " at " << angle;
        }
        // Newton's steps to the beam: where Brent's search finds it.
        const auto f = [&](double angle) { return field.axisAmplitude(angle); };
        const auto newton = axisPeakNear(field, 0.5, 3, 1e-10);
        ASSERT_TRUE(newton) << c.name;
        EXPECT_NEAR(*newton, peakBetween(f, -2, 2, 0, 1e-10), 1e-6) << c.name;
    }
    // Not near a peak: a start in a null's valley, or a peak beyond reach.
    const PatternField field(wr90, arrayDrive(wr90, wr90.slots, wr90.frequency).slotVoltages);
    EXPECT_FALSE(axisPeakNear(field, 4, 0.1, 1e-9));
}

// The figures as they were found before the quick searches: the pattern's
// direct sum, golden sections and halvings run far past the digits kept.
double goldenPeak(const std::function<double(double)> &f, double lo, double hi) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo), f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 80; ++i)
        if (f1 < f2) {
            lo = x1, x1 = x2, f1 = f2, x2 = lo + ratio * (hi - lo), f2 = f(x2);
        } else {
            hi = x2, x2 = x1, f2 = f1, x1 = hi - ratio * (hi - lo), f1 = f(x1);
        }
    return (lo + hi) / 2;
}

double halved(const std::function<bool(double)> &inside, double in, double out) {
    for (int i = 0; i < 80; ++i) {
        const double middle = (in + out) / 2;
        (inside(middle) ? in : out) = middle;
    }
    return in;
}

DesignFigures plainFigures(const Design &design) {
    const SlotArray array = *slotArray(design, SlotFaces::one).array;
    const PatternField field(array);
    const auto f = [&](double angle) { return field(PatternPlane::axis, angle); };
    const double length = static_cast<double>(array.slots.size()) * guideWavelengthAt(array.frequency, array.width) / 2;
    const double width = std::min(90.0, 51 * wavelengthAt(array.frequency) / length);
    DesignFigures figures;
    const double peakAngle = direction(goldenPeak(f, -width / 2, width / 2));
    const double peak = f(peakAngle), half = peak / std::sqrt(2.0);
    const auto above = [&](double angle) { return f(angle) >= half; };
    const double right = halved(above, peakAngle, peakAngle + width);
    const double left = halved(above, peakAngle, peakAngle - width);
    figures.patternWidth = std::round((right - left) * 1e6) / 1e6;
    std::optional<double> lobe;
    for (const double side : {1.0, -1.0}) {
        const double step = side * width / 40;
        double at = side > 0 ? right : left, value = f(at);
        bool rising = false;
        for (int i = 0; i < 160; ++i) {
            const double next = f(at + step);
            if (!rising && next > value)
                rising = true;
            else if (rising && next < value) {
                const double top = f(goldenPeak(f, at - step, at + step));
                if (!lobe || top > *lobe)
                    lobe = top;
                break;
            }
            at += step;
            value = next;
        }
    }
    if (lobe)
        figures.sideLobe = std::round(20 * std::log10(*lobe / peak) * 1e6) / 1e6;
    const double f0 = array.frequency, step = f0 * 1e-3;
    const auto matched = [&](double at) { return matchAt(array, at).vswr <= 2; };
    if (matched(f0)) {
        double edges[2];
        for (int side = 0; side < 2; ++side) {
            const double direction = side == 0 ? -1 : 1;
            double inside = f0;
            for (long k = 1;; ++k) {
                const double at = f0 + direction * static_cast<double>(k) * step;
                if (!matched(at)) {
                    edges[side] = halved(matched, inside, at);
                    break;
                }
                inside = at;
            }
        }
        figures.vswr2Bandwidth = std::round((edges[1] - edges[0]) * 1e6) / 1e6;
    }
    return figures;
}

// Two and three slots make a beam as wide as the plane: their figures
// from samples a twentieth of a width apart, beside samples every 0.05°.
TEST(Searches, AWideBeamsFiguresFromFewerSamplesAreTheSame) {
    int compared = 0;
    for (const char *guide : {"165.1 82.55 1.3", "72.136 34.036 3.3", "22.86 10.16 8.5", "22.86 10.16 10",
                              "22.86 10.16 12", "10.668 4.318 24"})
        for (const char *slots : {"2", "3"}) {
            std::istringstream words(guide);
            std::string width, height, frequency;
            words >> width >> height >> frequency;
            const auto outcome = slotArray(calculateDesign({-1, frequency, width, height, slots}), SlotFaces::one);
            if (!outcome.array)
                continue;
            const PatternField field(*outcome.array);
            const PatternFigures quick = axisFigures(*outcome.array);
            const PatternFigures dense =
                patternFigures([&](double angle) { return field(PatternPlane::axis, angle); }, -90, 90, 0.05);
            const std::string what = std::string(guide) + " GHz, " + slots + " slots";
            EXPECT_EQ(quick.peakAngle, dense.peakAngle) << what;
            EXPECT_NEAR(quick.halfPowerWidth, dense.halfPowerWidth, 1.001e-6) << what;
            ASSERT_EQ(quick.sideLobeLevel.has_value(), dense.sideLobeLevel.has_value()) << what;
            if (quick.sideLobeLevel) {
                EXPECT_NEAR(*quick.sideLobeLevel, *dense.sideLobeLevel, 1.001e-6) << what;
                EXPECT_NEAR(*quick.sideLobeAngle, *dense.sideLobeAngle, 1.001e-4) << what;
            }
            ++compared;
        }
    EXPECT_GE(compared, 10);
}

TEST(Searches, TheRowsFiguresAreThePlainSearchesDigits) {
    struct Guide {
        const char *width, *height;
        double low, high;
    };
    const std::vector<Guide> guides{{"165.1", "82.55", 1.15, 1.7},   {"72.136", "34.036", 2.7, 3.9},
                                    {"34.849", "15.799", 6, 8.1},    {"22.86", "10.16", 8.4, 12.2},
                                    {"15.799", "7.899", 12.6, 17.8}, {"10.668", "4.318", 18.5, 26}};
    const std::vector<int> counts{4, 6, 8, 10, 12, 16, 20, 24};
    std::mt19937_64 random(20261221);
    int compared = 0, same = 0;
    for (int i = 0; i < 48; ++i) {
        const Guide &g = guides[random() % guides.size()];
        const double f = g.low + (g.high - g.low) * std::uniform_real_distribution<double>(0, 1)(random);
        char frequency[32];
        std::snprintf(frequency, sizeof frequency, "%.3f", f);
        const int n = counts[random() % counts.size()];
        const Design design = calculateDesign({-1, frequency, g.width, g.height, std::to_string(n)});
        if (!slotArray(design, SlotFaces::one).array)
            continue;
        const DesignFigures quick = designFigures(design), plain = plainFigures(design);
        const std::string what =
            std::string(frequency) + " GHz " + g.width + " x " + g.height + ", " + std::to_string(n) + " slots";
        ASSERT_EQ(quick.patternWidth.has_value(), plain.patternWidth.has_value()) << what;
        ASSERT_EQ(quick.sideLobe.has_value(), plain.sideLobe.has_value()) << what;
        ASSERT_EQ(quick.vswr2Bandwidth.has_value(), plain.vswr2Bandwidth.has_value()) << what;
        // The last kept digit may differ by one where the value lies at a
        // rounding's edge; everything else is the same.
        const auto check = [&](const std::optional<double> &a, const std::optional<double> &b, const char *figure) {
            if (!a)
                return;
            ++compared;
            same += *a == *b;
            EXPECT_NEAR(*a, *b, 1.001e-6) << what << ": " << figure;
        };
        check(quick.patternWidth, plain.patternWidth, "width");
        check(quick.sideLobe, plain.sideLobe, "side lobe");
        check(quick.vswr2Bandwidth, plain.vswr2Bandwidth, "VSWR 2 band");
    }
    EXPECT_GE(compared, 120);
    EXPECT_GE(same, compared * 98 / 100) << same << " of " << compared;
    std::printf("%d of %d figures the same to the last digit\n", same, compared);
}

} // namespace
} // namespace quindra
