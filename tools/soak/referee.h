#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/refusal.h"
#include "frontends/headless/headless_front_end.h"
#include "screens/compete/events.h"
#include "tools/soak/event.h"

namespace grindstar::soak {

// How deep one career went, beyond keeping its invariants.
struct Reached {
    std::set<Field> limits;  // fields that reached 32767 or had a step refused for overflowing
    std::map<RefusalKind, std::uint64_t> refusals;
    std::uint64_t competitions = 0;  // prizes paid, the X-Games included
    bool xGames = false;
    bool credits = false;
};

// What one input did, as the invariants see it.
struct Step {
    const Event& event;
    InputResult result;
    const Career& before;
    const Career& after;
    const std::vector<const Screen*>& visibleBefore;
    const std::vector<const Screen*>& visibleAfter;
    const std::vector<std::string>& messages;
    std::span<const Refusal> refusals;
    bool endedBefore;
    bool ended;
    const Screen* shown;  // the one screen shown after the input, if exactly one is
    const EventDescriptor* shownCompetition;  // the competition it holds, if it is one
    int prizesThisVisit;  // prizes paid since the competition screen was last shown
};

// An invariant: kept, broken, or not about this step at all.
enum class Verdict { notApplicable, kept, broken };
struct Invariant {
    std::string_view name;
    Verdict (*check)(const Step&);
};

// Every invariant checked after every input.
std::span<const Invariant> invariants();

// Plays inputs one at a time on a fresh run of the program and checks every
// invariant after each one.
class Referee {
public:
    explicit Referee(SessionOptions options = {});

    // Plays the event; returns the first invariant it broke, by name.
    std::optional<std::string> play(const Event& event);

    Game& game() { return session_.game(); }
    const Career& career() { return session_.career(); }
    bool ended() const { return session_.game().ended(); }
    std::uint64_t checks() const { return checks_; }
    const Reached& reached() const { return reached_; }

private:
    std::vector<const Screen*> visibleScreens() const;
    void record(const Step& step);

    HeadlessSession session_;
    std::uint64_t checks_ = 0;
    int prizesThisVisit_ = 0;
    Reached reached_;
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
    bool deadEnd = false;  // the player found no way on and closed the window
    Reached reached;
};

// Plays a fixed list of events on a fresh run and checks every invariant.
CareerRun playEvents(const std::vector<Event>& events, const SessionOptions& options = {});

// The shortest list found (removing chunks, then single events) that still
// breaks the same invariant. The search stops once it has played
// searchBudget events (about a minute's worth by default), so a long career
// still reports a script soon.
std::vector<Event> shrink(std::vector<Event> events, const SessionOptions& options = {},
                          std::uint64_t searchBudget = 50'000'000);

}  // namespace grindstar::soak
