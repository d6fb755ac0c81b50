#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace grindstar::soak {

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t careers = 10'000;         // at least this many careers
    std::uint64_t events = 1'000'000;       // and at least this many events
    std::uint64_t longestCareer = 100'000;  // events before a career is cut short
};

inline constexpr std::string_view kUsage =
    "usage: grindstar-soak [--seed N] [--careers N] [--events N] [--longest-career N]";

// The options, or why the command line cannot be played.
struct ReadOptions {
    std::optional<Options> options;
    std::string error;
};

ReadOptions readOptions(std::span<const std::string_view> arguments);

}  // namespace grindstar::soak
