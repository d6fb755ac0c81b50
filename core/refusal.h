#pragma once

#include <optional>
#include <string_view>

#include "core/career_change.h"

namespace grindstar {

// Why the game turned a player's step down. Each refusal is also told to the
// player in a message box; this is what a program (the soak, a test) reads.
enum class RefusalKind {
    overflow,                // a step would take a field past -32768..32767: nothing changed
    prizePartUnpaid,         // one part of a prize would overflow; the other parts were paid
    notEnoughCash,           // practice, a demo or a shop with no cash above 0
    notEnoughStylePoints,    // sponsor demos below 50 style points
    notEnoughTvPoints,       // television at 150 TV points or fewer
    tooFewHallOfFamePoints,  // the last four events below 40 hall of fame points
    tooManyTricks,           // the selection starts afresh
    tooFewTricks,            // the selection starts afresh
    overBudget,              // five tricks that cost more than the budget: starts afresh
};

struct Refusal {
    RefusalKind kind;
    std::optional<Field> field = std::nullopt;  // the field that would have overflowed

    bool operator==(const Refusal&) const = default;
};

// A short name for reports: "overflow", "not enough cash", ...
std::string_view describe(RefusalKind kind);

// True when the refused step leaves the career exactly as it was. A refused
// prize part pays the others, and a refused trick selection starts afresh.
constexpr bool leavesCareerAsItWas(RefusalKind kind) {
    switch (kind) {
        case RefusalKind::prizePartUnpaid:
        case RefusalKind::tooManyTricks:
        case RefusalKind::tooFewTricks:
        case RefusalKind::overBudget:
            return false;
        default:
            return true;
    }
}

}  // namespace grindstar
