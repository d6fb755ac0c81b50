#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/career.h"
#include "core/game.h"
#include "core/random_source.h"
#include "frontends/headless/headless_front_end.h"

namespace grindstar {
namespace {

// A screen made for these tests: two option groups (the screen's and a
// frame's), a button that records what its handlers saw, and a timer.
class ProbeScreen final : public Screen {
public:
    explicit ProbeScreen(Game& game, std::vector<std::string>& log)
        : Screen(game, "Probe", "Probe", {200, 200}), log_(log) {
        addFrame("Frame1", {.caption = "inside"});
        addOption("Option1", {.caption = "a"}, [this] { log_.push_back("Option1_Click"); });
        addOption("Option2", {.caption = "b"});
        addOption("Option3", {.caption = "c", .container = "Frame1"});
        addOption("Option4", {.caption = "d", .container = "Frame1"});
        addButton("Command1", {.caption = "go"}, [this] { Command1_Click(); });
        addButton("Command2", {.caption = "fail"}, [] { throw std::runtime_error("broken"); });
        addButton("Command3", {.caption = "odd"}, [] { throw 42; });
        addLabel("Label1", {.caption = "text"});
        addTextBox("Text1", {});
        addTimer("Timer1", [this] { log_.push_back("tick"); });
    }

    OptionButton& option(const char* name) { return get<OptionButton>(name); }
    using Screen::get;

private:
    void Form_Load() override {
        log_.push_back(std::string("load visible=") + (visible() ? "yes" : "no"));
    }
    void Form_Open() override { log_.push_back("open"); }
    void Command1_Click() { log_.push_back("Command1_Click"); }

    std::vector<std::string>& log_;
};

class Forms : public testing::Test {
protected:
    Forms() {
        catalog_.emplace("Probe",
                         [this](Game& game) { return std::make_unique<ProbeScreen>(game, log_); });
    }

    ProbeScreen& probe() { return static_cast<ProbeScreen&>(*game_.screen("Probe")); }

    std::vector<std::string> log_;
    ScreenCatalog catalog_;
    Career career_;
    UnseededRandom random_;
    HeadlessFrontEnd frontEnd_;
    Game game_{career_, frontEnd_, catalog_, random_};
};

TEST_F(Forms, LoadRunsOnceBeforeTheScreenIsVisible) {
    game_.show("Probe");
    game_.hide("Probe");
    game_.show("Probe");
    EXPECT_EQ(log_, (std::vector<std::string>{"load visible=no", "open", "open"}));
    EXPECT_TRUE(probe().visible());
}

TEST_F(Forms, ShowingAVisibleScreenDoesNotOpenItAgain) {
    game_.show("Probe");
    game_.show("Probe");
    EXPECT_EQ(log_, (std::vector<std::string>{"load visible=no", "open"}));
}

TEST_F(Forms, HidingKeepsEverything) {
    game_.show("Probe");
    probe().option("Option2").setValue(true);
    probe().get<Label>("Label1").setCaption("kept");
    game_.hide("Probe");
    EXPECT_FALSE(probe().visible());
    EXPECT_TRUE(probe().option("Option2").value());
    EXPECT_EQ(probe().get<Label>("Label1").caption(), "kept");
}

TEST_F(Forms, OptionsGroupByContainer) {
    game_.show("Probe");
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

TEST_F(Forms, SettingAnOptionFalseClearsOnlyIt) {
    game_.show("Probe");
    probe().option("Option1").setValue(true);
    probe().option("Option3").setValue(true);
    probe().option("Option1").setValue(false);
    EXPECT_FALSE(probe().option("Option1").value());
    EXPECT_FALSE(probe().option("Option2").value());
    EXPECT_TRUE(probe().option("Option3").value());
}

TEST_F(Forms, AClickSelectsTheOptionThenRunsItsHandler) {
    game_.show("Probe");
    EXPECT_EQ(game_.click("Probe", "Option1"), InputResult::done);
    EXPECT_TRUE(probe().option("Option1").value());
    EXPECT_EQ(log_.back(), "Option1_Click");
}

TEST_F(Forms, DisabledAndHiddenControlsGiveNoClick) {
    EXPECT_EQ(game_.click("Probe", "Command1"), InputResult::ignoredHidden);
    game_.show("Probe");
    probe().get<CommandButton>("Command1").setEnabled(false);
    EXPECT_EQ(game_.click("Probe", "Command1"), InputResult::ignoredDisabled);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Command1_Click"), 0);
}

TEST_F(Forms, UnknownNamesAreReported) {
    EXPECT_EQ(game_.click("Nowhere", "Command1"), InputResult::unknownScreen);
    EXPECT_EQ(game_.click("Probe", "Command9"), InputResult::unknownControl);
    EXPECT_EQ(game_.type("Probe", "Label1", "x"), InputResult::notATextBox);
}

TEST_F(Forms, AFailingHandlerIsReportedAndTheGameGoesOn) {
    game_.show("Probe");
    EXPECT_EQ(game_.click("Probe", "Command2"), InputResult::done);
    const auto messages = frontEnd_.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("broken"), std::string::npos);
    EXPECT_FALSE(game_.ended());
    EXPECT_EQ(game_.click("Probe", "Command1"), InputResult::done);
}

TEST_F(Forms, EvenAnOddFailureDoesNotEscape) {
    game_.show("Probe");
    EXPECT_EQ(game_.click("Probe", "Command3"), InputResult::done);
    EXPECT_EQ(frontEnd_.takeMessages(),
              std::vector<std::string>{"Sorry, something went wrong. The game goes on."});
    EXPECT_FALSE(game_.ended());
}

TEST_F(Forms, TimersTickOnVirtualTimeWhileRunning) {
    game_.show("Probe");
    Timer& timer = probe().get<Timer>("Timer1");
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

TEST_F(Forms, TheEndClosesEveryScreenAndStopsInput) {
    game_.show("Probe");
    probe().get<Timer>("Timer1").setInterval(100);
    EXPECT_EQ(game_.close("Probe"), InputResult::done);
    EXPECT_TRUE(game_.ended());
    EXPECT_FALSE(probe().visible());
    EXPECT_EQ(game_.click("Probe", "Command1"), InputResult::ignoredEnded);
    frontEnd_.advance(game_, 1000);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "tick"), 0);
}

}  // namespace
}  // namespace grindstar
