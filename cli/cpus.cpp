/*
 * Takes the number of CPUs in the process's affinity mask and lowers it to the CPU quota of its
 * cgroup, if one can be read. usableCpus asks the system, while threadsFor and the two cgroup
 * parsers work only on the values handed to them. A quota that cannot be read or parsed counts as
 * none.
 */
#include "cli/cpus.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

namespace quindra::cli {

namespace {

std::optional<double> number(const std::string &text) {
    std::istringstream in(text);
    double value = 0;
    if (!(in >> value))
        return std::nullopt;
    return value;
}

// A file that cannot be opened gives an empty text, which the parsers turn into no quota.
std::string fileText(const std::string &path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The process's cgroup paths: "0::/path" for v2, "N:cpu,cpuacct:/path" for v1.
std::optional<double> quotaOfThisProcess() {
    std::ifstream groups("/proc/self/cgroup");
    std::string line;
    while (std::getline(groups, line)) {
        const auto first = line.find(':');
        // If no colon was found, first + 1 wraps to 0 and this search starts over; the test below
        // then skips the line.
        const auto second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        if (controllers.empty()) {
            if (auto quota = cgroupV2Quota(fileText("/sys/fs/cgroup" + path + "/cpu.max")))
                return quota;
        } else if (("," + controllers + ",").find(",cpu,") != std::string::npos) {
            // The commas added on both sides make the test match whole names: `cpu,cpuacct`
            // counts, `cpuset` does not.
            for (const char *mount : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"})
                if (auto quota = cgroupV1Quota(fileText(mount + path + "/cpu.cfs_quota_us"),
                                               fileText(mount + path + "/cpu.cfs_period_us")))
                    return quota;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<double> cgroupV2Quota(const std::string &cpuMax) {
    std::istringstream in(cpuMax);
    std::string quota, period;
    if (!(in >> quota >> period) || quota == "max")
        return std::nullopt;
    return cgroupV1Quota(quota, period);
}

std::optional<double> cgroupV1Quota(const std::string &quota, const std::string &period) {
    const auto q = number(quota), p = number(period);
    // Turns away v1's -1, and a zero period before it can divide.
    if (!q || !p || !(*q > 0) || !(*p > 0))
        return std::nullopt;
    return *q / *p;
}

unsigned threadsFor(unsigned affinity, std::optional<double> quota) {
    // hardware_concurrency may return 0, hence the floor of 1. With 8 CPUs a quota of 1.5 gives 2
    // threads, 0.5 gives 1 and 16 leaves 8.
    unsigned threads = std::max(1u, affinity);
    if (quota)
        threads = std::min(threads, static_cast<unsigned>(std::max(1.0, std::ceil(*quota))));
    return threads;
}

unsigned usableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    const unsigned affinity = sched_getaffinity(0, sizeof set, &set) == 0 ? static_cast<unsigned>(CPU_COUNT(&set))
                                                                          : std::thread::hardware_concurrency();
    return threadsFor(affinity, quotaOfThisProcess());
}

} // namespace quindra::cli
