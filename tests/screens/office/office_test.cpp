/*
 * Tests the office screen, shown directly on a fresh career with queued draws. It covers the
 * buttons and their captions, the two check buttons that write cash and hall of fame lines into
 * Label1 and Label2, and what Compete resets before the next event. It also covers the point
 * thresholds that decide whether the Television and Sponsor Demo doors open. Career fields are set
 * by hand before each click, and each refused door must leave the career untouched.
 */
#include <string>
#include <vector>

#include "core/career.h"
#include "frontends/headless/headless_front_end.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

// Refusal texts as the game writes them, trailing space included; they are compared exactly.
constexpr const char* kNoTelevision =
    "sorry you do not have enough tv points to do demos. you need to do more demos ";
constexpr const char* kNoDemos =
    "sorry you do not have enough style points to do demos. you need a bit more practice ";

class Office : public CompeteTest {
protected:
    // Shown directly rather than played to, so only the fields a test sets differ from the
    // defaults.
    Office() { show(screens::Form11); }
};

TEST_F(Office, OffersEveryActivity) {
    EXPECT_EQ(game().screen(screens::Form11).caption(), "Office");
    const std::vector<std::pair<const char*, const char*>> buttons{
        {"Command2", "Compete"},
        {"Command4", "Check Grindstar Cash"},
        {"Command5", "Check Hall Of Fame Points"},
        {"Command6", "Television"},
        {"Command7", "Wheel Shop"},
        {"Command8", "Practice"},
        {"Command9", "Sponsor Demo"},
        {"Command11", "Trucks Shop"}};
    for (const auto& [name, text] : buttons) {
        EXPECT_EQ(control<CommandButton>(screens::Form11, name).caption(), text);
    }
    // The check lines stay empty until their buttons are clicked.
    EXPECT_EQ(caption(screens::Form11, "Label1"), "");
    EXPECT_EQ(caption(screens::Form11, "Label2"), "");
}

TEST_F(Office, TheCheckButtonsWriteTheirLines) {
    career().cash = -5;
    career().hallOfFamePoints = 40;
    click(screens::Form11, "Command4");
    click(screens::Form11, "Command5");
    // The double space and the space before -5 are part of the expected text.
    EXPECT_EQ(caption(screens::Form11, "Label1"), "You  have £ -5 in your bank account ");
    EXPECT_EQ(caption(screens::Form11, "Label2"), "You  have 40 points ");

    // The lines stay as they were until asked again.
    career().cash = 1200;
    // Leaving for the trucks shop and coming back does not redraw Label1; only Command4 does.
    click(screens::Form11, "Command11");
    game().hide(screens::trucks1);
    show(screens::Form11);
    EXPECT_EQ(caption(screens::Form11, "Label1"), "You  have £ -5 in your bank account ");
    click(screens::Form11, "Command4");
    EXPECT_EQ(caption(screens::Form11, "Label1"), "You  have £ 1200 in your bank account ");
}

TEST_F(Office, CompeteReadiesTheCareerForTheNextEvent) {
    Career& c = career();
    c.cash = 12;
    c.hallOfFamePoints = 34;
    c.eventName = "Vert Comp";
    c.trickScore = 27;
    c.tricksChosen = 0;
    c.skillPoints = 16;
    c.skillPointsLeft = 23;
    const RunScores played{8, 6, 6, 20};
    c.supermarketScores = c.localScores = c.skateJamScores = c.vertScores = played;
    c.semiProScores = c.skateMagScores = c.regionalScores = c.englishVertScores = played;
    c.xGamesScores = {9, 9, 9, 27};
    c.finalRun1 = 8;
    c.finalRun2 = 6;
    c.finalRun3 = 6;
    click(screens::Form11, "Command4");
    click(screens::Form11, "Command5");

    // Compete clears the eight event score records and the three final runs, and copies
    // skillPointsLeft (23) into skillPoints. It keeps cash, hall of fame points, eventName,
    // trickScore and the X-Games scores.
    Career expected = c;
    expected.supermarketScores = expected.localScores = expected.skateJamScores = RunScores{};
    expected.vertScores = expected.semiProScores = expected.skateMagScores = RunScores{};
    expected.regionalScores = expected.englishVertScores = RunScores{};
    expected.finalRun1 = expected.finalRun2 = expected.finalRun3 = 0;
    expected.skillPoints = 23;

    click(screens::Form11, "Command2");
    EXPECT_EQ(career(), expected) << "the X-Games record is kept";
    EXPECT_EQ(visibleScreens(), Screens{screens::Form4});
    // Compete also blanks the two check lines written above.
    EXPECT_EQ(caption(screens::Form11, "Label1"), "");
    EXPECT_EQ(caption(screens::Form11, "Label2"), "");
}

struct Door {
    const char* name;
    const char* button;
    int tvPoints;
    int stylePoints;
    std::optional<ScreenName> opens;  // nothing: refused
    const char* refusal;
};

void PrintTo(const Door& c, std::ostream* out) {
    *out << c.name;
}

class OfficeDoors : public Office, public testing::WithParamInterface<Door> {};

// A refused door leaves the office alone on screen, writes its one refusal, and changes no career
// field.
TEST_P(OfficeDoors, OpenOnlyWithEnoughPoints) {
    const Door& door = GetParam();
    career().tvPoints = static_cast<Integer>(door.tvPoints);
    career().stylePoints = static_cast<Integer>(door.stylePoints);
    const Career before = career();
    click(screens::Form11, door.button);
    if (door.opens) {
        EXPECT_EQ(visibleScreens(), Screens{*door.opens});
        EXPECT_EQ(messages(), Names{});
    } else {
        EXPECT_EQ(visibleScreens(), Screens{screens::Form11});
        EXPECT_EQ(messages(), Names{door.refusal});
        EXPECT_EQ(career(), before);
    }
}

// 150 TV points are refused and 151 open Television, so the door needs more than 150. 49 style
// points are refused and 50 open Sponsor Demo, so it needs at least 50. Neither door opens on
// negative points.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, OfficeDoors,
    testing::Values(Door{"Television150", "Command6", 150, 0, std::nullopt, kNoTelevision},
                    Door{"Television151", "Command6", 151, 0, screens::tv, nullptr},
                    Door{"TelevisionNegative", "Command6", -200, 10000, std::nullopt,
                         kNoTelevision},
                    Door{"Demo49", "Command9", 500, 49, std::nullopt, kNoDemos},
                    Door{"Demo50", "Command9", 0, 50, screens::demo, nullptr},
                    Door{"DemoNegative", "Command9", 0, -50, std::nullopt, kNoDemos},
                    Door{"Practice", "Command8", 0, 0, screens::practice, nullptr},
                    Door{"WheelShop", "Command7", 0, 0, screens::wheels, nullptr},
                    Door{"TrucksShop", "Command11", 0, 0, screens::trucks1, nullptr}),
    [](const testing::TestParamInfo<Door>& row) { return row.param.name; });

}  // namespace
}  // namespace grindstar
