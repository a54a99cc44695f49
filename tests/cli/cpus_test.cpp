/*
 * Checks how a CPU limit is read from the text of cgroup files and how it caps the number of
 * threads. Each row states one limit in both cgroup formats, and the two readers must agree on it.
 */
#include "cli/cpus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quindra::cli {
namespace {

struct QuotaCase {
    const char *name;
    std::string cpuMax;             // cgroup v2
    std::string quota, period;      // cgroup v1
    std::optional<double> expected; // CPUs
};

class CgroupQuota : public testing::TestWithParam<QuotaCase> {};

TEST_P(CgroupQuota, ReadsBothFormats) {
    const QuotaCase &c = GetParam();
    const auto v2 = cgroupV2Quota(c.cpuMax);
    const auto v1 = cgroupV1Quota(c.quota, c.period);
    // Fatal, because the values are dereferenced below.
    ASSERT_EQ(v2.has_value(), c.expected.has_value());
    ASSERT_EQ(v1.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_DOUBLE_EQ(*v2, *c.expected);
        EXPECT_DOUBLE_EQ(*v1, *c.expected);
    }
}

// Both max and -1 mean no limit, and 150000 / 100000 gives 1.5 CPUs. A zero period must give no
// quota instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Files, CgroupQuota,
                         testing::Values(QuotaCase{"none", "max 100000\n", "-1\n", "100000\n", std::nullopt},
                                         QuotaCase{"twoCpus", "200000 100000\n", "200000\n", "100000\n", 2.0},
                                         QuotaCase{"oneAndAHalf", "150000 100000\n", "150000\n", "100000\n", 1.5},
                                         QuotaCase{"missingFiles", "", "", "", std::nullopt},
                                         QuotaCase{"zeroPeriod", "100000 0\n", "100000\n", "0\n", std::nullopt},
                                         QuotaCase{"notNumbers", "lots of\n", "many\n", "some\n", std::nullopt}),
                         [](const testing::TestParamInfo<QuotaCase> &info) { return std::string(info.param.name); });

TEST(ThreadsFor, TheAffinityCappedByTheQuotaRoundedUp) {
    EXPECT_EQ(threadsFor(15, std::nullopt), 15u);
    // A quota of 1.5 rounds up to 2 and 0.2 to 1. A quota of 8 does not raise an affinity of 2,
    // and an affinity of 0 still gives one thread.
    EXPECT_EQ(threadsFor(15, 1.5), 2u);
    EXPECT_EQ(threadsFor(15, 0.2), 1u);
    EXPECT_EQ(threadsFor(2, 8.0), 2u);
    EXPECT_EQ(threadsFor(0, std::nullopt), 1u);
}

} // namespace
} // namespace quindra::cli
