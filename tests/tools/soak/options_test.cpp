/*
 * Tests readOptions, which parses the soak runner's arguments. Each bad argument list must yield
 * no options together with one exact error string. A full list must be read in any order,
 * including the largest 64-bit seed, and an empty list must give the defaults of Options.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soak/options.h"

namespace grindstar::soak {
namespace {

// One refused command line: a name for the test, the arguments, and the exact error text expected.
struct BadCommandLine {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string error;
};

void PrintTo(const BadCommandLine& bad, std::ostream* out) {
    *out << bad.name;
}

class BadCommandLines : public testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLines, AreRefusedWithTheReason) {
    // Both halves are checked: no options at all, and the message word for word.
    const ReadOptions read = readOptions(GetParam().arguments);
    EXPECT_FALSE(read.options.has_value());
    EXPECT_EQ(read.error, GetParam().error);
}

// "TooBig" uses 18446744073709551616, one more than 18446744073709551615, which
// ReadEveryOptionInAnyOrder accepts, so the pair pins the upper bound; a single zero for --careers
// or --events is accepted there, and only both zero is refused.
INSTANTIATE_TEST_SUITE_P(
    Soak, BadCommandLines,
    testing::Values(
        BadCommandLine{"UnknownOption", {"--career", "5"}, "unknown option \"--career\""},
        BadCommandLine{"NoValue", {"--seed"}, "--seed needs a number"},
        BadCommandLine{
            "NotANumber", {"--careers", "ten"}, "--careers takes a whole number, not \"ten\""},
        BadCommandLine{"Negative", {"--events", "-1"}, "--events takes a whole number, not \"-1\""},
        BadCommandLine{
            "TrailingLetters", {"--events", "10k"}, "--events takes a whole number, not \"10k\""},
        BadCommandLine{"Empty", {"--seed", ""}, "--seed takes a whole number, not \"\""},
        BadCommandLine{"TooBig",
                       {"--seed", "18446744073709551616"},
                       "--seed takes a whole number, not \"18446744073709551616\""},
        BadCommandLine{
            "EndlessCareers", {"--longest-career", "0"}, "--longest-career must be at least 1"},
        BadCommandLine{"NothingToPlay",
                       {"--careers", "0", "--events", "0"},
                       "nothing to play: --careers and --events are both 0"}),
    [](const testing::TestParamInfo<BadCommandLine>& row) { return row.param.name; });

TEST(SoakOptions, ReadEveryOptionInAnyOrder) {
    const std::vector<std::string_view> arguments{
        "--longest-career",     "7",         "--events", "0", "--seed",
        "18446744073709551615", "--careers", "3"};
    const ReadOptions read = readOptions(arguments);
    ASSERT_TRUE(read.options.has_value()) << read.error;
    // The largest unsigned 64-bit value must come through unchanged.
    EXPECT_EQ(read.options->seed, 18446744073709551615u);
    EXPECT_EQ(read.options->careers, 3u);
    EXPECT_EQ(read.options->events, 0u);
    EXPECT_EQ(read.options->longestCareer, 7u);
}

TEST(SoakOptions, NoneGivesTheDefaults) {
    // An empty list is not an error; only careers and events are compared with a default-built
    // Options.
    const ReadOptions read = readOptions({});
    ASSERT_TRUE(read.options.has_value());
    EXPECT_EQ(read.options->careers, Options{}.careers);
    EXPECT_EQ(read.options->events, Options{}.events);
}

}  // namespace
}  // namespace grindstar::soak
