// How many threads a run may keep busy: the CPUs this process may run on
// (its affinity, as taskset or a container's cpuset leaves it), fewer where
// a cgroup CPU quota allows less time than that.
#pragma once

#include <optional>
#include <string>

namespace quindra::cli {

// The threads to start: the CPUs of the affinity mask, at most the quota
// rounded up, and at least 1.
unsigned usableCpus();

// A cgroup's CPU quota in CPUs, from its own files' texts: cgroup v2's
// cpu.max ("max 100000", or "150000 100000" for 1.5 CPUs), or v1's
// cpu.cfs_quota_us and cpu.cfs_period_us (-1 for none). Nothing where no
// quota is set or the text is not one.
std::optional<double> cgroupV2Quota(const std::string &cpuMax);
std::optional<double> cgroupV1Quota(const std::string &quota, const std::string &period);

// The threads for `affinity` CPUs under an optional quota.
unsigned threadsFor(unsigned affinity, std::optional<double> quota);

} // namespace quindra::cli
