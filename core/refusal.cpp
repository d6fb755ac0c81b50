/*
 * Maps each RefusalKind to the short lowercase name that reports print.
 */
#include "core/refusal.h"

namespace grindstar {

std::string_view describe(RefusalKind kind) {
    switch (kind) {
        case RefusalKind::overflow:
            return "overflow";
        case RefusalKind::prizePartUnpaid:
            return "prize part unpaid";
        case RefusalKind::notEnoughCash:
            return "not enough cash";
        case RefusalKind::notEnoughStylePoints:
            return "not enough style points";
        case RefusalKind::notEnoughTvPoints:
            return "not enough TV points";
        case RefusalKind::tooFewHallOfFamePoints:
            return "too few hall of fame points";
        case RefusalKind::tooManyTricks:
            return "too many tricks";
        case RefusalKind::tooFewTricks:
            return "too few tricks";
        case RefusalKind::overBudget:
            return "over budget";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an
    // out-of-range integer.
    return "refusal";
}

}  // namespace grindstar
