/*
 * Tests the competition screens (Form7 to Form10, Form12 to Form15 and xgame). It covers their
 * layout, how each run's score comes from the trick score and a queued draw, and how the skater's
 * place in the ten-name results table follows the scores. It also covers how Final Score pays a
 * prize chosen by the total. The Competition fixture names the skater Kim. skate() queues three
 * draws and presses the three run buttons in order, so a test can go straight to Final Score.
 * table() reads the name labels p1 to p10 from first place down, and buttons() reads which of
 * Command1 to Command5 are enabled.
 */
#include <array>
#include <string>
#include <vector>

#include "screens/compete/compete_screens.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

// Label names in table order, p1 holding first place.
const std::array<const char*, 10> kPlaceNames{"p1", "p2", "p3", "p4", "p5",
                                              "p6", "p7", "p8", "p9", "p10"};
// Nine rivals: inserting Kim makes the ten rows of the table.
const Names kRoster{"Rob Kessling", "Gary Wendle",   "Owen Marsh",  "Leo Brackett", "Sam Tiverly",
                    "Neil Dorsey",  "Ray Pettigrew", "Kyle Vantor", "Danny Hale"};

// The table the skater "Kim" sees with only the rivals' names around her.
Names tableWithKimAt(int place) {
    Names table = kRoster;
    // Inserting at place - 1 pushes the rivals below her down one. For example, place 1 puts Kim
    // first and place 10 appends her after Danny Hale.
    table.insert(table.begin() + (place - 1), "Kim");
    return table;
}

class Competition : public CompeteTest {
protected:
    Competition() { career().skaterName = "Kim"; }

    // With a trick score of 10 a draw of v / 10 shows v; 0.99 shows 10.
    static float drawShowing(int shown) {
        // 10 × 0.99 = 9.9, which rounds to 10, so runs of 10 or more are all drawn as 0.99.
        return shown >= 10 ? 0.99f : static_cast<float>(shown) / 10.0f;
    }

    void skate(ScreenName screen, int run1, int run2, int run3) {
        // Fixed at 10 so drawShowing's values map straight to run scores. It overrides any trick
        // score the test set earlier.
        career().trickScore = 10;
        // One draw per run, used in the order the run buttons are pressed.
        draws_.queue({drawShowing(run1), drawShowing(run2), drawShowing(run3)});
        show(screen);
        // Each run button enables only the next one, as the cycle test checks, so the presses must
        // come in this order.
        clickAll(screen, {"Command1", "Command2", "Command3"});
    }

    Names table(ScreenName screen) {
        Names names;
        for (const char* place : kPlaceNames) names.push_back(caption(screen, place));
        return names;
    }

    std::vector<bool> buttons(ScreenName screen) {
        std::vector<bool> states;
        for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
            states.push_back(enabled(screen, button));
        }
        return states;
    }
};

// One row per screen: the event name expected in Label11 and the subtitle in Label12, blank
// padding included.
struct EventScreen {
    ScreenName screen;
    const char* label;
    std::string subtitle;
};

void PrintTo(const EventScreen& c, std::ostream* out) {
    *out << c.screen;
}

class CompetitionLook : public Competition, public testing::WithParamInterface<EventScreen> {};

TEST_P(CompetitionLook, ShowsItsEventAboveTheResultsAndTheRuns) {
    const EventScreen& event = GetParam();
    show(event.screen);
    const Screen& screen = game().screen(event.screen);
    EXPECT_EQ(screen.caption(), "Grindstar ");
    EXPECT_EQ(caption(event.screen, "Label11"), event.label);
    EXPECT_EQ(control<Label>(event.screen, "Label11").font().family, "Lucida Console");
    EXPECT_EQ(control<Label>(event.screen, "Label11").font().pointSize, 33);
    EXPECT_EQ(caption(event.screen, "Label12"), event.subtitle);
    EXPECT_EQ(caption(event.screen, "Label10"), "Results");

    // The place captions and their labels, top to bottom: "a" holds 1st, and 6th to 10th run from
    // Label9 down to Label5. The spacing inside each caption is compared exactly.
    const std::vector<std::pair<const char*, const char*>> places{
        {"a", "1st    :"},      {"Label1", "2nd   :"},  {"Label2", "3rd    :"},
        {"Label3", "4th    :"}, {"Label4", "5th    :"}, {"Label9", "6th    :"},
        {"Label8", "7th    :"}, {"Label7", "8th    :"}, {"Label6", "9th    :"},
        {"Label5", "10th  :"}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(caption(event.screen, places[i].first), places[i].second);
        // Each place caption is matched to the name label at the same index, so each must share
        // that label's row.
        EXPECT_EQ(control<Label>(event.screen, places[i].first).rect().y,
                  control<Label>(event.screen, kPlaceNames[i]).rect().y)
            << "each place caption sits beside its name";
    }
    // Before any run, Kim stands last.
    EXPECT_EQ(table(event.screen), tableWithKimAt(10));
    EXPECT_EQ((buttons(event.screen)), (std::vector<bool>{true, false, false, false, false}));
    for (const char* label : {"run1", "run2", "run3", "scorelbl"}) {
        EXPECT_EQ(caption(event.screen, label), "") << label;
    }

    // Each run's score sits under its button; "Continue" spans the bottom.
    const std::vector<std::pair<const char*, const char*>> column{
        {"Command1", "run1"}, {"Command2", "run2"}, {"Command3", "run3"}, {"Command4", "scorelbl"}};
    // previousY holds the y of the previous pair's score label, so each button must sit below the
    // pair before it and the four pairs stack downward.
    int previousY = 0;
    for (const auto& [button, label] : column) {
        const Rect above = control<CommandButton>(event.screen, button).rect();
        const Rect below = control<Label>(event.screen, label).rect();
        EXPECT_EQ(below.x, above.x);
        EXPECT_GT(below.y, above.y);
        EXPECT_GT(above.y, previousY);
        previousY = below.y;
    }
    EXPECT_EQ(control<CommandButton>(event.screen, "Command1").caption(), "run 1");
    EXPECT_EQ(control<CommandButton>(event.screen, "Command4").caption(), "Final Score");
    const auto& onwards = control<CommandButton>(event.screen, "Command5");
    EXPECT_EQ(onwards.caption(), "Continue");
    EXPECT_GT(onwards.rect().y, control<Label>(event.screen, "p10").rect().y);
    // Integer division: Continue must be at least three quarters of the screen's width, rounded
    // down.
    EXPECT_GE(onwards.rect().width, screen.size().width * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(
    Events, CompetitionLook,
    testing::Values(
        EventScreen{screens::Form7, "Supermarket", std::string(36, ' ') + "Skate Competition"},
        EventScreen{screens::Form8, "Local Skate", std::string(43, ' ') + "Comp"},
        EventScreen{screens::Form9, "Skate Park", std::string(45, ' ') + "Jam"},
        EventScreen{screens::Form10, "Vert Comp", std::string(45, ' ') + "Jam"},
        EventScreen{screens::Form12, "Semi-Pro", std::string(36, ' ') + "Skate Competition"},
        EventScreen{screens::Form13, "Skate Mag ", std::string(36, ' ') + "Skate Competition"},
        EventScreen{screens::Form14, "Regional", std::string(44, ' ') + "Finals    "},
        EventScreen{screens::Form15, "English ", std::string(36, ' ') + "Vert Championships"},
        EventScreen{screens::xgame, "X-Games", std::string(27, ' ')}),
    [](const testing::TestParamInfo<EventScreen>& row) {
        // Names each instance after its screen, so a failure reports which screen it came from.
        return std::string(row.param.screen.view());
    });

// One run on Form9: the trick score and draw that go in, the raw score stored in run1, the caption
// shown and Kim's resulting place.
struct SingleRun {
    const char* name;
    int trickScore;
    float draw;
    int raw;
    const char* shown;
    int place;
};

void PrintTo(const SingleRun& c, std::ostream* out) {
    *out << c.name;
}

class RunPlacing : public Competition, public testing::WithParamInterface<SingleRun> {};

TEST_P(RunPlacing, ARunAlonePlacesTheSkater) {
    const SingleRun& run = GetParam();
    career().trickScore = static_cast<Integer>(run.trickScore);
    draws_.queue({run.draw});
    show(screens::Form9);
    click(screens::Form9, "Command1");
    // Form9's runs are stored in skateJamScores.
    EXPECT_EQ(career().skateJamScores.run1, run.raw);
    EXPECT_EQ(caption(screens::Form9, "run1"), run.shown);
    EXPECT_EQ(table(screens::Form9), tableWithKimAt(run.place));
}

INSTANTIATE_TEST_SUITE_P(
    Scores, RunPlacing,
    testing::Values(SingleRun{"Zero", 0, 0.9f, 0, "0", 10}, SingleRun{"One", 1, 0.75f, 1, "1", 10},
                    SingleRun{"Two", 20, 0.1f, 2, "2", 9}, SingleRun{"Four", 20, 0.2f, 4, "4", 7},
                    SingleRun{"Nine", 20, 0.45f, 9, "9", 2},
                    SingleRun{"Ten", 20, 0.5f, 10, "10", 1},
                    SingleRun{"FourteenShowsTen", 20, 0.7f, 14, "10", 1},
                    SingleRun{"HalfOfOneRoundsToZero", 1, 0.5f, 0, "0", 10},
                    SingleRun{"JustOverHalfOfOne", 1, 0.50000006f, 1, "1", 10},
                    SingleRun{"TwoAndAHalfRoundsDown", 5, 0.5f, 2, "2", 9},
                    // 5 x 0.7f is a hair under 3.5; a single-precision product would make it 3.5.
                    SingleRun{"TheProductIsExact", 5, 0.7f, 3, "3", 8},
                    SingleRun{"ThreeAndAHalfRoundsUp", 7, 0.5f, 4, "4", 7}),
    [](const testing::TestParamInfo<SingleRun>& row) { return row.param.name; });

TEST_F(Competition, ANegativeRunIsShownButLeavesTheTableAsItWas) {
    career().trickScore = 20;
    draws_.queue({0.45f, 0.3f});
    show(screens::Form10);
    click(screens::Form10, "Command1");
    // The first run, 20 × 0.45 = 9, puts Kim second.
    ASSERT_EQ(table(screens::Form10), tableWithKimAt(2));
    career().trickScore = -10;
    // The second run is -10 × 0.3 = -3. It is shown and stored, but Kim stays second.
    click(screens::Form10, "Command2");
    EXPECT_EQ(caption(screens::Form10, "run2"), "-3");
    EXPECT_EQ(career().vertScores.run2, -3);
    EXPECT_EQ(table(screens::Form10), tableWithKimAt(2));
}

// At each step every other button is clicked first and must not act. Then the expected button is
// pressed, and exactly the next one becomes enabled. After Command5 only Command1 is enabled
// again.
TEST_F(Competition, OneButtonAtATimeTakesTheScreenRoundItsCycle) {
    career().trickScore = 10;
    draws_.queue({0.5f, 0.5f, 0.5f});
    show(screens::Form8);
    const std::vector<std::pair<const char*, std::vector<bool>>> steps{
        {"Command1", {false, true, false, false, false}},
        {"Command2", {false, false, true, false, false}},
        {"Command3", {false, false, false, true, false}},
        {"Command4", {false, false, false, false, true}},
        {"Command5", {true, false, false, false, false}}};
    for (const auto& [button, after] : steps) {
        for (const char* other : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
            if (std::string(other) == button) continue;
            // Only pins that the click does not act; it does not pin which refusal result is
            // returned.
            EXPECT_NE(game().click(screens::Form8.view(), other), InputResult::done) << other;
        }
        // Command5 leaves for Form11, as ContinueGoesToTheOfficeAndReadiesTheScreen checks, so the
        // screen is shown again before each press.
        show(screens::Form8);
        click(screens::Form8, button);
        EXPECT_EQ(buttons(screens::Form8), after) << button;
    }
}

// One prize band: the three runs, the expected total, the final table, the Label11 message and how
// much cash, hall of fame and skill points are added.
struct BandCase {
    std::array<int, 3> runs;
    int total;
    Names table;
    const char* message;
    int cash;
    int hallOfFame;
    int skillPoints;
};

void PrintTo(const BandCase& c, std::ostream* out) {
    *out << "total " << c.total;
}

// The table after Final Score in each band. From third place down, the rivals are ordered
// differently from tableWithKimAt's insertion. For example, kThird puts Owen Marsh 7th and Ray
// Pettigrew 10th.
const Names kTenth{"Rob Kessling", "Gary Wendle",   "Owen Marsh",  "Leo Brackett", "Sam Tiverly",
                   "Neil Dorsey",  "Ray Pettigrew", "Kyle Vantor", "Danny Hale",   "Kim"};
const Names kSeventh{"Rob Kessling", "Gary Wendle", "Owen Marsh",  "Leo Brackett", "Sam Tiverly",
                     "Neil Dorsey",  "Kim",         "Kyle Vantor", "Danny Hale",   "Ray Pettigrew"};
const Names kThird{"Rob Kessling", "Gary Wendle", "Kim",         "Leo Brackett", "Sam Tiverly",
                   "Neil Dorsey",  "Owen Marsh",  "Kyle Vantor", "Danny Hale",   "Ray Pettigrew"};
const Names kSecond{"Rob Kessling", "Kim",        "Gary Wendle", "Leo Brackett", "Sam Tiverly",
                    "Neil Dorsey",  "Owen Marsh", "Kyle Vantor", "Danny Hale",   "Ray Pettigrew"};
const Names kFirst{"Kim",         "Gary Wendle", "Rob Kessling", "Leo Brackett", "Sam Tiverly",
                   "Neil Dorsey", "Owen Marsh",  "Kyle Vantor",  "Danny Hale",   "Ray Pettigrew"};

class FinalScore : public Competition, public testing::WithParamInterface<BandCase> {};

TEST_P(FinalScore, TheTotalChoosesTheTableTheMessageAndThePrize) {
    const BandCase& band = GetParam();
    // Nonzero starting values show the prize is added, not set.
    career().cash = 100;
    career().hallOfFamePoints = 20;
    career().skillPointsLeft = 3;
    skate(screens::Form7, band.runs[0], band.runs[1], band.runs[2]);
    click(screens::Form7, "Command4");
    EXPECT_EQ(caption(screens::Form7, "scorelbl"), std::to_string(band.total));
    EXPECT_EQ(career().supermarketScores.total, band.total);
    EXPECT_EQ(career().finalRun1, band.runs[0]);
    EXPECT_EQ(career().finalRun2, band.runs[1]);
    EXPECT_EQ(career().finalRun3, band.runs[2]);
    EXPECT_EQ(table(screens::Form7), band.table);
    EXPECT_EQ(caption(screens::Form7, "Label11"), band.message);
    EXPECT_EQ(caption(screens::Form7, "Label12"), std::string(36, ' ') + "Skate Competition");
    EXPECT_EQ(career().cash, 100 + band.cash);
    EXPECT_EQ(career().hallOfFamePoints, 20 + band.hallOfFame);
    EXPECT_EQ(career().skillPointsLeft, 3 + band.skillPoints);
    EXPECT_EQ(messages(), Names{});
}

// Each band is tested at both ends. Totals up to 15 are unlucky: up to 10 leaves Kim tenth and 11
// to 15 seventh. 16 to 20 gives third, 21 to 25 second and 26 or more first. Even an unlucky total
// adds 10 skill points.
INSTANTIATE_TEST_SUITE_P(Bands, FinalScore,
                         testing::Values(BandCase{{0, 0, 0}, 0, kTenth, "unlucky", 0, 0, 10},
                                         BandCase{{4, 3, 3}, 10, kTenth, "unlucky", 0, 0, 10},
                                         BandCase{{4, 4, 3}, 11, kSeventh, "unlucky", 0, 0, 10},
                                         BandCase{{5, 5, 5}, 15, kSeventh, "unlucky", 0, 0, 10},
                                         BandCase{{6, 5, 5}, 16, kThird, "3rd place", 5, 5, 12},
                                         BandCase{{7, 7, 6}, 20, kThird, "3rd place", 5, 5, 12},
                                         BandCase{{7, 7, 7}, 21, kSecond, "2nd place", 8, 8, 15},
                                         BandCase{{9, 8, 8}, 25, kSecond, "2nd place", 8, 8, 15},
                                         BandCase{{9, 9, 8}, 26, kFirst, "1st place", 10, 10, 20},
                                         BandCase{
                                             {10, 10, 10}, 30, kFirst, "1st place", 10, 10, 20}));

// In Form10, second place pays 16 hall of fame points where Form7's band pays 8. Cash 8 and skill
// points 15 match Form7's band, counted from a fresh career.
TEST_F(Competition, SecondPlaceInVertCompPaysDoubleHallOfFamePoints) {
    skate(screens::Form10, 7, 7, 7);
    click(screens::Form10, "Command4");
    EXPECT_EQ(caption(screens::Form10, "Label11"), "2nd place");
    EXPECT_EQ(career().cash, 8);
    EXPECT_EQ(career().hallOfFamePoints, 16);
    EXPECT_EQ(career().skillPointsLeft, 15);
    EXPECT_EQ(career().vertScores.total, 21);
}

TEST_F(Competition, TheTotalAddsTheScoresAsShown) {
    career().trickScore = 20;
    // 20 × 0.7 = 14 for the first run, shown as 10. 20 × 0.25 = 5 for each of the others.
    draws_.queue({0.7f, 0.25f, 0.25f});
    show(screens::Form12);
    clickAll(screens::Form12, {"Command1", "Command2", "Command3", "Command4"});
    // The stored first run keeps 14, but the total 20 = 10 + 5 + 5 and finalRun1 use the shown 10,
    // which lands in the third-place band.
    EXPECT_EQ(career().semiProScores, (RunScores{14, 5, 5, 20}));
    EXPECT_EQ(career().finalRun1, 10);
    EXPECT_EQ(caption(screens::Form12, "scorelbl"), "20");
    EXPECT_EQ(caption(screens::Form12, "Label11"), "3rd place");
}

TEST_F(Competition, ContinueGoesToTheOfficeAndReadiesTheScreen) {
    skate(screens::Form13, 9, 9, 9);
    click(screens::Form13, "Command4");
    // Snapshot after the prize, so Continue must not pay a second time.
    const Career paid = career();
    click(screens::Form13, "Command5");
    EXPECT_EQ(visibleScreens(), Screens{screens::Form11});
    EXPECT_EQ(career(), paid) << "the prize is paid once, by Final Score";

    // Hiding Form11 and showing Form13 again must find it reset to its opening state.
    game().hide(screens::Form11);
    show(screens::Form13);
    EXPECT_EQ(caption(screens::Form13, "Label11"), "Skate Mag ");
    EXPECT_EQ(caption(screens::Form13, "Label12"), std::string(36, ' ') + "Skate Competition");
    EXPECT_EQ(table(screens::Form13), tableWithKimAt(10));
    EXPECT_EQ(buttons(screens::Form13), (std::vector<bool>{true, false, false, false, false}));
    for (const char* label : {"run1", "run2", "run3", "scorelbl"}) {
        EXPECT_EQ(caption(screens::Form13, label), "") << label;
    }
}

TEST_F(Competition, APrizePartThatWouldOverflowIsNotPaidButTheRestIs) {
    career().cash = 32760;
    career().hallOfFamePoints = 7;
    career().skillPointsLeft = 2;
    skate(screens::Form15, 10, 10, 10);
    // Taken after skating, so the run scores already stored by the three presses are part of what
    // must stay unchanged.
    Career expected = career();
    expected.finalRun1 = 10;
    expected.finalRun2 = 10;
    expected.finalRun3 = 10;
    expected.englishVertScores.total = 30;
    // 7 + 10 = 17 and 2 + 20 = 22 are paid, while cash 32760 + 10 would pass 32767 and so stays at
    // 32760.
    expected.hallOfFamePoints = 17;
    expected.skillPointsLeft = 22;
    click(screens::Form15, "Command4");
    EXPECT_EQ(messages(), Names{"Sorry, that would take your cash past 32767. That part of the "
                                "prize was not paid."});
    EXPECT_EQ(career(), expected) << "the runs, the hall of fame and the skill points are paid";
    EXPECT_EQ(caption(screens::Form15, "Label11"), "1st place");
    EXPECT_EQ(caption(screens::Form15, "scorelbl"), "30");
    EXPECT_EQ(caption(screens::Form15, "p1"), "Kim");
    // After Final Score only Continue is enabled, even when part of the prize was refused.
    EXPECT_EQ(buttons(screens::Form15), (std::vector<bool>{false, false, false, false, true}));
    click(screens::Form15, "Command5");
    EXPECT_EQ(visibleScreens(), Screens{screens::Form11});
}

// A screen takes hold of every control its handlers use as it is built, so a
// name that is not there stops the build of the screen, not a later click.
TEST_F(Competition, ANamedLabelThatIsMissingFailsWhenTheScreenIsBuilt) {
    EventDescriptor misnamed = ordinaryEvents().front();
    // Form7's descriptor with its message label renamed to Label13, which the competition screen
    // does not have. Label12 does exist.
    misnamed.podiumMessageLabel = "Label13";
    EXPECT_THROW(makeCompetition(game(), misnamed), std::logic_error);
    EventDescriptor named = misnamed;
    named.podiumMessageLabel = "Label12";
    EXPECT_NO_THROW(makeCompetition(game(), named));
}

}  // namespace
}  // namespace grindstar
