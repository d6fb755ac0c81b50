/*
 * Gathers changes to several career fields, stores them all or none, and words the refusal shown
 * when one would leave the Integer range.
 */
#include "core/career_change.h"

#include <algorithm>

namespace grindstar {

std::string_view fieldWords(Field field) {
    switch (field) {
        case Field::cash:
            return "cash";
        case Field::stylePoints:
            return "style points";
        case Field::tvPoints:
            return "TV points";
        case Field::hallOfFamePoints:
            return "hall of fame points";
        case Field::skillPoints:
            return "skill points";
        case Field::trickScore:
            return "trick score";
        case Field::tricks:
            return "number of tricks";
    }
    return "points";
}

std::string Overflow::refusal(std::string_view outcome) const {
    return "Sorry, that would take your " + std::string(fieldWords(field)) + " past " +
           (upwards ? "32767" : "-32768") + ". " + std::string(outcome);
}

CareerChange& CareerChange::add(Integer& field, int delta, Field name) {
    // A field added twice keeps one pending entry whose deltas sum: cash 100, add -30 then +50,
    // pends 120.
    auto same = std::find_if(pending_.begin(), pending_.end(),
                             [&](const Pending& p) { return p.field == &field; });
    if (same != pending_.end()) {
        same->value += delta;
    } else {
        // The new value is held in long long, so it can pass 32767 before commit checks it.
        pending_.push_back({&field, static_cast<long long>(field) + delta, name});
    }
    return *this;
}

std::optional<Overflow> CareerChange::commit() {
    for (const Pending& p : pending_) {
        // Every value is checked before any is stored, which keeps the step all or nothing; the
        // first out of range reports its direction.
        if (!fitsInteger(p.value)) return Overflow{p.name, p.value > kIntegerMax};
    }
    for (const Pending& p : pending_) *p.field = static_cast<Integer>(p.value);
    pending_.clear();
    return std::nullopt;
}

}  // namespace grindstar
