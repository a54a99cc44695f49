#include "calc/design.h"

#include "calc/cutoff.h"
#include "calc/guide.h"
#include "calc/numbers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace quindra {

namespace {

// Constants of the calculation, as decimal values exactly as used.

// The half-power beam width of a uniformly fed line of slots, in degrees:
// about 51 lambda0 / L for an aperture L long (0.886 rad × 180 / pi), here
// with L = N × lambdaG / 2.
constexpr double beamWidthFactor = 50.7;
constexpr double searchStep = 0.001; // mm, also the first offset tried
constexpr double searchEnd = 70;     // mm, inclusive
// A slot lambda0 / 50 wide and a little shorter than half a wavelength, where
// a thin slot resonates: 0.485 lambda0.
constexpr double slotDiameterFactor = 0.02;
constexpr double slotHeightFactor = 0.485;
// The launcher's probe, lambdaG / 25 across.
constexpr double launcherDiameterDivisor = 25;
constexpr double screwThreshold = 10; // mm
// The coefficient k of Stevenson's conductance (calc/guide): 2.09 for slots on
// one side of the centre line. For slots on both sides the calculation puts
// 3.5 in its place; the design names no law for that figure.
constexpr double twoSidesFactor = 3.5;

// floor(scale × v) / scale: the cut of a stored value.
double cut(double v, double scale) { return std::floor(scale * v) / scale; }

SlotSearchOutcome passByPass(const StevensonFactors &setup, double a, double t) {
    SlotSearchOutcome outcome;
    outcome.target = t;
    // The offset is a running sum, never a count times the step: the shown
    // offset depends on the rounding of that sum.
    double x = searchStep;
    while (!(x > searchEnd)) {
        ++outcome.passes;
        outcome.lastOffset = x;
        const double g = stevensonConductanceForTheCalculation(setup, x, a);
        outcome.conductance = cut(g, 1000);
        if (outcome.conductance >= t) {
            outcome.offset = cut(x, 1000);
            return outcome;
        }
        x = x + searchStep;
    }
    return outcome;
}

// The loop's running sums, x of pass 1 .. 70 000, added once as the loop adds them.
const std::vector<double> &searchOffsets() {
    static const std::vector<double> offsets = [] {
        std::vector<double> xs;
        double x = searchStep;
        while (!(x > searchEnd)) {
            xs.push_back(x);
            x = x + searchStep;
        }
        return xs;
    }();
    return offsets;
}

// The passes the loop would make, without making them all. The loop stops
// at its first pass whose cut conductance r reaches t, or fails after the
// last one; so:
// - r never exceeds cut(u K): sin² <= 1, and every rounding of u (sin² K)
//   is monotone. Below t there, every pass fails: the outcome is the last
//   pass's.
// - While x (pi / a) stays below pi / 2, less 64 passes where the sine
//   flattens, sin², g and r rise with x (each pass adds far more to the
//   sine than its rounding can take away), so the first pass that reaches
//   t is found by halving, and the 8 before it are looked at again.
// - Anything else (the top of the sine reached first, or not at all, a
//   guide too narrow for the steps) takes the loop itself.
SlotSearchOutcome runSearch(const StevensonFactors &setup, double a, double t) {
    const std::vector<double> &xs = searchOffsets();
    const auto r = [&](std::size_t i) { return cut(stevensonConductanceForTheCalculation(setup, xs[i], a), 1000); };
    const auto passed = [&](std::size_t i) {
        SlotSearchOutcome outcome;
        outcome.target = t;
        outcome.passes = static_cast<int>(i + 1);
        outcome.lastOffset = xs[i];
        outcome.conductance = r(i);
        if (outcome.conductance >= t)
            outcome.offset = cut(xs[i], 1000);
        return outcome;
    };
    if (setup.wavelengths >= 0 && setup.guide >= 0 && cut(setup.wavelengths * setup.guide, 1000) < t)
        return passed(xs.size() - 1);
    constexpr std::size_t flat = 64, lookBack = 8;
    const auto rising = static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), a / 2) - xs.begin());
    if (rising > flat && r(rising - flat - 1) >= t) {
        std::size_t low = 0, high = rising - flat - 1;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (r(middle) >= t)
                high = middle;
            else
                low = middle + 1;
        }
        bool first = true;
        for (std::size_t i = low > lookBack ? low - lookBack : 0; i < low && first; ++i)
            first = r(i) < t;
        if (first)
            return passed(low);
    }
    return passByPass(setup, a, t);
}

// Everything a run computes apart from the two searches, with the search
// factors; built once, checked, then reported step by step.
struct Plan {
    double lambda0 = 0; // unrounded, mm
    double lambdaG = 0; // unrounded, mm
    double t = 0;       // target conductance 1 / N
    StevensonFactors oneSide{};
    StevensonFactors twoSides{};
    DesignResult stored; // the offsets stay absent here
};

Plan makePlan(const DesignNumbers &n) {
    Plan p;
    const double f = n.frequency, a = n.width, b = n.height, N = n.slots;
    DesignResult &r = p.stored;

    // Step 1: free-space wavelength.
    p.lambda0 = freeSpaceWavelength(f);
    r.lambda0 = cut(p.lambda0, 1000);

    // Step 2: guide wavelength.
    p.lambdaG = guideWavelengthFor(p.lambda0, a);
    r.lambdaG = cut(p.lambdaG, 1000);
    r.guideRatio = cut(p.lambdaG / p.lambda0, 1000);

    // Step 3: beam width.
    r.beamWidth = cut((p.lambda0 / ((p.lambdaG / 2) * N)) * beamWidthFactor, 1000);

    // Step 4: gain, then the target conductance of the searches.
    const double ratioTimesN = (p.lambdaG / p.lambda0) * N;
    const double G = (std::log(ratioTimesN) * 10) / std::log(10.0);
    r.gain = std::floor(G * 1000) / 1000;
    p.t = 1 / N;

    // Steps 5 and 6 run later; here only their factors.
    p.oneSide = stevensonFactorsForTheCalculation(p.lambda0, p.lambdaG, a, b, slotConductanceFactor(SlotFaces::one));
    p.twoSides = stevensonFactorsForTheCalculation(p.lambda0, p.lambdaG, a, b, slotConductanceFactor(SlotFaces::both));

    // Step 7: slot size (the product with the factor first, then × 100).
    r.slotDiameter = cut(p.lambda0 * slotDiameterFactor, 100);
    r.slotHeight = cut(p.lambda0 * slotHeightFactor, 100);

    // Step 8: from the cut guide wavelength.
    const double L = r.lambdaG;
    r.slotSpacing = L / 2;
    r.singleSlotOffset = cut(p.lambda0 / 4, 10);
    r.lastSlotToTopEdge = L / 4 + L / 2;
    r.launcherToBottomEdge = L / 4 + L / 2;
    double d = L / 8 + L / 2;
    if (d < screwThreshold)
        d = d + L / 2;
    r.launcherToFirstScrew = d;
    double e = L / 8;
    if (e < screwThreshold)
        e = e + L / 2; // once, even if still below the threshold
    r.screwSpacing = e;
    r.launcherLength = cut(p.lambda0 / 4, 10);
    r.launcherDiameter = L / launcherDiameterDivisor;
    return p;
}

bool positiveFinite(double v) { return v > 0 && std::isfinite(v); }

bool planIsFinite(const Plan &p, double a) {
    // The sine's argument at the search's last step, (70 × pi) / a, is its
    // largest: beyond a double every pass would compare a NaN.
    const double largestArgument = (searchEnd * calculationPi) / a;
    for (double v :
         {p.t, p.oneSide.wavelengths, p.oneSide.guide, p.twoSides.wavelengths, p.twoSides.guide, largestArgument})
        if (!std::isfinite(v))
            return false;
    for (DesignField field : allDesignFields) {
        const auto v = fieldValue(p.stored, field);
        if (v && !std::isfinite(*v))
            return false;
    }
    return true;
}

// The checks of a run, in their order; on success `plan` holds the values.
std::optional<InputRefusal> check(const DesignNumbers &n, Plan &plan) {
    using Kind = InputRefusal::Kind;
    if (!positiveFinite(n.frequency))
        return InputRefusal{Kind::frequency};
    if (!positiveFinite(n.width))
        return InputRefusal{Kind::width};
    if (!positiveFinite(n.height))
        return InputRefusal{Kind::height};
    if (!positiveFinite(n.slots))
        return InputRefusal{Kind::slots};
    // The guide carries the wave only above its cut-off, lambda0 < 2 a.
    if (!(freeSpaceWavelength(n.frequency) < 2 * n.width)) {
        const double cutOff = te10CutOff(n.width); // GHz
        if (!std::isfinite(cutOff))
            return InputRefusal{Kind::outOfRange};
        return InputRefusal{Kind::cutOff, cutOff};
    }
    plan = makePlan(n);
    if (!planIsFinite(plan, n.width))
        return InputRefusal{Kind::outOfRange};
    return std::nullopt;
}

std::atomic<long long> runs{0};

} // namespace

double slotConductanceFactor(SlotFaces faces) {
    return faces == SlotFaces::one ? stevensonCoefficient : twoSidesFactor;
}

SlotSearchOutcome searchSlotOffset(double lambda0, double lambdaG, double a, double b, double k, double t) {
    return runSearch(stevensonFactorsForTheCalculation(lambda0, lambdaG, a, b, k), a, t);
}

SlotSearchOutcome searchSlotOffsetPassByPass(double lambda0, double lambdaG, double a, double b, double k, double t) {
    return passByPass(stevensonFactorsForTheCalculation(lambda0, lambdaG, a, b, k), a, t);
}

DesignNumbers readDesignNumbers(const DesignInput &input) {
    return {readBoxNumber(input.frequency), readBoxNumber(input.width), readBoxNumber(input.height),
            readNumber(input.slots)};
}

std::optional<InputRefusal> validateDesignInput(const DesignInput &input) {
    Plan plan;
    return check(readDesignNumbers(input), plan);
}

std::vector<SlotFaces> Design::failedSearches() const {
    std::vector<SlotFaces> failed;
    for (SlotFaces faces : {SlotFaces::one, SlotFaces::both})
        if (searches[static_cast<std::size_t>(faces)] && !search(faces).offset)
            failed.push_back(faces);
    return failed;
}

const BandCheck *Design::firstWarning() const {
    for (const BandCheck &check : checks)
        if (check.level == BandCheck::Level::warning)
            return &check;
    return nullptr;
}

long long designRunCount() { return runs.load(); }

namespace {

// The run of `numbers`, read already; `input` the texts that stand for them.
Design runDesign(const DesignInput &input, const DesignNumbers &numbers, DesignSteps &steps) {
    ++runs;
    Design design;
    design.input = input;
    steps.progress(1);
    const DesignNumbers &n = design.numbers = numbers;
    steps.progress(10);
    Plan plan;
    if ((design.refusal = check(n, plan)))
        return design;

    DesignResult r = plan.stored;
    auto store = [&](DesignField field) { steps.value(field, *fieldValue(r, field)); };
    auto search = [&](SlotFaces faces, const StevensonFactors &setup, std::optional<double> &slot, DesignField field) {
        const SlotSearchOutcome &outcome =
            design.searches[static_cast<std::size_t>(faces)].emplace(runSearch(setup, n.width, plan.t));
        if (outcome.offset) {
            slot = outcome.offset;
            store(field);
        } else {
            steps.searchFailed(faces, outcome);
        }
    };

    steps.progress(20);
    store(DesignField::lambda0);
    steps.progress(30);
    store(DesignField::lambdaG);
    store(DesignField::guideRatio);
    steps.progress(40);
    store(DesignField::beamWidth);
    steps.progress(50);
    store(DesignField::gain);
    steps.progress(60);
    search(SlotFaces::one, plan.oneSide, r.offsetOneSide, DesignField::offsetOneSide);
    steps.progress(70);
    search(SlotFaces::both, plan.twoSides, r.offsetTwoSides, DesignField::offsetTwoSides);
    steps.progress(80);
    store(DesignField::slotDiameter);
    store(DesignField::slotHeight);
    steps.progress(90);
    for (DesignField field : {DesignField::slotSpacing, DesignField::singleSlotOffset, DesignField::lastSlotToTopEdge,
                              DesignField::launcherToBottomEdge, DesignField::launcherToFirstScrew,
                              DesignField::screwSpacing, DesignField::launcherLength, DesignField::launcherDiameter})
        store(field);
    steps.progress(100);
    design.result = r;
    design.checks = checkBand(n.frequency, n.width, n.height, input.waveguidePosition);
    return design;
}

// No one follows the steps.
class Unwatched final : public DesignSteps {
public:
    void progress(int) override {}
    void value(DesignField, double) override {}
    void searchFailed(SlotFaces, const SlotSearchOutcome &) override {}
};

} // namespace

Design calculateDesign(const DesignInput &input, DesignSteps &steps) {
    return runDesign(input, readDesignNumbers(input), steps);
}

Design calculateDesign(const DesignInput &input) {
    Unwatched unwatched;
    return runDesign(input, readDesignNumbers(input), unwatched);
}

Design calculateDesign(const DesignInput &input, const DesignNumbers &numbers) {
    Unwatched unwatched;
    return runDesign(input, numbers, unwatched);
}

} // namespace quindra
