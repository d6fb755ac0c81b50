#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grindstar::soak {

// One input the random player can give, written as a replay script line so
// that a failure can be played again with grindstar-replay.
struct Event {
    enum class Kind { click, type, wait, close };
    Kind kind = Kind::click;
    std::string screen;
    std::string control;
    std::string text;
    int milliseconds = 0;

    std::string scriptLine() const;
};

// The first invariant an event broke.
struct Violation {
    std::size_t eventIndex;
    std::string invariant;
};

struct CareerRun {
    std::vector<Event> events;
    std::optional<Violation> violation;
    std::uint64_t invariantsChecked = 0;
    bool ended = false;
    bool reachedXGames = false;
};

// Plays one random career on a fresh run of the program, choosing each event
// from what is on screen with the player's own generator (never the game's),
// and checks every invariant after every event. Stops at the first broken
// invariant, when the program ends, or after maxEvents.
CareerRun playRandomCareer(std::uint64_t seed, std::size_t maxEvents);

// Plays a fixed list of events on a fresh run and checks the same invariants.
CareerRun playEvents(const std::vector<Event>& events);

// The shortest list found (removing chunks, then single events) that still
// breaks an invariant.
std::vector<Event> shrink(std::vector<Event> events);

}  // namespace grindstar::soak
