#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/state_json.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

struct Click {
    std::string_view screen;
    std::string_view control;
};
using Clicks = std::vector<Click>;

// One action that would push one career field past what an Integer holds.
struct LimitCase {
    const char* name;
    Clicks road;             // from the office to the action, selections included
    Integer Career::*field;  // set to `edge` once the road is behind
    Integer edge;
    Click action;            // the refused click
    std::string_view words;  // how the refusal names the field
    std::string_view limit;
    bool screenKept;  // the screen's own controls stay as they were too
    Clicks then;      // an ordinary action after the refusal
    std::string_view thenShows;
};

void PrintTo(const LimitCase& step, std::ostream* out) {
    *out << step.name;
}

// "Final Score" records the runs as shown and their total before it pays
// the prize; only the prize is refused.
Career withRunsRecorded(Career expected, const Career& after) {
    expected.finalRun1 = after.finalRun1;
    expected.finalRun2 = after.finalRun2;
    expected.finalRun3 = after.finalRun3;
    expected.supermarketScores.total = after.supermarketScores.total;
    expected.xGamesScores.total = after.xGamesScores.total;
    return expected;
}

std::string refusal(std::string_view words, std::string_view limit) {
    return "Sorry, that would take your " + std::string(words) + " past " + std::string(limit) +
           ". Nothing was changed.";
}

// A rich career played through the game to the office: one competition
// (8, 6 and 6 on a trick score of 11, third place), then the world tour and
// Newcastle twice over for 180 TV points.
class Limits : public ScreenTest, public testing::WithParamInterface<LimitCase> {
protected:
    void SetUp() override {
        game().start();
        play({{"frmSplash", "Command1"}});
        ASSERT_EQ(game().type("Form1", "Text1", "zorp"), InputResult::done);
        play({{"Form1", "Command1"}, {"Form2", "Option1"},  {"Form2", "Command1"},
              {"Form3", "Option1"},  {"Form3", "Command1"}, {"Form4", "Option1"},
              {"Form4", "Command1"}, {"form5", "Option1"},  {"form5", "Option2"},
              {"form5", "Option3"},  {"form5", "Option4"},  {"form5", "Option5"},
              {"form5", "cmdb"},     {"Form6", "Command1"}, {"Form7", "Command1"},
              {"Form7", "Command2"}, {"Form7", "Command3"}, {"Form7", "Command4"},
              {"Form7", "Command5"}, {"Form11", "Command9"}});
        for (int press = 0; press < 2; ++press) {
            play({{"demo", "Option8"}, {"demo", "Option1"}, {"demo", "Command1"}});
        }
        play({{"demo", "Command2"}});
        messages();
        ASSERT_TRUE(visible("Form11"));
        ASSERT_EQ(career().cash, 10185);
        ASSERT_EQ(career().tvPoints, 180);
        ASSERT_EQ(career().stylePoints, 9820);
    }

    void play(const Clicks& clicks) {
        for (const Click& each : clicks) click(each.screen, each.control);
    }

    std::vector<std::string> shown() {
        std::vector<std::string> names;
        for (const Screen* screen : game().screens()) {
            if (screen->visible()) names.push_back(screen->name());
        }
        return names;
    }
};

TEST_P(Limits, AStepPastTheLimitChangesNothingAndTheGameGoesOn) {
    const LimitCase& step = GetParam();
    play(step.road);
    messages();
    career().*step.field = step.edge;
    const Career before = career();
    const std::string screen(step.action.screen);
    const nlohmann::json controlsBefore = stateJson(game())["screens"][screen];

    click(step.action.screen, step.action.control);

    EXPECT_EQ(messages(), Messages{refusal(step.words, step.limit)});
    const bool finalScore = step.action.control == "Command4";
    EXPECT_TRUE(career() == (finalScore ? withRunsRecorded(before, career()) : before))
        << "the whole career stays as it was";
    EXPECT_EQ(shown(), std::vector<std::string>{screen});
    if (step.screenKept) {
        EXPECT_EQ(stateJson(game())["screens"][screen], controlsBefore);
    }

    play(step.then);
    EXPECT_EQ(messages(), Messages{});
    EXPECT_EQ(shown(), std::vector<std::string>{std::string(step.thenShows)});
    EXPECT_FALSE(game().ended());
}

const Clicks kToPractice{{"Form11", "Command8"}, {"practice", "Option10"}};
const Clicks kToDemos{{"Form11", "Command9"}, {"demo", "Option8"}};
const Clicks kToTrucks{{"Form11", "Command11"}, {"trucks1", "Option4"}};
const Clicks kToWheels{{"Form11", "Command7"}, {"wheels", "Option4"}};
const Clicks kToTricks{{"Form11", "Command2"}, {"Form4", "Command1"}};
const Clicks kToXGamesTricks{{"Form11", "Command6"}, {"tv", "Command1"}};
// The Supermarket Skate Comp again, on 11 + 11: 6, 7 and 17 (shown 10) make
// 23, second place, paying £8, 8 hall of fame points and 15 skill points.
const Clicks kToPrize{{"Form11", "Command2"}, {"Form4", "Command1"}, {"form5", "Option1"},
                      {"form5", "Option2"},   {"form5", "Option3"},  {"form5", "Option4"},
                      {"form5", "Option5"},   {"form5", "cmdb"},     {"Form6", "Command1"},
                      {"Form7", "Command1"},  {"Form7", "Command2"}, {"Form7", "Command3"}};
// The X-Games on 11 + 13: 7, 7 and 19 (shown 10) make 24, second place,
// paying 50 of each.
const Clicks kToXGamesPrize{{"Form11", "Command6"}, {"tv", "Command1"},    {"Form16", "Option1"},
                            {"Form16", "Option2"},  {"Form16", "Option3"}, {"Form16", "Option5"},
                            {"Form16", "Option6"},  {"Form16", "cmdb"},    {"xgame", "Command1"},
                            {"xgame", "Command2"},  {"xgame", "Command3"}};

INSTANTIATE_TEST_SUITE_P(EveryFieldThatGrows, Limits,
                         testing::Values(
                             // "Rest": £10 for 10 style and 4 hall of fame points.
                             LimitCase{"PracticeStyle",
                                       kToPractice,
                                       &Career::stylePoints,
                                       32758,
                                       {"practice", "Command1"},
                                       "style points",
                                       "32767",
                                       true,
                                       {{"practice", "Command2"}},
                                       "Form11"},
                             LimitCase{"PracticeHallOfFame",
                                       kToPractice,
                                       &Career::hallOfFamePoints,
                                       32764,
                                       {"practice", "Command1"},
                                       "hall of fame points",
                                       "32767",
                                       true,
                                       {{"practice", "Command2"}},
                                       "Form11"},
                             // "World Demo Tour": 80 cash and TV points for 80 style points.
                             LimitCase{"DemoCash",
                                       kToDemos,
                                       &Career::cash,
                                       32688,
                                       {"demo", "Command1"},
                                       "cash",
                                       "32767",
                                       true,
                                       {{"demo", "Command2"}},
                                       "Form11"},
                             LimitCase{"DemoTvPoints",
                                       kToDemos,
                                       &Career::tvPoints,
                                       32688,
                                       {"demo", "Command1"},
                                       "TV points",
                                       "32767",
                                       true,
                                       {{"demo", "Command2"}},
                                       "Form11"},
                             LimitCase{"DemoStyleFalling",
                                       kToDemos,
                                       &Career::stylePoints,
                                       -32689,
                                       {"demo", "Command1"},
                                       "style points",
                                       "-32768",
                                       true,
                                       {{"demo", "Command2"}},
                                       "Form11"},
                             // "Gloat" and "probe": £100 for 110 style points.
                             LimitCase{"TruckShopStyle",
                                       kToTrucks,
                                       &Career::stylePoints,
                                       32658,
                                       {"trucks1", "Command1"},
                                       "style points",
                                       "32767",
                                       true,
                                       {{"trucks1", "Command2"}},
                                       "Form11"},
                             LimitCase{"WheelShopStyle",
                                       kToWheels,
                                       &Career::stylePoints,
                                       32658,
                                       {"wheels", "Command1"},
                                       "style points",
                                       "32767",
                                       true,
                                       {{"wheels", "Command2"}},
                                       "Form11"},
                             // The prize table and results are on show; only the career is kept.
                             LimitCase{"PrizeCash",
                                       kToPrize,
                                       &Career::cash,
                                       32760,
                                       {"Form7", "Command4"},
                                       "cash",
                                       "32767",
                                       false,
                                       {{"Form7", "Command5"}},
                                       "Form11"},
                             LimitCase{"PrizeHallOfFame",
                                       kToPrize,
                                       &Career::hallOfFamePoints,
                                       32760,
                                       {"Form7", "Command4"},
                                       "hall of fame points",
                                       "32767",
                                       false,
                                       {{"Form7", "Command5"}},
                                       "Form11"},
                             LimitCase{"PrizeSkillPoints",
                                       kToPrize,
                                       &Career::skillPointsLeft,
                                       32753,
                                       {"Form7", "Command4"},
                                       "skill points",
                                       "32767",
                                       false,
                                       {{"Form7", "Command5"}},
                                       "Form11"},
                             LimitCase{"XGamesPrizeSkillPoints",
                                       kToXGamesPrize,
                                       &Career::skillPointsLeft,
                                       32718,
                                       {"xgame", "Command4"},
                                       "skill points",
                                       "32767",
                                       false,
                                       {{"xgame", "Command5"}},
                                       "bcred"},
                             // "Ollie 360": 4 skill points for 4 on the trick score. "choose again"
                             // clears the score and restores the budget, and a pick works again.
                             LimitCase{"TrickScoreCarriedOver",
                                       kToTricks,
                                       &Career::trickScore,
                                       32764,
                                       {"form5", "Option5"},
                                       "trick score",
                                       "32767",
                                       true,
                                       {{"form5", "Command1"}, {"form5", "Option5"}},
                                       "form5"},
                             LimitCase{"SkillPointsLeftFalling",
                                       kToTricks,
                                       &Career::skillPointsLeft,
                                       -32765,
                                       {"form5", "Option5"},
                                       "skill points",
                                       "-32768",
                                       true,
                                       {{"form5", "Command1"}, {"form5", "Option5"}},
                                       "form5"},
                             LimitCase{"XGamesTrickScoreCarriedOver",
                                       kToXGamesTricks,
                                       &Career::trickScore,
                                       32764,
                                       {"Form16", "Option5"},
                                       "trick score",
                                       "32767",
                                       true,
                                       {{"Form16", "Command1"}, {"Form16", "Option5"}},
                                       "Form16"},
                             LimitCase{"XGamesSkillPointsLeftFalling",
                                       kToXGamesTricks,
                                       &Career::skillPointsLeft,
                                       -32765,
                                       {"Form16", "Option5"},
                                       "skill points",
                                       "-32768",
                                       true,
                                       {{"Form16", "Command1"}, {"Form16", "Option5"}},
                                       "Form16"}),
                         [](const testing::TestParamInfo<LimitCase>& row) {
                             return row.param.name;
                         });

// One below the edge each action lands exactly on the limit, which is allowed.
TEST_F(Limits, AStepThatLandsOnTheLimitIsTaken) {
    play(kToPractice);
    career().stylePoints = 32757;
    career().hallOfFamePoints = 32763;
    click("practice", "Command1");
    EXPECT_EQ(career().stylePoints, 32767);
    EXPECT_EQ(career().hallOfFamePoints, 32767);
    play({{"practice", "Command2"}, {"Form11", "Command9"}, {"demo", "Option8"}});
    career().cash = 32687;
    career().tvPoints = 32687;
    career().stylePoints = -32688;
    click("demo", "Command1");
    EXPECT_EQ(career().cash, 32767);
    EXPECT_EQ(career().tvPoints, 32767);
    EXPECT_EQ(career().stylePoints, -32768);
    EXPECT_EQ(messages(), (Messages{"thank you. you have spent £10 on practicing  You now have "
                                    "32767 style points. ",
                                    "you have +80 cash, -80 style and +80 tvs pts"}));
}

}  // namespace
}  // namespace grindstar
