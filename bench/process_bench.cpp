// How long one run of quindra-calc takes from its launch to its exit, beside
// its floors in the same run: a Qt Core program that prints one line
// (minimal_core.cpp), and the same run by quindra-calc-template, the
// drawing helper, which links everything quindra-calc once linked (Qt Gui,
// Svg, PrintSupport). Launched in turn, interleaved; medians.
//   process_bench QUINDRA_CALC QUINDRA_CALC_TEMPLATE MINIMAL_CORE [RUNS]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double runOnce(const std::vector<std::string> &command) {
    std::vector<char *> argv;
    for (const std::string &a : command)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: process_bench QUINDRA_CALC QUINDRA_CALC_TEMPLATE MINIMAL_CORE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 4 ? std::atoi(argv[4]) : 60;
    const std::vector<std::vector<std::string>> commands{
        {argv[1], "--guide", "WR90", "10", "16"}, {argv[2], "--guide", "WR90", "10", "16"}, {argv[3]}};
    std::vector<std::vector<double>> times(commands.size());
    for (int run = 0; run < runs; ++run)
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const double ms = runOnce(commands[i]);
            if (ms < 0) {
                std::fprintf(stderr, "process_bench: %s failed\n", commands[i][0].c_str());
                return 1;
            }
            times[i].push_back(ms);
        }
    const double calc = median(times[0]), helper = median(times[1]), core = median(times[2]);
    std::printf("quindra-calc --guide WR90 10 16, one process (median of %d)\n", runs);
    std::printf("  quindra-calc (Qt Core only)          %7.2f ms\n", calc);
    std::printf("  the same run with the drawing linked %7.2f ms   ratio %.2f\n", helper, calc / helper);
    std::printf("  a Qt Core program, one line          %7.2f ms   ratio %.2f\n", core, calc / core);
    return 0;
}
