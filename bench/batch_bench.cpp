// How many designs quindra-calc --batch runs a second, beside its floor in
// the same run: the first worked example (WR90, 10 GHz, 16 slots) 20 000
// times, from a text in memory to CSV and to JSON Lines in memory, on 1, 2
// and every usable CPU; the floor is a bare loop of what each row computes
// (calculateDesign and the row's figures) split over as many threads, with
// no reading, ordering or writing. The runs are interleaved and each
// figure is the median of five, so the machine's noise falls on both alike.
#include "calc/design.h"
#include "models/figures.h"
#include "cli/command.h"
#include "cli/cpus.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int designs = 20000;
constexpr int turns = 5;
using Clock = std::chrono::steady_clock;

const std::string &input() {
    static const std::string text = [] {
        std::string t;
        for (int i = 0; i < designs; ++i)
            t += "10 22.86 10.16 16\n";
        return t;
    }();
    return text;
}

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Designs a second of the batch itself.
double batch(unsigned threads, bool json) {
    std::vector<std::string> args{"--batch", "--threads", std::to_string(threads)};
    if (json)
        args.push_back("--json");
    std::istringstream in(input());
    std::ostringstream out, err;
    const auto start = Clock::now();
    if (quindra::cli::runCommand(args, in, out, err) != 0)
        std::fprintf(stderr, "batch_bench: a design was refused\n");
    return designs / seconds(start);
}

// Designs a second of the bare work, on `threads` threads.
double bareLoop(unsigned threads) {
    const quindra::DesignInput example{8, "10", "22.86", "10.16", "16"};
    std::atomic<int> next{0};
    std::atomic<double> sink{0};
    const auto start = Clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            double local = 0;
            while (next.fetch_add(1, std::memory_order_relaxed) < designs) {
                const quindra::Design design = quindra::calculateDesign(example);
                local += quindra::designFigures(design).patternWidth.value_or(0);
            }
            sink = sink + local;
        });
    for (std::thread &w : workers)
        w.join();
    return designs / seconds(start);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main() {
    std::vector<unsigned> counts{1, 2, quindra::cli::usableCpus()};
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    std::printf("%-8s %-5s %14s %14s %7s\n", "threads", "form", "batch /s", "floor /s", "ratio");
    for (unsigned threads : counts)
        for (bool json : {false, true}) {
            std::vector<double> rows, floor;
            for (int turn = 0; turn < turns; ++turn) {
                floor.push_back(bareLoop(threads));
                rows.push_back(batch(threads, json));
            }
            const double r = median(rows), f = median(floor);
            std::printf("%-8u %-5s %14.0f %14.0f %7.2f\n", threads, json ? "JSON" : "CSV", r, f, r / f);
        }
    return 0;
}
