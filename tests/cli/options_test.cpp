#include "cli/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quindra::cli {
namespace {

struct ModeCase {
    std::vector<std::string> args;
    Mode mode;
};

// The mode is decided once, the first one asked in its order winning where
// the options may go together.
TEST(Parse, DecidesTheModeOnce) {
    const std::vector<std::string> design = {"10", "22.86", "10.16", "16"};
    const auto with = [&](std::vector<std::string> options) {
        options.insert(options.end(), design.begin(), design.end());
        return options;
    };
    const ModeCase cases[] = {
        {design, Mode::design},
        {with({"--json"}), Mode::design},
        {{"--file", "a.dat"}, Mode::design},
        {with({"--table", "--faces", "both"}), Mode::table},
        {{"--file", "a.dat", "--table"}, Mode::table},
        {with({"--template", "a.svg", "--paper", "a4"}), Mode::drawing},
        {with({"--save", "a.dat"}), Mode::save},
        {with({"--table", "--save", "a.dat"}), Mode::save},
        {{"--batch", "--csv"}, Mode::batch},
        {{"--sweep", "8", "9", "1", "--guide", "WR90", "16"}, Mode::sweep},
        {with({"--pattern", "--step", "2"}), Mode::pattern},
        {with({"--match", "8", "9", "1"}), Mode::match},
        {with({"--tolerance", "0.1", "--seed", "3"}), Mode::tolerance},
        {with({"--simulate", "run", "--no-run"}), Mode::simulate},
        {{"--version"}, Mode::version},
        {{"-h", "--version"}, Mode::help},
        {{"--version", "--batch"}, Mode::version},
        {with({"--help", "--table"}), Mode::help},
    };
    for (const ModeCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Request request;
        ASSERT_EQ(parse(c.args, request), std::nullopt);
        EXPECT_EQ(request.mode, c.mode);
    }
}

struct ReadCase {
    std::vector<std::string> args;
    const char *error;
};

// Each option takes as many values as it has, once.
TEST(Parse, ReadsEachOptionWithItsValues) {
    const ReadCase cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--", "--bogus", "-h"}, "expected FREQUENCY WIDTH HEIGHT SLOTS"},
        {{"--json=yes"}, "--json takes no value"},
        {{"--sweep=8"}, "--sweep takes no value"},
        {{"--bogus=1"}, "--bogus takes no value"},
        {{"--faces"}, "--faces needs a value"},
        {{"--guide"}, "--guide needs a waveguide name"},
        {{"--match", "8", "9"}, "--match needs FROM TO STEP"},
        {{"--step", "1", "--step=2"}, "--step given twice"},
        {{"--seed=1", "--seed", "2"}, "--seed given twice"},
        {{"--sweep", "8", "9", "1", "--sweep", "8", "9", "1"}, "--sweep given twice"},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        Request request;
        std::optional<std::string> error = parse(c.args, request);
        if (!error) {
            DesignInput input;
            error = makeInput(request, input);
        }
        EXPECT_EQ(error, c.error);
    }
    Request request;
    ASSERT_EQ(parse({"--json", "--json", "-3", "--guide=WR90", "--", "--lang"}, request), std::nullopt);
    EXPECT_TRUE(request.json);
    EXPECT_EQ(request.guide, "WR90");
    EXPECT_EQ(request.positional, (std::vector<std::string>{"-3", "--lang"}));
}

struct SweepCase {
    std::vector<std::string> args;
    std::optional<DesignInput> input;
};

// A sweep's design has no frequency of its own: no text stands in for it.
TEST(SweepInput, TakesTheDesignButItsFrequency) {
    const SweepCase cases[] = {
        {{"22.86", "10.16", "16"}, DesignInput{-1, "", "22.86", "10.16", "16"}},
        {{"--guide", "wr90", "16"}, DesignInput{8, "", "22.86", "10.16", "16"}},
        {{"10", "22.86", "10.16", "16"}, std::nullopt},
        {{"--guide", "WR90", "10", "16"}, std::nullopt},
        {{"--guide", "WR91", "16"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const SweepCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::vector<std::string> args = {"--sweep", "8", "9", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Request request;
        ASSERT_EQ(parse(args, request), std::nullopt);
        EXPECT_EQ(sweepInput(request), c.input);
    }
}

} // namespace
} // namespace quindra::cli
