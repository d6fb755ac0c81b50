/*
 * Tests the screen framework through a headless session built on a catalog of just two test
 * screens. It covers when screens load and open, how hiding keeps state, how options group by
 * container, and the click results for hidden, disabled, unknown and ended cases. It also covers
 * handler failures reported as messages, timers on virtual time, moves between screens, refusals
 * and overflow outcomes, accessible names, and input that arrives while a message waits. Every
 * test gets a fresh fixture whose log records handler events in order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/accessible.h"
#include "core/career.h"
#include "core/control_visit.h"
#include "core/game.h"
#include "frontends/headless/headless_front_end.h"
#include "screens/catalog.h"

namespace grindstar {
namespace {

using Log = std::vector<std::string>;

// kNowhere is never added to the catalog, so showing it must fail.
constexpr ScreenName kProbe{"Probe"};
constexpr ScreenName kNext{"Next"};
constexpr ScreenName kNowhere{"Nowhere"};

// A screen made for these tests: two option groups (the screen's and a
// frame's), buttons that record what their handlers saw or go wrong in the
// ways a screen can, and a timer.
class ProbeScreen final : public Screen {
public:
    // Option1 and Option2 belong to the screen and Option3 and Option4 to Frame1. Command2 throws
    // a std::runtime_error, Command3 throws an int, Command5 moves to an unregistered screen,
    // Command6 hides the only screen shown and Command7 records two refusals.
    explicit ProbeScreen(Game& owner, Log& log)
        : Screen(owner, kProbe, "Probe", {200, 200}), log_(log) {
        addFrame("Frame1", {.caption = "inside"});
        addOption("Option1", {.caption = "a"}, [this] { log_.push_back("Option1_Click"); });
        addOption("Option2", {.caption = "b"});
        addOption("Option3", {.caption = "c", .container = "Frame1"});
        addOption("Option4", {.caption = "d", .container = "Frame1"});
        addButton("Command1", {.caption = "go"}, [this] { Command1_Click(); });
        addButton("Command2", {.caption = "fail"}, [] { throw std::runtime_error("broken"); });
        addButton("Command3", {.caption = "odd"}, [] { throw 42; });
        addButton("Command4", {.caption = "next"}, [this] { moveTo(kNext); });
        addButton("Command5", {.caption = "lost"}, [this] { moveTo(kNowhere); });
        addButton("Command6", {.caption = "vanish"}, [this] { game().hide(kProbe); });
        addButton("Command7", {.caption = "refuse"}, [this] {
            game().refuse({RefusalKind::notEnoughCash}, "no");
            game().refuse({RefusalKind::prizePartUnpaid, Field::cash}, "not all");
        });
        addLabel("Label1", {.caption = "text"});
        addTextBox("Text1", {});
        addLabel("Label2", {.caption = "Your name", .labelFor = "Text1"});
        // Option5 has both a declared name and a label naming it, to test which one wins.
        addOption("Option5", {.accessibleName = "declared"});
        addLabel("Label3", {.caption = "beside", .labelFor = "Option5"});
        addTimer("Timer1", [this] { log_.push_back("tick"); });
    }

    // control<T> throws std::logic_error for a wrong name or kind, as tested below.
    OptionButton& option(const char* name) { return control<OptionButton>(name); }

private:
    // Logs whether the screen is already visible while it loads.
    void Form_Load() override {
        log_.push_back(std::string("load visible=") + (visible() ? "yes" : "no"));
    }
    void Form_Open() override { log_.push_back("open"); }
    void Command1_Click() { log_.push_back("Command1_Click"); }

    Log& log_;
};

// The screen the probe moves to; it notes whether the probe still showed
// when it opened.
class NextScreen final : public Screen {
public:
    NextScreen(Game& game, Log& log) : Screen(game, kNext, "Next", {100, 100}), log_(log) {}

private:
    // Records whether the probe was still shown when this screen opened, to check the order of
    // steps in a move.
    void Form_Open() override {
        log_.push_back(std::string("next open, probe shown=") +
                       (game().screen(kProbe).visible() ? "yes" : "no"));
    }

    Log& log_;
};

// Both factories capture the log by reference, so the log must outlive the session.
ScreenCatalog probeCatalog(Log& log) {
    ScreenCatalog catalog;
    addScreen(catalog, kProbe,
              [&log](Game& game) { return std::make_unique<ProbeScreen>(game, log); });
    addScreen(catalog, kNext,
              [&log](Game& game) { return std::make_unique<NextScreen>(game, log); });
    return catalog;
}

class Forms : public testing::Test {
protected:
    // kProbe is registered only with the ProbeScreen factory, so the downcast matches the object
    // built.
    ProbeScreen& probe() { return static_cast<ProbeScreen&>(game_.screen(kProbe)); }

    // Declared before session_, so it exists when the catalog's factories capture it and it
    // outlives the session on destruction.
    std::vector<std::string> log_;
    HeadlessSession session_{SessionOptions{.catalog = probeCatalog(log_)}};
    // These references are bound after session_ has been built, because members initialise in
    // declaration order.
    Game& game_ = session_.game();
    HeadlessFrontEnd& frontEnd_ = session_.frontEnd();
};

// Load runs only on the first show and before the screen is visible, while open runs on every
// show.
TEST_F(Forms, LoadRunsOnceBeforeTheScreenIsVisible) {
    game_.show(kProbe);
    game_.hide(kProbe);
    game_.show(kProbe);
    EXPECT_EQ(log_, (std::vector<std::string>{"load visible=no", "open", "open"}));
    EXPECT_TRUE(probe().visible());
}

// Showing a screen that is already visible runs no handler at all.
TEST_F(Forms, ShowingAVisibleScreenDoesNotOpenItAgain) {
    game_.show(kProbe);
    game_.show(kProbe);
    EXPECT_EQ(log_, (std::vector<std::string>{"load visible=no", "open"}));
}

TEST_F(Forms, HidingKeepsEverything) {
    game_.show(kProbe);
    probe().option("Option2").setValue(true);
    probe().control<Label>("Label1").setCaption("kept");
    game_.hide(kProbe);
    EXPECT_FALSE(probe().visible());
    EXPECT_TRUE(probe().option("Option2").value());
    EXPECT_EQ(probe().control<Label>("Label1").caption(), "kept");
}

// Options in different containers stay set together, and selecting Option2 clears only Option1,
// its own group's other option.
TEST_F(Forms, OptionsGroupByContainer) {
    game_.show(kProbe);
    probe().option("Option1").setValue(true);
    probe().option("Option3").setValue(true);
    EXPECT_TRUE(probe().option("Option1").value())
        << "a frame's option must not clear the screen's";
    probe().option("Option2").setValue(true);
    EXPECT_FALSE(probe().option("Option1").value());
    EXPECT_TRUE(probe().option("Option3").value());
    probe().option("Option4").setValue(true);
    EXPECT_FALSE(probe().option("Option3").value());
    EXPECT_TRUE(probe().option("Option2").value());
}

// Clearing an option does not select another one in its group.
TEST_F(Forms, SettingAnOptionFalseClearsOnlyIt) {
    game_.show(kProbe);
    probe().option("Option1").setValue(true);
    probe().option("Option3").setValue(true);
    probe().option("Option1").setValue(false);
    EXPECT_FALSE(probe().option("Option1").value());
    EXPECT_FALSE(probe().option("Option2").value());
    EXPECT_TRUE(probe().option("Option3").value());
}

TEST_F(Forms, AClickSelectsTheOptionThenRunsItsHandler) {
    game_.show(kProbe);
    EXPECT_EQ(game_.click("Probe", "Option1"), InputResult::done);
    EXPECT_TRUE(probe().option("Option1").value());
    EXPECT_EQ(log_.back(), "Option1_Click");
}

// A screen not yet shown reports ignoredHidden; once it is shown, a disabled button reports
// ignoredDisabled, and neither runs the handler.
TEST_F(Forms, DisabledAndHiddenControlsGiveNoClick) {
    EXPECT_EQ(game_.click("Probe", "Command1"), InputResult::ignoredHidden);
    game_.show(kProbe);
    probe().control<CommandButton>("Command1").setEnabled(false);
    EXPECT_EQ(game_.click("Probe", "Command1"), InputResult::ignoredDisabled);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Command1_Click"), 0);
}

TEST_F(Forms, UnknownNamesAreReported) {
    EXPECT_EQ(game_.click("Nowhere", "Command1"), InputResult::unknownScreen);
    EXPECT_EQ(game_.click("Probe", "Command9"), InputResult::unknownControl);
    EXPECT_EQ(game_.type("Probe", "Label1", "x"), InputResult::notATextBox);
}

// The exception's text reaches the front end as a message, the click still counts as done, and
// later input still works.
TEST_F(Forms, AFailingHandlerIsReportedAndTheGameGoesOn) {
    game_.show(kProbe);
    EXPECT_EQ(game_.click("Probe", "Command2"), InputResult::done);
    const auto messages = frontEnd_.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("broken"), std::string::npos);
    EXPECT_FALSE(game_.ended());
    EXPECT_EQ(game_.click("Probe", "Command1"), InputResult::done);
}

// An exception that is not a std::exception gets a generic message.
TEST_F(Forms, EvenAnOddFailureDoesNotEscape) {
    game_.show(kProbe);
    EXPECT_EQ(game_.click("Probe", "Command3"), InputResult::done);
    EXPECT_EQ(frontEnd_.takeMessages(),
              std::vector<std::string>{"Sorry, something went wrong. The game goes on."});
    EXPECT_FALSE(game_.ended());
}

// No ticks happen while the interval is 0. The interval of 200 starts at t = 1000, so the advance
// to 1399 holds one tick, at 1200. One more millisecond reaches 1400 and gives the second tick.
// Once the timer is disabled it stays at two ticks.
TEST_F(Forms, TimersTickOnVirtualTimeWhileRunning) {
    game_.show(kProbe);
    Timer& timer = probe().control<Timer>("Timer1");
    frontEnd_.advance(game_, 1000);  // interval 0: never ticks
    timer.setInterval(200);          // started at t = 1000
    frontEnd_.advance(game_, 399);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "tick"), 1);
    frontEnd_.advance(game_, 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "tick"), 2);
    timer.setEnabled(false);
    frontEnd_.advance(game_, 1000);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "tick"), 2);
}

// Closing the probe ends the game: it hides the screen, makes every later click return
// ignoredEnded and stops the timer before it ever ticks.
TEST_F(Forms, TheEndClosesEveryScreenAndStopsInput) {
    game_.show(kProbe);
    probe().control<Timer>("Timer1").setInterval(100);
    EXPECT_EQ(game_.close("Probe"), InputResult::done);
    EXPECT_TRUE(game_.ended());
    EXPECT_FALSE(probe().visible());
    EXPECT_EQ(game_.click("Probe", "Command1"), InputResult::ignoredEnded);
    frontEnd_.advance(game_, 1000);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "tick"), 0);
}

// The log entry shows that Next opened while the probe was still shown, and the probe is hidden
// only afterwards.
TEST_F(Forms, AMoveShowsTheNextScreenBeforeHidingItsOwn) {
    game_.show(kProbe);
    EXPECT_EQ(game_.click(kProbe.view(), "Command4"), InputResult::done);
    EXPECT_EQ(log_.back(), "next open, probe shown=yes");
    EXPECT_FALSE(probe().visible());
    EXPECT_TRUE(game_.screen(kNext).visible());
}

// Called directly, show throws, and a lookup by text gives nullptr. Reached through a handler, the
// same failure becomes a message, and the probe stays visible.
TEST_F(Forms, AnUnknownScreenFailsLoudlyAndLeavesThePlayerWhereTheyWere) {
    EXPECT_THROW(game_.show(kNowhere), UnknownScreen);
    EXPECT_EQ(game_.screen("Nowhere"), nullptr);
    game_.show(kProbe);
    EXPECT_EQ(game_.click(kProbe.view(), "Command5"), InputResult::done);
    EXPECT_EQ(frontEnd_.takeMessages(),
              std::vector<std::string>{"Sorry, something went wrong: the game has no screen named "
                                       "Nowhere. The game goes on."});
    EXPECT_TRUE(probe().visible());
    EXPECT_FALSE(game_.ended());
}

// Hiding the last visible screen ends the game, and the front end is told through its onEnd
// callback.
TEST_F(Forms, AHandlerThatLeavesNothingShownEndsTheGame) {
    bool ended = false;
    frontEnd_.onEnd([&ended] { ended = true; });
    game_.show(kProbe);
    EXPECT_EQ(game_.click(kProbe.view(), "Command6"), InputResult::done);
    EXPECT_TRUE(game_.ended());
    EXPECT_TRUE(ended) << "the front end must hear of the end";
}

// control<T> accepts a base kind such as CaptionedControl, while controlAs gives nullptr for a
// mismatch instead of throwing.
TEST_F(Forms, AControlOfTheWrongKindOrNameFailsLoudly) {
    EXPECT_THROW(probe().control<Label>("Command1"), std::logic_error);
    EXPECT_THROW(probe().control<Label>("Label9"), std::logic_error);
    EXPECT_EQ(probe().control<CaptionedControl>("Command1").caption(), "go");
    Control& button = *probe().find("Command1");
    EXPECT_EQ(controlAs<Label>(button), nullptr);
    EXPECT_EQ(controlAs<CommandButton>(button), &probe().control<CommandButton>("Command1"));
}

// Both refusals from one click are listed, each with its message. The next click clears the list
// even though it refuses nothing.
TEST_F(Forms, RefusalsAreTheLatestInputsOnly) {
    game_.show(kProbe);
    game_.click(kProbe.view(), "Command7");
    const std::vector<Refusal> refused(game_.refusals().begin(), game_.refusals().end());
    EXPECT_EQ(refused, (std::vector<Refusal>{{RefusalKind::notEnoughCash, std::nullopt},
                                             {RefusalKind::prizePartUnpaid, Field::cash}}));
    EXPECT_EQ(frontEnd_.takeMessages(), (std::vector<std::string>{"no", "not all"}));
    game_.click(kProbe.view(), "Command1");
    EXPECT_TRUE(game_.refusals().empty());
}

// apply returns false and records an overflow refusal that names the field, and the career keeps
// 32767. No screen needs to be shown for this.
TEST_F(Forms, AnOverflowIsRefusedAsAnOutcome) {
    Career& career = session_.career();
    career.cash = 32767;
    CareerChange change;
    change.add(career.cash, 1, Field::cash);
    EXPECT_FALSE(game_.apply(change));
    ASSERT_EQ(game_.refusals().size(), 1u);
    EXPECT_EQ(game_.refusals()[0], (Refusal{RefusalKind::overflow, Field::cash}));
    EXPECT_EQ(career.cash, 32767);
}

// An accessible name comes from a declared name first, then from a naming label, then from the
// control's own caption; namedBy gives the reverse link or nullptr.
TEST_F(Forms, ScreenReadersHearWhatTheScreenDeclares) {
    const ProbeScreen& screen = probe();
    EXPECT_EQ(accessibleNameOf(*screen.find("Text1")), "Your name");
    EXPECT_EQ(accessibleNameOf(*screen.find("Option5")), "declared") << "a declared name wins";
    EXPECT_EQ(accessibleNameOf(*screen.find("Command1")), "go");
    EXPECT_EQ(namingLabelOf(*screen.find("Option5")), screen.find("Label3"));
    EXPECT_EQ(namedBy(probe().control<Label>("Label3")), screen.find("Option5"));
    EXPECT_EQ(namedBy(probe().control<Label>("Label1")), nullptr);
}

// While a handler waits on a message box, the window keeps delivering input;
// none of it may run a second handler inside the first.
TEST_F(Forms, InputWhileAHandlerWaitsOnAMessageIsIgnored) {
    game_.show(kProbe);
    std::vector<InputResult> nested;
    // The callback runs while the failing handler's message is shown, standing in for input the
    // window delivers at that moment.
    frontEnd_.onMessage([&](const std::string&) {
        nested.push_back(game_.click(kProbe.view(), "Command1"));
        nested.push_back(game_.type(kProbe.view(), "Text1", "x"));
        nested.push_back(game_.close(kProbe.view()));
    });
    EXPECT_EQ(game_.click(kProbe.view(), "Command2"), InputResult::done);
    // All three kinds of nested input report ignoredBusy and run no handler.
    EXPECT_EQ(nested, (std::vector<InputResult>(3, InputResult::ignoredBusy)));
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Command1_Click"), 0);
    EXPECT_FALSE(game_.ended());
    EXPECT_EQ(game_.click(kProbe.view(), "Command1"), InputResult::done)
        << "and after it, all is well";
}

}  // namespace
}  // namespace grindstar
