// How many designs quindra-calc --batch runs a second, beside its floor in
// the same run, for two sets: the first worked example (WR90, 10 GHz, 16
// slots) 20 000 times, and a mixed set of 2 000 (seeded: every
// catalogue guide but the largest, frequencies across its band, 4 to 24
// slots), from a text in memory to CSV in memory, on 1, 2 and every usable
// CPU; with the row's figures and with --figures none. The floor is a bare
// loop of calculateDesign alone over the same designs, split over as many
// threads, with no reading, ordering or writing. The runs are interleaved
// and each figure is the median of five, with the spread (lowest to
// highest of the five), so the machine's noise falls on both alike.
#include "calc/design.h"
#include "cli/command.h"
#include "cli/cpus.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int firstCount = 20000;
// A mixed row's figures start with its own slots' solution (about 1 ms):
// fewer of them.
constexpr int mixedCount = 2000;
constexpr int turns = 5;
using Clock = std::chrono::steady_clock;

struct Set {
    const char *name;
    std::vector<quindra::DesignInput> inputs;
    std::string text;
};

Set firstExample() {
    Set set{"first", {}, {}};
    for (int i = 0; i < firstCount; ++i) {
        set.inputs.push_back({-1, "10", "22.86", "10.16", "16"});
        set.text += "10 22.86 10.16 16\n";
    }
    return set;
}

Set mixed() {
    struct Guide {
        const char *width, *height;
        double low, high;
    };
    const std::vector<Guide> guides{{"109.22", "54.61", 1.75, 2.55}, {"72.136", "34.036", 2.7, 3.9},
                                    {"47.549", "22.149", 4, 5.8},    {"34.849", "15.799", 6, 8.1},
                                    {"22.86", "10.16", 8.4, 12.2},   {"15.799", "7.899", 12.6, 17.8},
                                    {"10.668", "4.318", 18.5, 26}};
    const std::vector<int> counts{4, 6, 8, 10, 12, 16, 20, 24};
    std::mt19937_64 random(34);
    Set set{"mixed", {}, {}};
    for (int i = 0; i < mixedCount; ++i) {
        const Guide &g = guides[random() % guides.size()];
        char frequency[32];
        std::snprintf(frequency, sizeof frequency, "%.3f",
                      g.low + (g.high - g.low) * std::uniform_real_distribution<double>(0, 1)(random));
        const std::string slots = std::to_string(counts[random() % counts.size()]);
        set.inputs.push_back({-1, frequency, g.width, g.height, slots});
        set.text += std::string(frequency) + " " + g.width + " " + g.height + " " + slots + "\n";
    }
    return set;
}

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Designs a second of the batch itself.
double batch(const Set &set, unsigned threads, bool figures) {
    std::vector<std::string> args{"--batch", "--threads", std::to_string(threads)};
    if (!figures)
        args.insert(args.end(), {"--figures", "none"});
    std::istringstream in(set.text);
    std::ostringstream out, err;
    const auto start = Clock::now();
    if (quindra::cli::runCommand(args, in, out, err) != 0)
        std::fprintf(stderr, "batch_bench: a design was refused\n");
    return static_cast<double>(set.inputs.size()) / seconds(start);
}

// Designs a second of the calculation alone, on `threads` threads.
double bareLoop(const Set &set, unsigned threads) {
    std::atomic<int> next{0};
    std::atomic<double> sink{0};
    const auto start = Clock::now();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            double local = 0;
            for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < static_cast<int>(set.inputs.size());)
                local += quindra::calculateDesign(set.inputs[static_cast<std::size_t>(i)]).completed();
            sink = sink + local;
        });
    for (std::thread &w : workers)
        w.join();
    return static_cast<double>(set.inputs.size()) / seconds(start);
}

struct Figure {
    double median, low, high;
};
Figure summary(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

} // namespace

int main() {
    std::vector<unsigned> counts{1, 2, quindra::cli::usableCpus()};
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    const Set sets[] = {firstExample(), mixed()};
    std::printf("%-7s %-6s %-8s %22s %22s %6s\n", "threads", "set", "figures", "batch /s (spread)", "floor /s (spread)",
                "ratio");
    for (unsigned threads : counts)
        for (const Set &set : sets)
            for (const bool figures : {true, false}) {
                std::vector<double> rows, floor;
                for (int turn = 0; turn < turns; ++turn) {
                    floor.push_back(bareLoop(set, threads));
                    rows.push_back(batch(set, threads, figures));
                }
                const Figure r = summary(rows), f = summary(floor);
                std::printf("%-7u %-6s %-8s %8.0f (%6.0f-%6.0f) %8.0f (%6.0f-%6.0f) %6.3f\n", threads, set.name,
                            figures ? "all" : "none", r.median, r.low, r.high, f.median, f.low, f.high,
                            r.median / f.median);
            }
    return 0;
}
