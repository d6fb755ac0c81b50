/*
 * Drives the referee through whole sessions rather than hand-built steps. withFaultyTitle replaces
 * the title screen in the game's screen catalog with one whose "Play" runs a planted fault, and
 * playEvents replays a single "Play" click. Each fault must be reported by its invariant at event
 * index 0. Other tests check that a faultless move breaks nothing and that invariant names are
 * distinct. The Shrink tests check that shrink cuts a noisy script down to the events a break
 * needs, and leaves a script that breaks nothing as it is.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/screen_names.h"
#include "screens/catalog.h"
#include "tools/soak/referee.h"

namespace grindstar::soak {
namespace {

// A title screen whose "Play" does what a planted fault says.
class FaultyTitle final : public Screen {
public:
    using Fault = std::function<void(Game&, Career&)>;

    // It takes the title screen's own name, so events addressed to frmSplash reach it; the lambda
    // captures fault by value, so the fault outlives the constructor argument.
    FaultyTitle(Game& game, const Fault& fault) : Screen(game, screens::frmSplash, "", {400, 300}) {
        addButton("Command1", {.caption = "Play"},
                  [this, fault] { fault(this->game(), career()); });
    }
};

// The game's own screens, with the title screen's "Play" replaced by a fault.
SessionOptions withFaultyTitle(const FaultyTitle::Fault& fault) {
    ScreenCatalog catalog = gameScreens();
    // insert_or_assign replaces the factory keyed by the title's name; every other screen keeps
    // the game's own factory.
    catalog.insert_or_assign(std::string(screens::frmSplash.view()), [fault](Game& game) {
        return std::make_unique<FaultyTitle>(game, fault);
    });
    return {.catalog = std::move(catalog)};
}

// Shows the next screen and hides the title, leaving exactly one shown: the move every passing
// case relies on.
void moveOn(Game& game) {
    game.show(screens::Form1);
    game.hide(screens::frmSplash);
}

Event click(ScreenName screen, std::string control) {
    return {.kind = Event::Kind::click, .screen = std::string(screen.view()), .control = control};
}

const Event kPlay = click(screens::frmSplash, "Command1");

struct Planted {
    const char* name;
    FaultyTitle::Fault fault;
    // Compared with EXPECT_EQ, so it must match an Invariant's name character for character.
    std::string invariant;  // the invariant that must catch it
};

void PrintTo(const Planted& planted, std::ostream* out) {
    *out << planted.name;
}

class PlantedFaults : public testing::TestWithParam<Planted> {};

TEST_P(PlantedFaults, AreCaughtByTheirInvariant) {
    const Planted& planted = GetParam();
    // The script is a single event, so a correct report has eventIndex 0.
    const CareerRun run = playEvents({kPlay}, withFaultyTitle(planted.fault));
    ASSERT_TRUE(run.violation.has_value());
    EXPECT_EQ(run.violation->invariant, planted.invariant);
    EXPECT_EQ(run.violation->eventIndex, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Title, PlantedFaults,
    testing::Values(
        Planted{"NamesTheSkater",
                [](Game& game, Career& career) {
                    career.skaterName = "planted";
                    moveOn(game);
                },
                "only the name screen names the skater"},
        Planted{"RefusesButPays",
                [](Game& game, Career& career) {
                    // The refusal is told with a message, so only "a refused step changes nothing"
                    // breaks when cash changes.
                    career.cash = 5;
                    game.refuse({RefusalKind::notEnoughCash}, "sorry");
                },
                "a refused step changes nothing"},
        Planted{"HidesItselfOnly", [](Game& game, Career&) { game.hide(screens::frmSplash); },
                "the game ends only by \"exit\" or a close box"},
        Planted{"ShowsTheNextWithoutHiding", [](Game& game, Career&) { game.show(screens::Form1); },
                "exactly one screen is shown"},
        Planted{"Throws", [](Game&, Career&) { throw std::runtime_error("planted"); },
                "no handler fails"},
        // The referee must know a competition when one is shown.
        Planted{"EnablesTwoRunButtons",
                [](Game& game, Career&) {
                    // Form7 ends up the only shown screen, so the referee must recognise it as a
                    // competition for the enabled Command2 to count as a second button.
                    game.show(screens::Form7);
                    game.hide(screens::frmSplash);
                    game.screen(screens::Form7).control<CommandButton>("Command2").setEnabled(true);
                },
                "a competition screen has one button enabled"}),
    [](const testing::TestParamInfo<Planted>& row) { return row.param.name; });

TEST(Referee, AFaultlessMoveKeepsEveryInvariant) {
    const CareerRun run =
        playEvents({kPlay}, withFaultyTitle([](Game& game, Career&) { moveOn(game); }));
    EXPECT_FALSE(run.violation.has_value()) << run.violation->invariant;
    // A count above zero rules out a pass in which no check ran at all.
    EXPECT_GT(run.invariantsChecked, 0u);
}

TEST(Referee, InvariantsHaveDistinctNames) {
    std::vector<std::string_view> names;
    for (const Invariant& invariant : invariants()) names.push_back(invariant.name);
    // After sorting, equal names sit side by side, so adjacent_find returning end means no
    // duplicates.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// Noise around the one event that breaks an invariant: inputs on hidden
// screens, a label, a wait and typing.
std::vector<Event> noisy(const std::vector<Event>& needed) {
    // Every noise event must be droppable without losing the break, or shrink would have to keep
    // it.
    const std::vector<Event> noise{
        {.kind = Event::Kind::wait, .milliseconds = 30},
        click(screens::Form4, "Command1"),
        {.kind = Event::Kind::type, .screen = "Form1", .control = "Text1", .text = "Kim"},
        click(screens::frmSplash, "Label1"),
    };
    std::vector<Event> events;
    for (const Event& each : needed) {
        // Noise goes before each needed event and once more at the end: three needed events give 4
        // × 4 + 3 = 19 events.
        events.insert(events.end(), noise.begin(), noise.end());
        events.push_back(each);
    }
    events.insert(events.end(), noise.begin(), noise.end());
    return events;
}

// Events are compared through their script lines, so two events match when their text forms match.
std::vector<std::string> lines(const std::vector<Event>& events) {
    std::vector<std::string> script;
    for (const Event& event : events) script.push_back(event.scriptLine());
    return script;
}

TEST(Shrink, KeepsOnlyTheEventsTheBreakNeeds) {
    // The fault needs three steps: "Play", then "ok" on the name screen, and
    // the planted sponsor screen's first option names the skater.
    const auto fault = withFaultyTitle([](Game& game, Career&) { moveOn(game); });
    // Starts from the faultless title catalog, so "Play" still moves on to Form1.
    ScreenCatalog catalog = *fault.catalog;
    struct FaultySponsor final : Screen {
        explicit FaultySponsor(Game& game) : Screen(game, screens::Form2, "", {400, 300}) {
            // The sponsor screen's Option1 sets the skater's name, breaking the name rule only on
            // the third needed event.
            addOption("Option1", {.caption = ""}, [this] { career().skaterName = "planted"; });
        }
    };
    catalog.insert_or_assign(std::string(screens::Form2.view()),
                             [](Game& game) { return std::make_unique<FaultySponsor>(game); });
    const SessionOptions options{.catalog = catalog};
    const std::vector<Event> needed{kPlay, click(screens::Form1, "Command1"),
                                    click(screens::Form2, "Option1")};

    const std::vector<Event> events = noisy(needed);
    // The noisy script must break first; otherwise shrink would have no break to keep.
    ASSERT_TRUE(playEvents(events, options).violation.has_value());
    const std::vector<Event> shrunk = shrink(events, options);
    // Exact equality demands both the same three events and the same order.
    EXPECT_EQ(lines(shrunk), lines(needed));
    const CareerRun replay = playEvents(shrunk, options);
    ASSERT_TRUE(replay.violation.has_value());
    EXPECT_EQ(replay.violation->invariant, "only the name screen names the skater");
}

TEST(Shrink, LeavesAScriptThatBreaksNothingAsItIs) {
    // Built on the game's own screens, since shrink is called without options, so nothing breaks
    // and shrink must return the script unchanged.
    const std::vector<Event> events = noisy({kPlay});
    EXPECT_EQ(lines(shrink(events)), lines(events));
}

}  // namespace
}  // namespace grindstar::soak
