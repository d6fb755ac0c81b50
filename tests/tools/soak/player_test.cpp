#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tools/soak/player.h"

namespace grindstar::soak {
namespace {

// Whether a career got where its strategy heads.
bool reachedItsGoal(Strategy strategy, const CareerRun& run) {
    const Reached& reached = run.reached;
    switch (strategy) {
        case Strategy::wander:
            return true;
        case Strategy::xGames:
            return reached.credits;
        case Strategy::marathon:
            return reached.competitions >= 100 && reached.credits;
        case Strategy::cashLimit:
            return reached.limits.contains(Field::cash) && reached.credits;
        case Strategy::styleLimit:
            return reached.limits.contains(Field::stylePoints) && reached.credits;
        case Strategy::tvLimit:
            return reached.limits.contains(Field::tvPoints) && reached.credits;
        case Strategy::hallOfFameLimit:
            return reached.limits.contains(Field::hallOfFamePoints) && reached.credits;
    }
    return false;
}

// The first careers of each strategy keep every invariant, and most of them
// get where they head (random play mixed in can lead one astray: a mistyped
// name makes a poor career, say).
TEST(Player, EachStrategyKeepsTheInvariantsAndMostlyReachesItsGoal) {
    constexpr int kCareers = 3;
    for (Strategy strategy : allStrategies()) {
        int played = 0, reached = 0;
        for (std::uint64_t seed = 1; played < kCareers; ++seed) {
            if (strategyFor(seed) != strategy) continue;
            ++played;
            const CareerRun run = playCareer(seed, 200'000);
            ASSERT_FALSE(run.violation.has_value())
                << describe(strategy) << " seed " << seed << ": " << run.violation->invariant;
            EXPECT_TRUE(run.ended) << describe(strategy) << " seed " << seed;
            reached += reachedItsGoal(strategy, run) ? 1 : 0;
        }
        EXPECT_GE(reached, kCareers - 1) << describe(strategy);
    }
}

TEST(Player, ASeedPlaysTheSameCareerEveryTime) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const CareerRun first = playCareer(seed, 5'000);
        const CareerRun again = playCareer(seed, 5'000);
        ASSERT_EQ(first.events.size(), again.events.size());
        for (std::size_t i = 0; i < first.events.size(); ++i) {
            ASSERT_EQ(first.events[i].scriptLine(), again.events[i].scriptLine()) << i;
        }
    }
}

}  // namespace
}  // namespace grindstar::soak
