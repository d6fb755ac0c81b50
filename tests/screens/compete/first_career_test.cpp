/*
 * Plays a complete first competition from a fresh start with the game's own generator, so the
 * expected numbers are the ones every new run produces. enterSupermarketWith goes from the splash
 * screen through name entry and the Form2 to Form4 screens, picks tricks on form5, and accepts
 * them with "cmdb". It then passes Form6 and presses Form7's four buttons in order. Each test then
 * compares the run captions, the recorded supermarket scores, the placing and the career rewards
 * for one set of five tricks.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/career.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

// A whole first competition on a fresh run with the game's own generator,
// so these are the runs every player's first competition skates.
class FirstCareer : public ScreenTest {
protected:
    // The game must be started so the splash screen is showing when enterSupermarketWith begins
    // clicking.
    FirstCareer() { game().start(); }

    // Each click opens the next screen, so the order of the clicks cannot change. The trick clicks
    // must come before "cmdb" accepts them, and the three runs must be skated before Command4
    // gives the total and placing.
    void enterSupermarketWith(std::initializer_list<const char*> tricks) {
        click(screens::frmSplash, "Command1");
        type(screens::Form1, "Text1", "Kim");
        click(screens::Form1, "Command1");
        click(screens::Form2, "Command1");
        click(screens::Form3, "Command1");
        click(screens::Form4, "Option1");
        click(screens::Form4, "Command1");
        for (const char* trick : tricks) click(screens::form5, trick);
        click(screens::form5, "cmdb");
        click(screens::Form6, "Command1");
        for (const char* run : {"Command1", "Command2", "Command3", "Command4"}) {
            click(screens::Form7, run);
        }
    }
};

TEST_F(FirstCareer, TheCheapestFiveTakeThirdPlace) {
    // Ollie, Kickflip, heelflip, Ollie 180, Ollie 360: a trick score of 11.
    enterSupermarketWith({"Option1", "Option2", "Option3", "Option4", "Option5"});
    EXPECT_EQ(career().trickScore, 11);
    // The captions match the record here: 8 + 6 + 6 = 20, the total stored as the last value of
    // supermarketScores.
    EXPECT_EQ(caption(screens::Form7, "run1"), "8");
    EXPECT_EQ(caption(screens::Form7, "run2"), "6");
    EXPECT_EQ(caption(screens::Form7, "run3"), "6");
    EXPECT_EQ(career().supermarketScores, (RunScores{8, 6, 6, 20}));
    EXPECT_EQ(caption(screens::Form7, "scorelbl"), "20");
    EXPECT_EQ(caption(screens::Form7, "Label11"), "3rd place");
    EXPECT_EQ(caption(screens::Form7, "p3"), "Kim");
    // Third place adds 5 to cash and 5 to hall of fame points.
    EXPECT_EQ(career().cash, 5);
    EXPECT_EQ(career().hallOfFamePoints, 5);
    EXPECT_EQ(career().skillPointsLeft, 17);
}

TEST_F(FirstCareer, TheDearestFiveWinIt) {
    // Kickflip, heelflip, Ollie 360, Varial Heelflip, Varial Kickflip: 16.
    enterSupermarketWith({"Option2", "Option3", "Option5", "Option6", "Option7"});
    EXPECT_EQ(career().trickScore, 16);
    EXPECT_EQ(caption(screens::Form7, "run1"), "10");
    EXPECT_EQ(caption(screens::Form7, "run2"), "9");
    EXPECT_EQ(caption(screens::Form7, "run3"), "9");
    // The record keeps 11 for the first run while its caption and finalRun1 show 10. The total of
    // 28 is 10 + 9 + 9, so it adds the shown value, not the recorded 11.
    EXPECT_EQ(career().supermarketScores, (RunScores{11, 9, 9, 28})) << "the record keeps 11";
    EXPECT_EQ(career().finalRun1, 10);
    EXPECT_EQ(caption(screens::Form7, "scorelbl"), "28");
    EXPECT_EQ(caption(screens::Form7, "Label11"), "1st place");
    EXPECT_EQ(caption(screens::Form7, "p1"), "Kim");
    // First place adds 10 to both cash and hall of fame points, twice the third-place reward.
    EXPECT_EQ(career().cash, 10);
    EXPECT_EQ(career().hallOfFamePoints, 10);
    EXPECT_EQ(career().skillPointsLeft, 20);
}

}  // namespace
}  // namespace grindstar
