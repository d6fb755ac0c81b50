/*
 * Tests the bcred screen reached after the X-Games. Command1 adds style points, TV points, cash,
 * hall of fame points and skillPointsLeft, then shows the total in Label3 and the matching rank in
 * "code". Nothing is written back to the career. Command2 continues to the credits whether or not
 * the score was asked for.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

class FinalScore : public ScreenTest {
protected:
    // Every test starts with bcred showing.
    FinalScore() { show(screens::bcred); }
    void getScore() { click(screens::bcred, "Command1"); }
};

// The first five fields are the career values added together. score and rank are the expected
// captions.
struct RankCase {
    int style;
    int tv;
    int cash;
    int hallOfFame;
    int skillLeft;
    const char* score;
    const char* rank;
};

void PrintTo(const RankCase& c, std::ostream* out) {
    *out << c.score;
}

class RankLadder : public FinalScore, public testing::WithParamInterface<RankCase> {};

TEST_P(RankLadder, SumsTheCareerAndNamesTheRank) {
    const RankCase& c = GetParam();
    career().stylePoints = static_cast<Integer>(c.style);
    career().tvPoints = static_cast<Integer>(c.tv);
    career().cash = static_cast<Integer>(c.cash);
    career().hallOfFamePoints = static_cast<Integer>(c.hallOfFame);
    career().skillPointsLeft = static_cast<Integer>(c.skillLeft);
    // The snapshot shows that asking for the score changes no career field.
    const Career before = career();
    getScore();
    EXPECT_EQ(caption(screens::bcred, "Label3"), c.score);
    EXPECT_EQ(caption(screens::bcred, "code"), c.rank);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(career(), before) << "the score is not stored";
}

// Each bound belongs to the rank above it.
INSTANTIATE_TEST_SUITE_P(Bounds, RankLadder,
                         testing::Values(RankCase{0, 0, 0, 0, 0, "0", "rubbish"},
                                         RankCase{90, 0, 0, 0, 9, "99", "rubbish"},
                                         RankCase{0, 100, 0, 0, 0, "100", "you suck"},
                                         RankCase{0, 0, 399, 0, 0, "399", "you suck"},
                                         RankCase{0, 0, 0, 400, 0, "400", "not bad"},
                                         RankCase{700, 99, 0, 0, 0, "799", "not bad"},
                                         RankCase{800, 0, 0, 0, 0, "800", "getting better"},
                                         RankCase{500, 300, 250, 120, 3, "1173", "getting better"},
                                         RankCase{1000, 399, 0, 0, 0, "1399", "getting better"},
                                         RankCase{1000, 400, 0, 0, 0, "1400", "medium rank"},
                                         RankCase{1599, 0, 0, 0, 0, "1599", "medium rank"},
                                         RankCase{1600, 0, 0, 0, 0, "1600", "semi-pro"},
                                         RankCase{1000, 799, 0, 0, 0, "1799", "semi-pro"},
                                         RankCase{1000, 800, 0, 0, 0, "1800", "nearly pro"},
                                         RankCase{1899, 0, 0, 0, 0, "1899", "nearly pro"},
                                         RankCase{1900, 0, 0, 0, 0, "1900", "grindstar"},
                                         RankCase{2000, 1000, 1000, 900, 100, "5000",
                                                  "grindstar"}));

// Scores beyond what one Integer holds are added up in full, not refused.
INSTANTIATE_TEST_SUITE_P(BeyondAnInteger, RankLadder,
                         testing::Values(RankCase{200, 50, -1000, 10, 0, "-740", "rubbish"},
                                         RankCase{30000, 0, 10000, 0, 0, "40000", "grindstar"},
                                         RankCase{32767, 32767, 32767, 32767, 32767, "163835",
                                                  "grindstar"},
                                         RankCase{32767, 10, -500, 0, 0, "32277", "grindstar"},
                                         RankCase{-32768, 0, -32768, 0, 0, "-65536", "rubbish"}));

// The total is worked out again on each press and not added up: two presses still show 450, which
// falls in the 400 to 799 band.
TEST_F(FinalScore, EveryPressShowsTheSameScore) {
    career().stylePoints = 450;
    getScore();
    getScore();
    EXPECT_EQ(caption(screens::bcred, "Label3"), "450");
    EXPECT_EQ(caption(screens::bcred, "code"), "not bad");
}

// The score labels stay empty until Command1 is pressed.
TEST_F(FinalScore, OpensBlankAndContinuesToTheCredits) {
    EXPECT_EQ(caption(screens::bcred, "Label2"), "");
    EXPECT_EQ(caption(screens::bcred, "Label3"), "");
    EXPECT_EQ(caption(screens::bcred, "code"), "");
    click(screens::bcred, "Command2");
    EXPECT_FALSE(visible(screens::bcred));
    EXPECT_TRUE(visible(screens::cred)) << "the score need not be asked for first";
}

// Uses a session of its own, so the captions are read as loaded and no screen is shown.
TEST(FinalScoreScreen, CaptionsAreTheGamesOwn) {
    HeadlessSession session;
    Screen* screen = &session.game().screen(screens::bcred);
    EXPECT_EQ(screen->caption(), "Congrats - You completed the game");
    const auto label = [&](const char* name) -> const Label& {
        return dynamic_cast<const Label&>(*screen->find(name));
    };
    const auto button = [&](const char* name) {
        return dynamic_cast<const CommandButton&>(*screen->find(name)).caption();
    };
    EXPECT_EQ(label("Label1").caption(), "Well Done !!!!!!!!!!!");
    EXPECT_EQ(label("Label1").font().family, "Arial");
    EXPECT_EQ(label("Label4").caption(), "Grindstar Rank:");
    EXPECT_EQ(button("Command1"), "Click here to get your final score");
    EXPECT_EQ(button("Command2"), "Continue");
    EXPECT_NE(screen->find("Line1"), nullptr);
}

}  // namespace
}  // namespace grindstar
