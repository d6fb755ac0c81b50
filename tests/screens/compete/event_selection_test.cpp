/*
 * Tests Form4, where the player picks an event. It has eight options in one group. The first four
 * are enabled from the start, and the last four only after Command2 finds at least 40 hall of fame
 * points. Clicking an option writes that event's name into career().eventName. Command1 moves on
 * to form5 whether or not an event was picked. The fixture shows Form4 in its constructor, and
 * enabledEvents() reads the eight enabled states in table order for comparison with kFirstFour or
 * kAllEight.
 */
#include <array>
#include <string>

#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

constexpr const char* kTooFewPoints =
    "sorry you need atleast 40 or more hall of fame points to get more events";

// The caption on each option, the name stored in eventName, which drops the caption's trailing
// blank for Skate Jam, and whether the option is enabled at start.
struct EventRow {
    const char* option;
    const char* caption;
    const char* stored;
    bool openAtStart;
};

constexpr std::array<EventRow, 8> kEvents{{
    {"Option1", "Supermarket Skate Comp", "Supermarket Skate Comp", true},
    {"Option2", "Local Skate Comp", "Local Skate Comp", true},
    {"Option3", "Skate Jam ", "Skate Jam", true},
    {"Option4", "Vert Comp", "Vert Comp", true},
    {"Option5", "Semi- Pro Comp", "Semi- Pro Comp", false},
    {"Option6", "Skate Mag Comp", "Skate Mag Comp", false},
    {"Option7", "Regional Finals", "Regional Finals", false},
    {"Option8", "English Vert Championships", "English Vert Championships", false},
}};

class EventSelection : public CompeteTest {
protected:
    EventSelection() { show(screens::Form4); }

    std::array<bool, 8> enabledEvents() {
        std::array<bool, 8> states{};
        for (std::size_t i = 0; i < kEvents.size(); ++i) {
            states[i] = enabled(screens::Form4, kEvents[i].option);
        }
        return states;
    }

    static constexpr std::array<bool, 8> kFirstFour{true,  true,  true,  true,
                                                    false, false, false, false};
    static constexpr std::array<bool, 8> kAllEight{true, true, true, true, true, true, true, true};
};

TEST_F(EventSelection, OpensWithTheFirstFourOpenAndNothingChosen) {
    const Screen& screen = game().screen(screens::Form4);
    EXPECT_EQ(screen.caption(), "Grindstar ");
    EXPECT_EQ(caption(screens::Form4, "Label1"), "Event");
    EXPECT_EQ(caption(screens::Form4, "Label2"),
              "You MUST choose an Event before                           you click ok");
    EXPECT_TRUE(control<Label>(screens::Form4, "Label2").wraps());
    EXPECT_EQ(control<CommandButton>(screens::Form4, "Command1").caption(), "ok");
    EXPECT_EQ(control<CommandButton>(screens::Form4, "Command2").caption(), "Check for others");
    for (const EventRow& row : kEvents) {
        const auto& option = control<OptionButton>(screens::Form4, row.option);
        EXPECT_EQ(option.caption(), row.caption);
        EXPECT_EQ(option.enabled(), row.openAtStart) << row.option;
        EXPECT_FALSE(option.value()) << row.option;
        EXPECT_EQ(option.container(), "") << "all eight are one group";
    }
}

TEST_F(EventSelection, EventsOneToFourFormTheLeftColumnAndFiveToEightTheRight) {
    for (std::size_t i = 0; i < kEvents.size(); ++i) {
        const Rect place = control<OptionButton>(screens::Form4, kEvents[i].option).rect();
        // i % 4 pairs each right-column option with the left one on its row. For example, Option6
        // (i = 5) pairs with Option2.
        const Rect partner = control<OptionButton>(screens::Form4, kEvents[i % 4].option).rect();
        if (i >= 4) {
            EXPECT_GT(place.x, partner.x) << kEvents[i].option;
            EXPECT_EQ(place.y, partner.y) << kEvents[i].option;
        }
        // Each option after the first in its column is compared with the one above it. i = 4 is
        // skipped, so Option5 is not compared with Option4.
        if (i % 4 != 0) {
            const Rect above = control<OptionButton>(screens::Form4, kEvents[i - 1].option).rect();
            EXPECT_EQ(place.x, above.x);
            EXPECT_GT(place.y, above.y);
        }
    }
}

TEST_F(EventSelection, EachEventStoresItsNameWithoutTheCaptionsBlank) {
    // 40 points opens all eight, so every option can be clicked.
    career().hallOfFamePoints = 40;
    click(screens::Form4, "Command2");
    for (const EventRow& row : kEvents) {
        click(screens::Form4, row.option);
        EXPECT_EQ(career().eventName, row.stored);
        EXPECT_TRUE(selected(screens::Form4, row.option));
    }
    // After all eight clicks only Option8 stays selected.
    EXPECT_FALSE(selected(screens::Form4, "Option1")) << "one group: one choice at a time";
}

TEST_F(EventSelection, AGatedEventCannotBeChosenBeforeItIsOpened) {
    // A disabled option reports ignoredDisabled and leaves eventName as it was in a fresh career.
    EXPECT_EQ(game().click(screens::Form4.view(), "Option6"), InputResult::ignoredDisabled);
    EXPECT_EQ(career().eventName, "");
}

struct Gate {
    int points;
    bool opensAll;
};

void PrintTo(const Gate& c, std::ostream* out) {
    *out << c.points << " hall of fame points";
}

class Gating : public EventSelection, public testing::WithParamInterface<Gate> {};

TEST_P(Gating, CheckForOthersOpensAllEightFromFortyPoints) {
    const Gate gate = GetParam();
    career().hallOfFamePoints = static_cast<Integer>(gate.points);
    const Career before = career();
    click(screens::Form4, "Command2");
    EXPECT_EQ(enabledEvents(), gate.opensAll ? kAllEight : kFirstFour);
    EXPECT_EQ(messages(), gate.opensAll ? Names{} : Names{kTooFewPoints});
    // Check for others only enables or disables options; it changes no career field and does not
    // leave Form4.
    EXPECT_EQ(career(), before);
    EXPECT_TRUE(game().screen(screens::Form4).visible());
}

// The rows straddle the threshold (39 stays closed, 40 opens) and include a negative count and
// 32767.
INSTANTIATE_TEST_SUITE_P(HallOfFamePoints, Gating,
                         testing::Values(Gate{-5, false}, Gate{0, false}, Gate{39, false},
                                         Gate{40, true}, Gate{100, true}, Gate{101, true},
                                         Gate{32767, true}));

TEST_F(EventSelection, TooFewPointsCloseTheOpenedEventsButKeepTheChoice) {
    career().hallOfFamePoints = 40;
    click(screens::Form4, "Command2");
    click(screens::Form4, "Option6");
    career().hallOfFamePoints = 10;
    // Dropping to 10 points disables options 5 to 8 again, yet the chosen Option6 stays selected
    // and eventName keeps its name.
    click(screens::Form4, "Command2");
    EXPECT_EQ(enabledEvents(), kFirstFour);
    EXPECT_EQ(messages(), Names{kTooFewPoints});
    EXPECT_TRUE(selected(screens::Form4, "Option6"));
    EXPECT_EQ(career().eventName, "Skate Mag Comp");
}

TEST_F(EventSelection, OpenedEventsStayOpenOnTheNextVisit) {
    career().hallOfFamePoints = 150;
    click(screens::Form4, "Command2");
    click(screens::Form4, "Option8");
    click(screens::Form4, "Command1");
    // Command1 showed form5, so it is hidden before Form4 is shown again.
    game().hide(screens::form5);
    show(screens::Form4);
    EXPECT_EQ(enabledEvents(), kAllEight);
    EXPECT_TRUE(selected(screens::Form4, "Option8"));
}

TEST_F(EventSelection, OkGoesToTrickSelectionWithTheLastChoice) {
    click(screens::Form4, "Option2");
    click(screens::Form4, "Option4");
    click(screens::Form4, "Command1");
    // Only the last click counts: Option4 replaced Option2.
    EXPECT_EQ(career().eventName, "Vert Comp");
    EXPECT_EQ(visibleScreens(), Screens{screens::form5});
}

TEST_F(EventSelection, OkWithoutAChoiceGoesOnAllTheSame) {
    click(screens::Form4, "Command1");
    EXPECT_EQ(career().eventName, "");
    EXPECT_EQ(visibleScreens(), Screens{screens::form5});
    EXPECT_EQ(messages(), Names{});
}

}  // namespace
}  // namespace grindstar
