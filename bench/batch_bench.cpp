// How many designs quindra-calc --batch runs a second: the first worked
// example (WR90, 10 GHz, 16 slots) 20 000 times, from a text in memory to
// CSV and to JSON Lines in memory, on every core of the machine.
#include "cli/command.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

constexpr int designs = 20000;

const std::string &input() {
    static const std::string text = [] {
        std::string t;
        for (int i = 0; i < designs; ++i)
            t += "10 22.86 10.16 16\n";
        return t;
    }();
    return text;
}

void run(benchmark::State &state, std::vector<std::string> args) {
    for (auto _ : state) {
        std::istringstream in(input());
        std::ostringstream out, err;
        if (quindra::cli::runCommand(args, in, out, err) != 0)
            state.SkipWithError("a design was refused");
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["designs_per_second"] =
        benchmark::Counter(static_cast<double>(designs), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Batch20000Csv(benchmark::State &state) { run(state, {"--batch"}); }
void BM_Batch20000JsonLines(benchmark::State &state) { run(state, {"--batch", "--json"}); }

} // namespace

BENCHMARK(BM_Batch20000Csv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Batch20000JsonLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
