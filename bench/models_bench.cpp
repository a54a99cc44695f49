// How long the theoretical models take for the largest design of the
// catalogue (WR650 at the bottom of its band, 24 slots): the pattern every
// 0.1 degree, one slot's resonance solved, the match at 1000 frequencies
// (for a design seen before, its slots' resonance and coupling kept, and for
// a new one), the match at the connector, a tolerance run of 2000 trials on
// one core and on every core, the three figures of a batch row, the gain
// (directivity over the sphere, walls, match) with the guide's cross-section
// solved already and the cross-section's solve itself (a new wavenumber each
// time), and the diagrams window drawing them all after a run.
#include "models/figures.h"
#include "models/gain.h"
#include "models/waves.h"
#include "models/launcher.h"
#include "models/slotresonance.h"
#include "models/match.h"
#include "models/radiation.h"
#include "models/tolerance.h"
#include "ui/plots/plotswindow.h"
#include "ui/common/dialogs.h"

#include <benchmark/benchmark.h>

#include <string>

#include <cmath>

#include <QApplication>

namespace {

const quindra::Design &largest() {
    static const quindra::Design design = quindra::calculateDesign({0, "1.12", "165.1", "82.55", "24"});
    return design;
}
const quindra::SlotArray &largestArray() {
    static const quindra::SlotArray array = *quindra::slotArray(largest(), quindra::SlotFaces::one).array;
    return array;
}

void BM_PatternEveryTenthOfADegree(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::radiationPattern(largestArray(), quindra::PatternPlane::axis, 0.1));
}

void BM_MatchAt1000Frequencies(benchmark::State &state) {
    const quindra::MatchBand range = quindra::matchRange(largestArray());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            quindra::matchCurve(largestArray(), range.low, range.high, (range.high - range.low) / 999));
}

void BM_SlotResonance(benchmark::State &state) {
    const quindra::SlotArray &a = largestArray();
    const quindra::SlotShape slot = quindra::modelledSlot(a);
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::slotResonance(a.width, a.height, a.frequency, slot));
}

// A design not seen before each time (its frequency a billionth apart): its
// slots' resonance, their coupling at the frequencies the curve needs.
void BM_MatchAt1000FrequenciesOfANewDesign(benchmark::State &state) {
    quindra::SlotArray a = largestArray();
    const quindra::MatchBand range = quindra::matchRange(a);
    for (auto _ : state) {
        a.frequency *= 1 + 1e-9;
        benchmark::DoNotOptimize(quindra::matchCurve(a, range.low, range.high, (range.high - range.low) / 999));
    }
}

void BM_ConnectorMatchAt241Frequencies(benchmark::State &state) {
    const quindra::MatchBand range = quindra::matchRange(largestArray());
    const auto launcher = quindra::launcherGeometry(largest());
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::connectorMatchCurve(largestArray(), *launcher, range.low, range.high,
                                                              (range.high - range.low) / 240));
}

void BM_Tolerance2000Trials(benchmark::State &state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::toleranceRun(largestArray(), {.trials = 2000, .threads = threads}));
}

void BM_GainOfAKnownGuide(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::arrayGain(largestArray()));
}

void BM_CrossSectionSolve(benchmark::State &state) {
    const quindra::SlotArray &a = largestArray();
    const double offset = std::abs(a.slots.front().offset);
    double k = quindra::wavenumberAt(a.frequency);
    for (auto _ : state) {
        k *= 1 + 1e-9;
        const double h = a.height / 2;
        benchmark::DoNotOptimize(quindra::BoundaryField(quindra::guideOutline(a.width, a.height), k,
                                                        {{offset, h}, {-offset, h}},
                                                        quindra::guideInterior(a.width, a.height)));
    }
}

void BM_BatchRowFigures(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::designFigures(largest()));
}

// A batch row's figures once its slots are solved (the first example's
// guide and frequency, 2 to 24 slots): the pattern's searches and the band's.
void BM_BatchRowFiguresWR90(benchmark::State &state) {
    const quindra::Design design =
        quindra::calculateDesign({-1, "10", "22.86", "10.16", std::to_string(state.range(0))});
    quindra::designFigures(design);
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::designFigures(design));
}

// The two halves of the same figures: the pattern's searches, the band's.
quindra::SlotArray solvedArray(long slots) {
    const quindra::Design design = quindra::calculateDesign({-1, "10", "22.86", "10.16", std::to_string(slots)});
    return *quindra::slotArray(design, quindra::SlotFaces::one).array;
}

void BM_BatchRowPatternWR90(benchmark::State &state) {
    const quindra::SlotArray array = solvedArray(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::axisFigures(array));
}

void BM_BatchRowBandWR90(benchmark::State &state) {
    const quindra::SlotArray array = solvedArray(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(quindra::matchBand(array, 2));
}

class NoDialogs final : public quindra::UserDialogs {
public:
    void message(QWidget *, const QString &) override {}
    QString input(QWidget *, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    bool choosePrinter(QWidget *, QPrinter &) override { return false; }
    bool confirm(QWidget *, const QString &) override { return false; }
    QString folder(QWidget *, const QString &, const QString &) override { return {}; }
    int choose(QWidget *, const QString &, const QStringList &, int) override { return -1; }
};

// What a run costs the open diagrams window: the models, then four charts.
void BM_PlotsWindowRedrawAfterARun(benchmark::State &state) {
    NoDialogs dialogs;
    quindra::PlotsWindow window(dialogs, QString(), nullptr);
    window.show();
    for (auto _ : state) {
        window.showDesign(largest());
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_PatternEveryTenthOfADegree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotResonance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchAt1000Frequencies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchAt1000FrequenciesOfANewDesign)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConnectorMatchAt241Frequencies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tolerance2000Trials)->Arg(1)->Arg(0)->ArgName("threads (0: every core)")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GainOfAKnownGuide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossSectionSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchRowFigures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchRowFiguresWR90)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Arg(24)
    ->ArgName("slots")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchRowPatternWR90)->Arg(4)->Arg(16)->Arg(24)->ArgName("slots")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchRowBandWR90)->Arg(4)->Arg(16)->Arg(24)->ArgName("slots")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlotsWindowRedrawAfterARun)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
