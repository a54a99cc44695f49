#include "models/tolerance.h"

#include "models/match.h"
#include "calc/numbers.h"
#include "models/radiation.h"
#include "models/roots.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <thread>

namespace quindra {

namespace {

// SplitMix64 (Steele, Lea, Flood 2014): a small generator whose every
// output is a full 64-bit mix of its counter; one a trial.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1): the top 53 bits as a fraction.
    double signedUnit() { return static_cast<double>(next() >> 11) * 0x1.0p-52 - 1; }

private:
    std::uint64_t state_;
};

// The beam direction of displaced slots: the peak of the axis plane's
// pattern near broadside, where the ideal beam points. While the line feeds
// every slot in one phase the peak is broadside exactly
// (PatternField::inPhase); otherwise it is found by Newton's steps from
// the design's beam, and where they do not settle there by five looks
// across half a width, then Brent's search between the best two.
double beamDirection(const PatternField &field, double width, double designed) {
    if (field.inPhase())
        return 0;
    // Near the design's own beam, where a trial's beam stays, Newton's steps.
    if (const auto near = axisPeakNear(field, designed, width / 4, 1e-9))
        return direction(*near);
    const auto f = [&](double angle) { return field.axisAmplitude(angle); };
    constexpr int looks = 4;
    const double step = width / 2 / looks;
    double best = 0, bestValue = -1;
    for (int i = 0; i <= looks; ++i) {
        const double angle = -width / 4 + step * i;
        if (const double v = f(angle); v > bestValue) {
            bestValue = v;
            best = angle;
        }
    }
    return direction(peakBetween(f, best - step, best + step, best, 1e-7));
}

} // namespace

double vswr95Shown(const ToleranceRun &run) { return std::ceil(run.vswr95 * 100 - 1e-9) / 100; }

bool validToleranceOptions(const ToleranceOptions &o) {
    const auto millimetres = [](double v) { return v >= 0 && std::isfinite(v); };
    return millimetres(o.spread) && millimetres(o.lengthSpread) && millimetres(o.widthSpread) &&
           millimetres(o.cutterError) && o.trials >= 1 && o.trials <= maxTrials;
}

double spreadLimit(const SlotArray &array) { return guideWavelength(array.frequency, array.width) / 4; }

double quantile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    const auto n = static_cast<double>(values.size());
    const auto index = std::min(static_cast<std::size_t>(std::max(1.0, std::ceil(share * n))) - 1, values.size() - 1);
    // The index-th smallest: where a sort would put it, without the sort.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

std::vector<ArraySlot> systematicSlots(const SlotArray &array, SystematicError error, double cutterError) {
    std::vector<ArraySlot> slots = array.slots;
    const double scale = error == SystematicError::printedLarge   ? 1 + templateScaleError
                         : error == SystematicError::printedSmall ? 1 - templateScaleError
                                                                  : 1;
    for (ArraySlot &slot : slots)
        switch (error) {
        case SystematicError::cutLong: slot.lengthError += cutterError; break;
        case SystematicError::cutShort: slot.lengthError -= cutterError; break;
        case SystematicError::printedLarge:
        case SystematicError::printedSmall:
            slot.fromShort *= scale;
            slot.offset *= scale;
            slot.lengthError += array.slotLength * (scale - 1);
            slot.widthError += array.slotWidth * (scale - 1);
            break;
        }
    return slots;
}

ToleranceRun toleranceRun(const SlotArray &array, const ToleranceOptions &options) {
    ToleranceRun run;
    run.spread = options.spread;
    run.lengthSpread = options.lengthSpread;
    run.widthSpread = options.widthSpread;
    run.cutterError = options.cutterError;
    const auto trials = static_cast<std::size_t>(std::max(0, options.trials));
    run.vswr.resize(trials);
    run.beamDirection.resize(trials);
    run.sideLobe.resize(trials);
    const PatternFigures ideal = axisFigures(array);
    const double width = ideal.halfPowerWidth;
    // The side lobes stay near their ideal places: looked for within a
    // quarter width of them, on both sides, by Newton's steps (where they do
    // not settle, Brent's search to a thousandth of a width: a lobe's top is
    // flat, its level then off by far less than 0.001 dB).
    const double lobeAt = ideal.sideLobeAngle ? std::abs(*ideal.sideLobeAngle) : 0;

    // The figures of the array with `slots` in place of its own.
    const auto figuresOf = [&](const std::vector<ArraySlot> &slots) {
        ToleranceFigures figures;
        const ArrayDrive drive = arrayDrive(array, slots, array.frequency);
        figures.vswr = matchPoint(array.frequency, std::abs(drive.reflection)).vswr;
        SlotArray displaced = array;
        displaced.slots = slots;
        const PatternField field(displaced, drive.slotVoltages);
        const auto f = [&](double angle) { return field.axisAmplitude(angle); };
        figures.beamDirection = beamDirection(field, width, ideal.peakAngle);
        double lobe = 0;
        if (lobeAt > 0)
            for (const double side : {-1.0, 1.0}) {
                const double at = side * lobeAt;
                const auto top = axisPeakNear(field, at, width / 4, 1e-7);
                lobe = std::max(lobe, f(top ? *top : peakBetween(f, at - width / 4, at + width / 4, at, width / 1000)));
            }
        const double peak = f(figures.beamDirection);
        // To a millionth of a dB, as the pattern's figures.
        figures.sideLobe = lobe > 0 && peak > 0
                               ? std::max(std::round(20 * std::log10(lobe / peak) * 1e6) / 1e6, patternFloor)
                               : patternFloor;
        return figures;
    };

    const auto trial = [&](std::size_t t) {
        SplitMix random(options.seed ^ (0xD1B54A32D192ED03ULL * (t + 1)));
        std::vector<ArraySlot> slots = array.slots;
        for (ArraySlot &slot : slots) {
            slot.fromShort += options.spread * random.signedUnit();
            const double side = slot.offset < 0 ? -1 : 1;
            slot.offset += side * options.spread * random.signedUnit();
        }
        // The cuts after every position: a trial's positions are the seed's alone.
        for (ArraySlot &slot : slots) {
            slot.lengthError += options.lengthSpread * random.signedUnit();
            slot.widthError += options.widthSpread * random.signedUnit();
        }
        const ToleranceFigures figures = figuresOf(slots);
        run.vswr[t] = figures.vswr;
        run.beamDirection[t] = figures.beamDirection;
        run.sideLobe[t] = figures.sideLobe;
    };
    unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(1, trials / 64)));
    if (threads <= 1) {
        for (std::size_t t = 0; t < trials; ++t)
            trial(t);
    } else {
        // Each thread a run of neighbouring trials: no two write beside each other.
        std::vector<std::thread> workers;
        for (unsigned w = 0; w < threads; ++w)
            workers.emplace_back([&, w] {
                const std::size_t first = trials * w / threads, last = trials * (w + 1) / threads;
                for (std::size_t t = first; t < last; ++t)
                    trial(t);
            });
        for (std::thread &worker : workers)
            worker.join();
    }

    run.vswr95 = quantile(run.vswr, 0.95);
    run.shareBelow15 =
        trials
            ? static_cast<double>(std::count_if(run.vswr.begin(), run.vswr.end(), [](double v) { return v < 1.5; })) /
                  static_cast<double>(trials)
            : 0;
    std::vector<double> off;
    for (double direction : run.beamDirection)
        off.push_back(std::abs(direction - ideal.peakAngle));
    run.beam95 = quantile(off, 0.95);
    run.sideLobe95 = quantile(run.sideLobe, 0.95);
    run.frequencyShift = std::abs(arraySlotSensitivity(array).perLength) * options.lengthSpread * 1000;
    run.nominal = figuresOf(array.slots);
    for (std::size_t i = 0; i < std::size(systematicErrors); ++i)
        run.systematic[i] = figuresOf(systematicSlots(array, systematicErrors[i], options.cutterError));
    return run;
}

} // namespace quindra
