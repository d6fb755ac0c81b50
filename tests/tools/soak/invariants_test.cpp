/*
 * Checks that each invariant in the referee's list is caught by a fault built for it alone. A
 * Scene holds every part of one Step, and its defaults break nothing. Each Planted row changes the
 * Scene in place. The parameterised test first confirms that the untouched scene breaks nothing,
 * then that the changed scene breaks exactly the named invariant. A second test compares the
 * invariants named by the rows with those returned by invariants(), so the table and the referee's
 * list must match one for one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen_names.h"
#include "screens/compete/events.h"
#include "tools/soak/referee.h"

namespace grindstar::soak {
namespace {

// Everything one step is made of, owned here so that a planted fault can
// change any part before the step is read. Untouched, it is a quiet click in
// the office that keeps every invariant.
struct Scene {
    // Declared first on purpose: members are built in declaration order, and the initialisers of
    // visibleBefore, visibleAfter and shown call screen(), which reaches into this session's game.
    HeadlessSession session;
    // The default event's screen matches the one screen shown before and after, so a fault that
    // moves the click elsewhere does it through clickOn.
    Event event{.kind = Event::Kind::click, .screen = "Form11", .control = "Label1"};
    InputResult result = InputResult::done;
    Career before;
    Career after;
    std::vector<const Screen*> visibleBefore{&screen(screens::Form11)};
    std::vector<const Screen*> visibleAfter{&screen(screens::Form11)};
    std::vector<std::string> messages;
    std::vector<Refusal> refusals;
    bool endedBefore = false;
    bool ended = false;
    const Screen* shown = &screen(screens::Form11);
    // Stays null unless onACompetition runs, which points it at the same descriptor whose screen
    // it shows.
    const EventDescriptor* shownCompetition = nullptr;
    // Zero by default; APrizePaidTwice raises it to 2 to break the once-per-visit rule.
    int prizesThisVisit = 0;

    Screen& screen(ScreenName name) { return session.game().screen(name); }

    // The one shown screen becomes name, before and after the input.
    Screen& showOnly(ScreenName name) {
        Screen& only = screen(name);
        // Both lists get the same single pointer, so no invariant sees a screen appear or vanish
        // across the step.
        visibleBefore = visibleAfter = {&only};
        shown = &only;
        return only;
    }

    // The first ordinary competition is shown with only "run 1" enabled.
    void onACompetition() {
        // The shown screen and shownCompetition both come from the front entry of
        // ordinaryEvents(), so the referee sees them as one competition.
        Screen& competition = showOnly(ordinaryEvents().front().screen);
        shownCompetition = &ordinaryEvents().front();
        // Disabling these four leaves the single enabled button that the competition invariant
        // expects; TwoRunButtonsEnabled re-enables Command2 to make two.
        for (std::string_view button : {"Command2", "Command3", "Command4", "Command5"}) {
            competition.control<CommandButton>(button).setEnabled(false);
        }
    }

    // The test calls this before and after the fault, so each call must reflect the Scene's fields
    // as they stand at that moment.
    Step step() const {
        return {.event = event,
                .result = result,
                .before = before,
                .after = after,
                .visibleBefore = visibleBefore,
                .visibleAfter = visibleAfter,
                .messages = messages,
                .refusals = refusals,
                .endedBefore = endedBefore,
                .ended = ended,
                .shown = shown,
                .shownCompetition = shownCompetition,
                .prizesThisVisit = prizesThisVisit};
    }
};

// The invariants a step breaks, by name.
std::set<std::string_view> broken(const Step& step) {
    // A set makes the comparison in the test independent of the order in which invariants() lists
    // its checks.
    std::set<std::string_view> names;
    for (const Invariant& invariant : invariants()) {
        if (invariant.check(step) == Verdict::broken) names.insert(invariant.name);
    }
    return names;
}

// One table row: name becomes the test name, and fault mutates a default Scene.
struct Planted {
    const char* name;
    std::string_view invariant;  // the one invariant it must break
    std::function<void(Scene&)> fault;
};

// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const Planted& planted, std::ostream* out) {
    *out << planted.name;
}

// Replaces the whole event, so any field not set here is reset to its default.
void clickOn(Scene& scene, ScreenName screen, std::string control) {
    scene.event = {.kind = Event::Kind::click,
                   .screen = std::string(screen.view()),
                   .control = std::move(control)};
}

// One fault for each invariant, each breaking that invariant and no other.
const std::vector<Planted> kPlanted{
    {"AHandlerThrows", "no handler fails",
     [](Scene& s) { s.messages = {"Sorry, something went wrong: planted"}; }},
    {"AnIgnoredClickPays", "an ignored input changes nothing",
     [](Scene& s) {
         // The input is marked as ignored, yet after differs from before in cash, which is what
         // the ignored-input rule forbids.
         s.result = InputResult::ignoredHidden;
         s.after.cash = 5;
     }},
    {"ARefusalUntold", "every refusal is told to the player",
     [](Scene& s) { s.refusals = {{RefusalKind::notEnoughCash}}; }},
    {"ARefusalThatPays", "a refused step changes nothing",
     [](Scene& s) {
         // A message goes with the refusal so "every refusal is told" still holds and only the
         // pay-out is caught.
         s.refusals = {{RefusalKind::notEnoughCash}};
         s.messages = {"sorry dont have enough cash.  try competing."};
         s.after.cash = 5;
     }},
    {"ARefusedSelectionKeepsItsPicks", "a refused trick selection starts afresh",
     [](Scene& s) {
         // Refusal and message together keep the other refusal rules quiet; only tricksChosen
         // staying at 3 is left to break.
         clickOn(s, screens::form5, "cmdb");
         s.refusals = {{RefusalKind::tooFewTricks}};
         s.messages = {"You have choosen to few Tricks. Please choose again."};
         s.after.tricksChosen = 3;
     }},
    {"AFirstPlaceUnpaid", "a prize pays each part that fits, and only those",
     [](Scene& s) {
         // The click is on the shown competition's Command4, and only the score total changes
         // afterwards, so the prize invariant is the one expected to object.
         s.onACompetition();
         clickOn(s, ordinaryEvents().front().screen, "Command4");
         s.after.supermarketScores.total = 28;
     }},
    {"TheTitleNamesTheSkater", "only the name screen names the skater",
     [](Scene& s) {
         // Each of these four rows clicks on a screen other than the one allowed to set a field,
         // then sets that field.
         clickOn(s, screens::frmSplash, "Command1");
         s.after.skaterName = "planted";
     }},
    {"TheNameScreenChoosesTheSponsor", "only the sponsor screen chooses the sponsor",
     [](Scene& s) {
         clickOn(s, screens::Form1, "Command1");
         s.after.sponsorName = "planted";
     }},
    {"TheSponsorScreenChoosesTheSetup", "only the setup screen chooses the setup",
     [](Scene& s) {
         clickOn(s, screens::Form2, "Option1");
         s.after.setupName = "planted";
     }},
    {"TheSummaryChoosesTheEvent", "only event selection chooses the event",
     [](Scene& s) {
         clickOn(s, screens::Form6, "Command1");
         s.after.eventName = "Vert Comp";
     }},
    {"TwoScreensShown", "exactly one screen is shown",
     [](Scene& s) {
         // A second visible screen plus a null shown pointer gives two screens where exactly one
         // is required.
         s.visibleAfter.push_back(&s.screen(screens::Form4));
         s.shown = nullptr;
     }},
    {"TheOfficeEndsTheGame", "the game ends only by \"exit\" or a close box",
     [](Scene& s) {
         // Clearing every visible screen and setting ended after an office click ends the game by
         // a route other than "exit" or a close box.
         clickOn(s, screens::Form11, "Command2");
         s.visibleAfter.clear();
         s.shown = nullptr;
         s.ended = true;
     }},
    {"APickUncounted", "tricksChosen equals the number of tricks picked",
     [](Scene& s) {
         // The only change is Option1 on form5 being disabled while tricksChosen stays as it was,
         // which the count invariant is expected to catch.
         s.showOnly(screens::form5).control<OptionButton>("Option1").setEnabled(false);
     }},
    {"APickCostsNothing", "skillPointsLeft is the budget less the costs charged",
     [](Scene& s) {
         // If the budget is skillPoints, then 16 less the 1 charged to the first trick would be
         // 15, not the 16 left here.
         s.showOnly(screens::form5);
         s.after.skillPoints = 16;
         s.after.skillPointsLeft = 16;
         s.after.trickCharged[0] = 1;
     }},
    {"TwoRunButtonsEnabled", "a competition screen has one button enabled",
     [](Scene& s) {
         // Builds on onACompetition's single enabled button by enabling Command2 as well, so two
         // are enabled.
         s.onACompetition();
         s.screen(ordinaryEvents().front().screen)
             .control<CommandButton>("Command2")
             .setEnabled(true);
     }},
    {"APrizePaidTwice", "a competition pays its prize once per visit",
     [](Scene& s) {
         s.onACompetition();
         // Two prizes in one visit where the rule allows one.
         s.prizesThisVisit = 2;
     }},
    {"TheOfficeOverspent", "the office never holds a negative budget",
     [](Scene& s) {
         // Both sides hold -1, so the step changes nothing and only the negative level itself is
         // wrong.
         s.before.skillPointsLeft = -1;
         s.after.skillPointsLeft = -1;
     }},
};

class PlantedInvariantFaults : public testing::TestWithParam<Planted> {};

TEST_P(PlantedInvariantFaults, BreakTheirInvariantAndNoOther) {
    const Planted& planted = GetParam();
    Scene scene;
    // Checking the untouched scene first proves that any break afterwards comes from the fault,
    // not the defaults.
    EXPECT_TRUE(broken(scene.step()).empty()) << "the scene before the fault";
    planted.fault(scene);
    // Equality with a one-element set demands the named invariant and rejects any extra one.
    EXPECT_EQ(broken(scene.step()), std::set<std::string_view>{planted.invariant});
}

// Row names become the test names, so each must be a unique, valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(EveryInvariant, PlantedInvariantFaults, testing::ValuesIn(kPlanted),
                         [](const testing::TestParamInfo<Planted>& row) {
                             return std::string(row.param.name);
                         });

// A new invariant needs a fault of its own above.
TEST(PlantedInvariantFaults, CoverEveryInvariant) {
    // The sets are compared both ways: an invariant with no row, or a row naming an unknown
    // invariant, both fail.
    std::set<std::string_view> planted;
    for (const Planted& row : kPlanted) planted.insert(row.invariant);
    std::set<std::string_view> all;
    for (const Invariant& invariant : invariants()) all.insert(invariant.name);
    EXPECT_EQ(planted, all);
}

}  // namespace
}  // namespace grindstar::soak
