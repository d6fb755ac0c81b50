/*
 * Tests the X-Games path. The tv screen's "Compete" button opens Form16, its own trick-selection
 * screen with a fixed budget of 16 and its own tricks and costs. An accepted five adds the spent
 * points to the carried trickScore, stays final and moves on to the xgame screen. A rejection
 * clears the picks, the budget and trickScore. On xgame, each run draws a queued random value
 * against trickScore. The three-run total picks a band that sets the podium labels, the cash and
 * hall of fame prize and the skill points, and the last button continues to the final score screen
 * bcred.
 */
#include <string>
#include <vector>

#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

constexpr const char* kTooMany = "You have choosen to many Tricks. Please choose again.";
constexpr const char* kOverBudget = "Sorry you havent got enough points to choose these tricks.";

class XGames : public CompeteTest {
protected:
    // Every X-Games test runs with the skater named Kim.
    XGames() { career().skaterName = "Kim"; }

    // The road from the office: television, then the X-Games tricks.
    void reachTheXGames() {
        show(screens::tv);
        click(screens::tv, "Command1");
    }

    void pick(std::initializer_list<int> rows) {
        for (int row : rows) click(screens::Form16, "Option" + std::to_string(row));
    }
};

TEST_F(XGames, TelevisionLeadsToTheXGamesTricks) {
    show(screens::tv);
    EXPECT_EQ(game().screen(screens::tv).caption(), "Television");
    EXPECT_EQ(caption(screens::tv, "Label1"), "The X-Games Live On Ruzez Ir T.V.");
    EXPECT_EQ(caption(screens::tv, "Label2"), "X-Games");
    EXPECT_EQ(control<Label>(screens::tv, "Label2").font().family, "Arial");
    EXPECT_EQ(control<Label>(screens::tv, "Label2").font().pointSize, 36);
    EXPECT_EQ(control<CommandButton>(screens::tv, "Command1").caption(), "Compete");
    click(screens::tv, "Command1");
    EXPECT_EQ(visibleScreens(), Screens{screens::Form16});
}

// The budget of 40 is overwritten with 16 in both fields, while the carried trickScore of 27 is
// kept as it was.
TEST_F(XGames, OpeningReplacesTheBudgetWithSixteen) {
    career().skillPoints = 40;
    career().skillPointsLeft = 40;
    career().trickScore = 27;
    reachTheXGames();
    EXPECT_EQ(career().skillPoints, 16);
    EXPECT_EQ(career().skillPointsLeft, 16);
    EXPECT_EQ(career().trickScore, 27);
    EXPECT_EQ(caption(screens::Form16, "Lbl"), "You have 16 points to spend on tricks.");
    EXPECT_EQ(game().screen(screens::Form16).caption(), "The X-Games");
    EXPECT_EQ(game().screen(screens::Form16).find("Lbl1"), nullptr) << "no header here";
    EXPECT_TRUE(selected(screens::Form16, "Option8"));
    // Unlike form5, row 4 here costs 5, so the first five rows cost 1 + 2 + 2 + 5 + 4 = 14.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"360 spin", "1 point"},      {"540 spin", "2 points"},     {"720 spin", "2 points"},
        {"900 spin", "5 points"},     {"Double HFlip", "4 points"}, {"Double KFlip", "4 points"},
        {"KFlip Mctwist", "4 points"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(caption(screens::Form16, "trick" + std::to_string(i + 1)), rows[i].first);
        EXPECT_EQ(caption(screens::Form16, "cost" + std::to_string(i + 1)), rows[i].second);
    }
    const Rect again = control<CommandButton>(screens::Form16, "Command1").rect();
    const Rect ok = control<CommandButton>(screens::Form16, "cmdb").rect();
    EXPECT_LT(again.y, ok.y) << "\"choose  again\" above \"ok\"";
}

// cost is the sum of the row costs: rows 1, 2, 3, 5 and 6 give 1 + 2 + 2 + 4 + 4 = 13. Rows 4, 5,
// 6 and 7 with row 1 give 5 + 4 + 4 + 4 + 1 = 18, and with row 2 give 19.
struct XGamesPicks {
    const char* name;
    std::vector<int> rows;
    int cost;
    bool accepted;
};

void PrintTo(const XGamesPicks& c, std::ostream* out) {
    *out << c.name;
}

class XGamesBudget : public XGames, public testing::WithParamInterface<XGamesPicks> {};

TEST_P(XGamesBudget, SixteenPointsBuyFiveTricks) {
    const XGamesPicks& picks = GetParam();
    career().trickScore = 40;
    reachTheXGames();
    for (int row : picks.rows) click(screens::Form16, "Option" + std::to_string(row));
    // Once a trick is picked, the label switches from the opening wording to the "skill points
    // left" wording.
    EXPECT_EQ(caption(screens::Form16, "Lbl"),
              "You Have " + std::to_string(16 - picks.cost) + " skill points left.");
    click(screens::Form16, "cmdb");
    if (picks.accepted) {
        EXPECT_EQ(messages(), Names{});
        EXPECT_EQ(visibleScreens(), Screens{screens::xgame});
        EXPECT_EQ(career().skillPointsLeft, 16 - picks.cost);
        // On X-Games acceptance the value added equals the points spent, for example 40 + 13 = 53.
        EXPECT_EQ(career().trickScore, 40 + picks.cost);
        // Unlike form5, an accepted selection keeps tricksChosen at 5 and its options disabled.
        EXPECT_EQ(career().tricksChosen, 5) << "an accepted X-Games selection is final";
        for (int row : picks.rows) {
            EXPECT_FALSE(enabled(screens::Form16, "Option" + std::to_string(row)));
        }
    } else {
        EXPECT_EQ(messages(), Names{kOverBudget});
        EXPECT_EQ(visibleScreens(), Screens{screens::Form16});
        EXPECT_EQ(career().skillPointsLeft, 16);
        EXPECT_EQ(career().skillPoints, 16);
        EXPECT_EQ(career().trickScore, 0);
        EXPECT_EQ(career().tricksChosen, 0);
        EXPECT_EQ(career().xGamesTrickCharged, TrickFields{});
        EXPECT_EQ(caption(screens::Form16, "Lbl"), "You Have 16 skill points left.");
        for (int row = 1; row <= 8; ++row) {
            EXPECT_TRUE(enabled(screens::Form16, "Option" + std::to_string(row)));
        }
    }
    EXPECT_EQ(career().trickCharged, TrickFields{}) << "the ordinary working fields stay out";
}

INSTANTIATE_TEST_SUITE_P(
    Selections, XGamesBudget,
    testing::Values(XGamesPicks{"CheapestFive", {1, 2, 3, 5, 6}, 13, true},
                    XGamesPicks{"FirstFive", {1, 2, 3, 4, 5}, 14, true},
                    XGamesPicks{"EighteenIsTooDear", {4, 5, 6, 7, 1}, 18, false},
                    XGamesPicks{"NineteenIsTooDear", {4, 5, 6, 7, 2}, 19, false}),
    [](const testing::TestParamInfo<XGamesPicks>& row) { return row.param.name; });

// 40 carried + 14 spent = 54. A draw of 0.25 gives 13.5, which is recorded as 14, while the run
// caption shows 10.
TEST_F(XGames, TheRunsDrawFromTheCarriedTrickScore) {
    career().trickScore = 40;
    reachTheXGames();
    pick({1, 2, 3, 4, 5});
    click(screens::Form16, "cmdb");
    ASSERT_EQ(career().trickScore, 54);
    draws_.queue({0.25f});
    click(screens::xgame, "Command1");
    EXPECT_EQ(career().xGamesScores.run1, 14) << "54 x 0.25 = 13.5, rounded to even";
    EXPECT_EQ(caption(screens::xgame, "run1"), "10");
}

// Six picks cost 1 + 2 + 2 + 5 + 4 + 4 = 18, leaving -2. The count check still comes first, so
// only the too-many message appears, and the budget and score are reset.
TEST_F(XGames, SixTricksAreTooManyEvenWhenTheyOverspend) {
    reachTheXGames();
    pick({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(career().skillPointsLeft, -2);
    click(screens::Form16, "cmdb");
    EXPECT_EQ(messages(), Names{kTooMany});
    EXPECT_EQ(career().skillPointsLeft, 16);
    EXPECT_EQ(career().trickScore, 0);
}

// Unlike form5's "choose again", the label here comes back with the same wording as after a pick.
TEST_F(XGames, ChooseAgainSaysPointsNotPints) {
    reachTheXGames();
    pick({4, 7});
    click(screens::Form16, "Command1");
    EXPECT_EQ(caption(screens::Form16, "Lbl"), "You Have 16 skill points left.");
    EXPECT_EQ(career().skillPointsLeft, 16);
    EXPECT_EQ(career().tricksChosen, 0);
}

struct Podium {
    std::array<int, 3> runs;
    const char* label11;
    const char* label12;
    int prize;  // cash and hall of fame points
    int skillPoints;
};

void PrintTo(const Podium& c, std::ostream* out) {
    *out << c.label11 << " " << c.label12;
}

class XGamesFinalScore : public XGames, public testing::WithParamInterface<Podium> {};

TEST_P(XGamesFinalScore, PodiumMessagesGoUnderTheTitle) {
    const Podium& podium = GetParam();
    career().trickScore = 10;
    career().cash = 1;
    career().hallOfFamePoints = 2;
    career().skillPointsLeft = 3;
    // With trickScore 10, a draw of shown / 10 gives a run of exactly shown, for example 0.3 × 10
    // = 3. For a run of 10 the draw is 0.99 instead, and 9.9 rounds to 10.
    auto draw = [](int shown) { return shown >= 10 ? 0.99f : static_cast<float>(shown) / 10.0f; };
    draws_.queue({draw(podium.runs[0]), draw(podium.runs[1]), draw(podium.runs[2])});
    show(screens::xgame);
    clickAll(screens::xgame, {"Command1", "Command2", "Command3", "Command4"});
    EXPECT_EQ(caption(screens::xgame, "Label11"), podium.label11);
    EXPECT_EQ(caption(screens::xgame, "Label12"), podium.label12);
    EXPECT_EQ(career().cash, 1 + podium.prize);
    EXPECT_EQ(career().hallOfFamePoints, 2 + podium.prize);
    EXPECT_EQ(career().skillPointsLeft, 3 + podium.skillPoints);
    EXPECT_EQ(career().xGamesScores.total, podium.runs[0] + podium.runs[1] + podium.runs[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, XGamesFinalScore,
    testing::Values(Podium{{3, 3, 4}, "unlucky", "                           ", 0, 10},
                    Podium{{5, 5, 5}, "unlucky", "                           ", 0, 10},
                    Podium{{6, 5, 5}, "X-Games", "3rd place", 40, 40},
                    Podium{{8, 8, 9}, "X-Games", "2nd place", 50, 50},
                    Podium{{10, 8, 8}, "X-Games", "1st place", 100, 100}));

// Draws of 0.7 give runs of 7 each, 21 in total, which places second. Command5 then moves on to
// bcred, and the hidden xgame screen keeps both labels.
TEST_F(XGames, ContinueLeadsToTheFinalScoreAndKeepsTheSubtitle) {
    career().trickScore = 10;
    draws_.queue({0.7f, 0.7f, 0.7f});
    show(screens::xgame);
    clickAll(screens::xgame, {"Command1", "Command2", "Command3", "Command4", "Command5"});
    EXPECT_FALSE(game().screen(screens::xgame).visible());
    EXPECT_EQ(visibleScreens(), Screens{screens::bcred});
    EXPECT_EQ(caption(screens::xgame, "Label11"), "X-Games");
    EXPECT_EQ(caption(screens::xgame, "Label12"), "2nd place");
}

}  // namespace
}  // namespace grindstar
