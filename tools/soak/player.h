#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "tools/soak/referee.h"

namespace grindstar::soak {

// How a career is played. A wanderer clicks at random and closes a window
// sooner or later; the others play with a purpose, with a little random
// play mixed in, and end with the X-Games and the credits.
enum class Strategy {
    wander,
    xGames,           // a few competitions, then straight for television
    marathon,         // hundreds of competitions first
    cashLimit,        // demos until cash would pass 32767
    styleLimit,       // wheels until style points would pass 32767
    tvLimit,          // demos, spending the cash on trucks, until TV points would pass 32767
    hallOfFameLimit,  // practice and competitions until hall of fame points would pass 32767
};

std::span<const Strategy> allStrategies();
std::string_view describe(Strategy strategy);

// The strategy a seed plays: most careers head for the X-Games, a quarter
// wander, and a few grind to a limit or play a marathon.
Strategy strategyFor(std::uint64_t seed);

// Plays one career on a fresh run of the program, choosing each event from
// what is on screen with the player's own generator (never the game's), and
// checks every invariant after every event. Stops at the first broken
// invariant, when the program ends, or after maxEvents.
CareerRun playCareer(std::uint64_t seed, std::size_t maxEvents);

}  // namespace grindstar::soak
