/*
 * Reads the command line as name-value pairs, looks each name up in kOptions and stores its number
 * through a pointer to the matching Options member. An unknown name, a missing or malformed
 * number, or a value below the option's least is refused with a message; options not given keep
 * their defaults.
 */
#include "tools/soak/options.h"

#include <array>
#include <charconv>

namespace grindstar::soak {
namespace {

struct Named {
    std::string_view name;
    // A pointer to a member lets the single loop in readOptions write whichever field the name
    // selects.
    std::uint64_t Options::*value;
    std::uint64_t least;
};

constexpr std::array<Named, 4> kOptions{{
    {"--seed", &Options::seed, 0},
    {"--careers", &Options::careers, 0},
    {"--events", &Options::events, 0},
    {"--longest-career", &Options::longestCareer, 1},
}};

ReadOptions refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

ReadOptions readOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        const Named* option = nullptr;
        for (const Named& each : kOptions) {
            if (each.name == name) option = &each;
        }
        if (option == nullptr) return refused("unknown option \"" + std::string(name) + "\"");
        if (i + 1 == arguments.size()) return refused(std::string(name) + " needs a number");
        const std::string_view text = arguments[i + 1];
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must parse: "12x" stops early and is refused, a sign is rejected, and a
        // value above the 64-bit range reports an error.
        if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
            return refused(std::string(name) + " takes a whole number, not \"" + std::string(text) +
                           "\"");
        }
        if (value < option->least) {
            return refused(std::string(name) + " must be at least " +
                           std::to_string(option->least));
        }
        // A name given twice keeps its last value.
        options.*option->value = value;
    }
    // Checked only after every pair is read, so "--careers 0 --events 5" passes.
    if (options.careers == 0 && options.events == 0) {
        return refused("nothing to play: --careers and --events are both 0");
    }
    return {options, {}};
}

}  // namespace grindstar::soak
