#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/integer.h"

namespace grindstar {

// The names a refusal gives the fields a step can push past their limits.
enum class Field { cash, stylePoints, tvPoints, hallOfFamePoints, skillPoints, trickScore, tricks };

std::string_view fieldWords(Field field);

// A step that would take a field out of -32768..32767.
struct Overflow {
    Field field;
    bool upwards;

    // What the player is told: "Sorry, that would take your cash past
    // 32767." and what happened instead.
    std::string refusal(std::string_view outcome = "Nothing was changed.") const;
};

// One step that changes several career fields together. Every new value is
// worked out first; commit() stores them all, or none when any would leave
// the range of an Integer.
//
//     CareerChange change;
//     change.add(career.cash, -price, Field::cash).add(career.stylePoints, gain,
//     Field::stylePoints); if (auto overflow = change.commit()) { ... nothing was stored ... }
class CareerChange {
public:
    CareerChange& add(Integer& field, int delta, Field name);

    // Stores every new value and returns nothing, or stores none and returns
    // the first field that would overflow.
    [[nodiscard]] std::optional<Overflow> commit();

private:
    struct Pending {
        Integer* field;
        long long value;
        Field name;
    };
    std::vector<Pending> pending_;
};

}  // namespace grindstar
