// How long one design takes; the third worked example, where both searches
// run all their passes, is the worst case.
#include "calc/design.h"

#include <benchmark/benchmark.h>

#include "alloc_counter.h"

namespace {

class Silent final : public quindra::DesignSteps {
public:
    void progress(int) override {}
    void value(quindra::DesignField, double v) override { benchmark::DoNotOptimize(v); }
    void searchFailed(quindra::SlotFaces, const quindra::SlotSearchOutcome &outcome) override {
        benchmark::DoNotOptimize(outcome.conductance);
    }
};

void runDesign(benchmark::State &state, const quindra::DesignInput &input) {
    Silent observer;
    const long before = allocationCount();
    for (auto _ : state) {
        auto outcome = quindra::calculateDesign(input, observer);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["allocs/run"] =
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_WR90_10GHz_16Slots(benchmark::State &state) { runDesign(state, {8, "10", "22.86", "10.16", "16"}); }
void BM_WR42_24GHz_8Slots(benchmark::State &state) { runDesign(state, {10, "24", "10.668", "4.318", "8"}); }
void BM_WR650_1_7GHz_2Slots_BothSearchesFail(benchmark::State &state) {
    runDesign(state, {0, "1.7", "165.1", "82.55", "2"});
}

} // namespace

BENCHMARK(BM_WR90_10GHz_16Slots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WR42_24GHz_8Slots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WR650_1_7GHz_2Slots_BothSearchesFail)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
