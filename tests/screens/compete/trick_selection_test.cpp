/*
 * Tests form5, the trick-selection screen reached from event selection. Showing it copies
 * skillPoints into skillPointsLeft, clears the picks and selects the blank choice, Option8.
 * Clicking Option1 to Option7 spends each trick's cost, adds its value to the carried trickScore
 * and disables that option, with no budget check. Pressing "ok" accepts exactly five picks within
 * the budget and moves on to Form6. Any other choice shows one message and resets the picks, the
 * budget and trickScore. "choose again" resets everything without a message, and a pick that would
 * push trickScore or skillPointsLeft past the 16-bit signed range is refused and changes nothing.
 */
#include <string>
#include <vector>

#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

// These texts must match the game's messages exactly, character for character, so they are kept
// exactly as the game shows them.
constexpr const char* kTooMany = "You have choosen to many Tricks. Please choose again.";
constexpr const char* kTooFew = "You have choosen to few Tricks. Please choose again.";
constexpr const char* kOverBudget = "Sorry you havent got enough points to choose these tricks.";

// Option1 to Option7 are the seven tricks and Option8 is the blank choice. All eight must be
// enabled again after any reset.
const std::vector<std::string> kTrickOptions{"Option1", "Option2", "Option3", "Option4",
                                             "Option5", "Option6", "Option7", "Option8"};

class TrickSelection : public CompeteTest {
protected:
    // Opens form5 the way event selection does, with the given budget.
    void open(int budget) {
        // Only skillPoints is set here. Showing form5 is what copies it into skillPointsLeft; the
        // next test shows a stale 3 replaced by 16 and tricksChosen going from 4 to 0.
        career().skillPoints = static_cast<Integer>(budget);
        show(screens::form5);
    }

    // Row n clicks "Option" + n, so row 8 would be the blank choice.
    void pick(std::initializer_list<int> rows) {
        for (int row : rows) click(screens::form5, "Option" + std::to_string(row));
    }

    std::string skillLabel() { return caption(screens::form5, "Lbl"); }

    // Nothing picked, every button back, the blank choice selected.
    void expectNothingPicked() {
        EXPECT_EQ(career().tricksChosen, 0);
        EXPECT_EQ(career().trickCharged, TrickFields{});
        // trickCost holds the cost of rows 1 to 7 in order. An all-zero trickCharged means no cost
        // is still charged.
        EXPECT_EQ(career().trickCost, (TrickFields{1, 2, 2, 2, 4, 4, 4}));
        for (const std::string& option : kTrickOptions) {
            EXPECT_TRUE(enabled(screens::form5, option)) << option;
        }
    }
};

TEST_F(TrickSelection, OpensWithTheBudgetTheHeaderAndTheBlankChoice) {
    career().skaterName = "Kim";
    career().sponsorName = "Ewan's Decks";
    career().setupName = "green";
    career().eventName = "English Vert Championships";
    career().skillPointsLeft = 3;
    career().tricksChosen = 4;
    open(16);
    EXPECT_EQ(game().screen(screens::form5).caption(), "Grindstar by the Grindstar team");
    EXPECT_EQ(skillLabel(), "You Have 16 skill points left.");
    EXPECT_EQ(career().skillPointsLeft, 16);
    EXPECT_EQ(career().tricksChosen, 0);
    EXPECT_EQ(caption(screens::form5, "Lbl1"), "Kim");
    EXPECT_EQ(caption(screens::form5, "Lbl2"), "Ewan's Decks");
    EXPECT_EQ(caption(screens::form5, "Lbl3"), "green");
    EXPECT_EQ(caption(screens::form5, "Lbl4"), "English Vert Championships");
    EXPECT_TRUE(selected(screens::form5, "Option8"));
    // The two spaces are part of the game's caption.
    EXPECT_EQ(control<CommandButton>(screens::form5, "Command1").caption(), "choose  again");
    EXPECT_EQ(control<CommandButton>(screens::form5, "cmdb").caption(), "ok");
}

TEST_F(TrickSelection, ShowsEachTrickWithItsCost) {
    open(16);
    const std::vector<std::pair<std::string, std::string>> rows{
        {"Ollie", "1 point"},           {"Kickflip", "2 points"},  {"heelflip", "2 points"},
        {"Ollie 180", "2 points"},      {"Ollie 360", "4 points"}, {"Varial Heelflip", "4 points"},
        {"Varial Kickflip", "4 points"}};
    // The walk starts from the blank choice, so every trick row must lie below the row before it.
    int previousY = control<OptionButton>(screens::form5, "Option8").rect().y;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = std::to_string(i + 1);
        EXPECT_EQ(caption(screens::form5, "trick" + row), rows[i].first);
        EXPECT_EQ(caption(screens::form5, "cost" + row), rows[i].second);
        const int y = control<OptionButton>(screens::form5, "Option" + row).rect().y;
        EXPECT_GT(y, previousY) << "the blank choice sits above the first trick";
        previousY = y;
    }
}

// A pick adds the trick's value to the carried score (7 + 1 = 8) and disables the option. The
// selection stays on Option8. A second click is ignored as disabled, so the value counts once.
TEST_F(TrickSelection, APickSpendsItsCostAndAddsItsValueOnce) {
    career().trickScore = 7;
    open(16);
    pick({1});
    EXPECT_EQ(career().skillPointsLeft, 15);
    EXPECT_EQ(career().trickScore, 8);
    EXPECT_EQ(career().tricksChosen, 1);
    EXPECT_EQ(career().trickCharged[0], 1);
    EXPECT_EQ(career().trickCost[0], 1);
    EXPECT_EQ(skillLabel(), "You Have 15 skill points left.");
    EXPECT_FALSE(enabled(screens::form5, "Option1"));
    EXPECT_TRUE(selected(screens::form5, "Option8"));
    EXPECT_FALSE(selected(screens::form5, "Option1"));
    EXPECT_EQ(game().click(screens::form5.view(), "Option1"), InputResult::ignoredDisabled);
    EXPECT_EQ(career().trickScore, 8);
}

// Picking has no budget check: 2 + 2 + 4 + 4 + 4 = 16 spent from 12 leaves -4, and the label shows
// the minus sign.
TEST_F(TrickSelection, OverspendingPicksShowANegativeBudget) {
    open(12);
    pick({2, 3, 5, 6, 7});
    EXPECT_EQ(career().skillPointsLeft, -4);
    EXPECT_EQ(skillLabel(), "You Have -4 skill points left.");
}

// One press of "ok". The case sets the budget and the rows clicked before it, then gives the
// expected messages, whether the screen moves on, and the skillPointsLeft afterwards.
struct OkCase {
    const char* name;
    int budget;
    std::vector<int> rows;
    std::vector<std::string> messages;
    bool accepted;
    int pointsLeft;  // after "ok"
};

// Only the name is printed, so a failing case is reported by its name.
void PrintTo(const OkCase& c, std::ostream* out) {
    *out << c.name;
}

class TrickSelectionOk : public TrickSelection, public testing::WithParamInterface<OkCase> {};

TEST_P(TrickSelectionOk, AcceptsExactlyFiveWithinTheBudget) {
    const OkCase& ok = GetParam();
    // A trickScore left by the last accepted selection, to show it is kept on acceptance and
    // cleared on rejection.
    career().trickScore = 5;  // what the last accepted selection left
    open(ok.budget);
    int worth = 0;
    for (int row : ok.rows) {
        click(screens::form5, "Option" + std::to_string(row));
        // The value added mirrors trickCost: row 1 is worth 1, rows 2 to 4 are worth 2, rows 5 to
        // 7 are worth 4. For rows 1 to 5 this gives 1 + 2 + 2 + 2 + 4 = 11.
        worth += row == 1 ? 1 : row <= 4 ? 2 : 4;
    }
    click(screens::form5, "cmdb");
    EXPECT_EQ(messages(), ok.messages);
    EXPECT_EQ(career().skillPointsLeft, ok.pointsLeft);
    EXPECT_EQ(career().skillPoints, ok.budget);
    // Acceptance and rejection both clear the picks and re-enable every option.
    expectNothingPicked();
    if (ok.accepted) {
        EXPECT_EQ(visibleScreens(), Screens{screens::Form6});
        EXPECT_EQ(career().trickScore, 5 + worth) << "the picks add to what was carried";
    } else {
        EXPECT_EQ(visibleScreens(), Screens{screens::form5});
        EXPECT_EQ(career().trickScore, 0) << "a rejection clears the carried score too";
        EXPECT_EQ(skillLabel(), "You Have " + std::to_string(ok.budget) + " skill points left.");
    }
}

// The count is checked before the budget. Six picks costing 2 + 2 + 2 + 4 + 4 + 4 = 18 against 12
// give only the too-many message. The cheapest five cost 11, so a budget of 10 never fits five. A
// rejection always restores skillPointsLeft to the whole budget.
INSTANTIATE_TEST_SUITE_P(
    Selections, TrickSelectionOk,
    testing::Values(
        OkCase{"CheapestFive", 16, {1, 2, 3, 4, 5}, {}, true, 5},
        OkCase{"DearestFiveSpendEverything", 16, {2, 3, 5, 6, 7}, {}, true, 0},
        OkCase{"FiveOverTheBudget", 12, {2, 3, 5, 6, 7}, {kOverBudget}, false, 12},
        OkCase{"NoFiveFitBelowEleven", 10, {1, 2, 3, 4, 5}, {kOverBudget}, false, 10},
        OkCase{"SixWithinTheBudget", 16, {1, 2, 3, 4, 5, 6}, {kTooMany}, false, 16},
        OkCase{"SixOverspentSayOnlyTooMany", 12, {2, 3, 4, 5, 6, 7}, {kTooMany}, false, 12},
        OkCase{"Four", 16, {1, 2, 3, 4}, {kTooFew}, false, 16},
        OkCase{"None", 16, {}, {kTooFew}, false, 16}),
    [](const testing::TestParamInfo<OkCase>& row) { return row.param.name; });

// "ok" shows Form6 first and only then checks the budget. An overspent five leaves Form6 loaded
// but hidden, with form5 showing again.
TEST_F(TrickSelection, AnOverspentFiveReachesTheSummaryOnlyUntilTheMessage) {
    open(12);
    pick({2, 3, 5, 6, 7});
    click(screens::form5, "cmdb");
    EXPECT_TRUE(game().screen(screens::Form6).loaded()) << "it was shown on the way";
    EXPECT_FALSE(game().screen(screens::Form6).visible());
    EXPECT_TRUE(game().screen(screens::form5).visible());
}

// After "choose again" the label uses its own wording, which differs from the opening wording by
// one word, so the exact text is pinned here. It also clears the carried score, from 9 to 0, and
// shows no message.
TEST_F(TrickSelection, ChooseAgainStartsAfreshInItsOwnWords) {
    career().trickScore = 9;
    open(16);
    pick({1, 5, 7});
    click(screens::form5, "Command1");
    EXPECT_EQ(skillLabel(), "You Have 16 skill pints left.");
    EXPECT_EQ(career().skillPointsLeft, 16);
    EXPECT_EQ(career().trickScore, 0);
    expectNothingPicked();
    EXPECT_EQ(messages(), Names{});
    EXPECT_TRUE(game().screen(screens::form5).visible());
}

// The first selection costs 11 and is worth 11, leaving 5 of 16. The second opens with 17, which
// is the 5 left plus the prize of 12. Its five picks cost 16 and are worth 16, giving a score of
// 11 + 16 = 27 and 1 point left.
TEST_F(TrickSelection, TheTrickScoreCarriesOverBetweenAcceptedSelections) {
    open(16);
    pick({1, 2, 3, 4, 5});
    click(screens::form5, "cmdb");
    EXPECT_EQ(career().trickScore, 11);
    EXPECT_EQ(career().skillPointsLeft, 5);

    // The next competition, with the left-over points and a prize of 12.
    game().hide(screens::Form6);
    career().skillPoints = 17;
    show(screens::form5);
    EXPECT_EQ(skillLabel(), "You Have 17 skill points left.");
    pick({2, 3, 5, 6, 7});
    click(screens::form5, "cmdb");
    EXPECT_EQ(career().trickScore, 27);
    EXPECT_EQ(career().skillPointsLeft, 1);
}

// A rejected "ok" clears the carried 11 and restores the budget of 17. The five picks that follow
// (2 + 2 + 4 + 4 + 4) then make the whole score of 16.
TEST_F(TrickSelection, ARejectedOkDropsTheCarriedScore) {
    career().trickScore = 11;
    open(17);
    pick({2, 3, 5, 6});
    click(screens::form5, "cmdb");
    EXPECT_EQ(messages(), Names{kTooFew});
    pick({2, 3, 5, 6, 7});
    click(screens::form5, "cmdb");
    EXPECT_EQ(career().trickScore, 16) << "the accepted picks count alone";
}

// The event name in Lbl4 and the budget are read again each time form5 is shown, not kept from the
// first visit.
TEST_F(TrickSelection, TheHeaderFollowsTheEventOfEachVisit) {
    career().eventName = "Vert Comp";
    open(16);
    pick({1, 2, 3, 4, 5});
    click(screens::form5, "cmdb");
    game().hide(screens::Form6);
    career().eventName = "Skate Jam";
    open(20);
    EXPECT_EQ(caption(screens::form5, "Lbl4"), "Skate Jam");
    EXPECT_EQ(skillLabel(), "You Have 20 skill points left.");
}

struct RefusedPick {
    const char* name;
    int trickScore;
    int budget;
    int row;
    const char* refusal;
};

void PrintTo(const RefusedPick& c, std::ostream* out) {
    *out << c.name;
}

class TrickSelectionRefusal : public TrickSelection,
                              public testing::WithParamInterface<RefusedPick> {};

// One pick of Option1 (cost 1, worth 1) is made before the snapshot, so the refusal is measured
// against a screen that already has a pick. The refused click must leave the whole career
// unchanged, the option still enabled, the blank choice still selected and the label as it was.
TEST_P(TrickSelectionRefusal, APickThatWouldOverflowChangesNothing) {
    const RefusedPick& refused = GetParam();
    career().trickScore = static_cast<Integer>(refused.trickScore);
    open(refused.budget);
    pick({1});
    const Career before = career();
    const std::string option = "Option" + std::to_string(refused.row);
    click(screens::form5, option);
    EXPECT_EQ(messages(), Names{refused.refusal});
    EXPECT_EQ(career(), before);
    EXPECT_TRUE(enabled(screens::form5, option));
    EXPECT_TRUE(selected(screens::form5, "Option8"));
    EXPECT_EQ(skillLabel(),
              "You Have " + std::to_string(before.skillPointsLeft) + " skill points left.");
}

// Worked limits: the carried score 32765 + 1 = 32766, and row 5 would add 4 to make 32770, above
// 32767. The budget -32766 - 1 = -32767, and row 2 would spend 2 more to reach -32769, below
// -32768.
INSTANTIATE_TEST_SUITE_P(
    Limits, TrickSelectionRefusal,
    testing::Values(
        RefusedPick{"TrickScore", 32765, 16, 5,
                    "Sorry, that would take your trick score past 32767. Nothing was changed."},
        RefusedPick{"SkillPoints", 0, -32766, 2,
                    "Sorry, that would take your skill points past -32768. Nothing was changed."}),
    [](const testing::TestParamInfo<RefusedPick>& row) { return row.param.name; });

}  // namespace
}  // namespace grindstar
