/*
 * Tests the practice screen. Picking one of nine options and pressing Command1 spends cash and
 * adds style and hall of fame points, with a confirmation message. Unlike the demo screen, the
 * selection stays after a practice, so each press repeats it. The table shows three prices: £2 for
 * Option1; £4 for Option2, 3, 5, 6 and 7; £10 for Option8, 4 and 10. Other tests cover refusal
 * once cash is not above zero, refusal when style or hall of fame points would pass 32767, the
 * shared option group, the way back to Form11 and the two-column layout.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

class Practice : public ScreenTest {
protected:
    // Every test starts with the practice screen shown.
    Practice() { show(screens::practice); }

    void learn() { click(screens::practice, "Command1"); }
    void pick(const char* option) { click(screens::practice, option); }
};

// Expected cash, style and hall of fame totals after one practice, each starting from the values
// set in the test.
struct PracticeCase {
    const char* option;
    int cash;
    int style;
    int hallOfFame;
    const char* message;
};

void PrintTo(const PracticeCase& c, std::ostream* out) {
    *out << c.option;
}

class EveryPractice : public Practice, public testing::WithParamInterface<PracticeCase> {};

// Each from 100 cash, 40 style points and 7 hall of fame points.
TEST_P(EveryPractice, TakesItsPriceAndGivesItsGains) {
    const PracticeCase& c = GetParam();
    career().cash = 100;
    career().stylePoints = 40;
    career().hallOfFamePoints = 7;
    pick(c.option);
    learn();
    EXPECT_EQ(career().cash, c.cash);
    EXPECT_EQ(career().stylePoints, c.style);
    EXPECT_EQ(career().hallOfFamePoints, c.hallOfFame);
    EXPECT_EQ(messages(), Messages{c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryPractice,
    testing::Values(
        PracticeCase{"Option1", 98, 44, 8,
                     "thank you. you have spent £2 on practicing  You now have 44 style points. "},
        PracticeCase{"Option2", 96, 46, 9,
                     "thank you. you have spent £4 on practicing  You now have 46 style points. "},
        PracticeCase{"Option3", 96, 46, 9,
                     "thank you. you have spent £4 on practicing  You now have 46 style points. "},
        PracticeCase{"Option5", 96, 46, 9,
                     "thank you. you have spent £4 on practicing  You now have 46 style points. "},
        PracticeCase{"Option6", 96, 46, 9,
                     "thank you. you have spent £4 on practicing  You now have 46 style points. "},
        PracticeCase{"Option7", 96, 46, 9,
                     "thank you. you have spent £4 on practicing  You now have 46 style points. "},
        PracticeCase{"Option8", 90, 50, 11,
                     "thank you. you have spent £10 on practicing  You now have 50 style points. "},
        PracticeCase{"Option4", 90, 50, 11,
                     "thank you. you have spent £10 on practicing  You now have 50 style points. "},
        PracticeCase{
            "Option10", 90, 50, 11,
            "thank you. you have spent £10 on practicing  You now have 50 style points. "}));

// A practice goes ahead while cash is above zero, even below its price. So 1 - 10 = -9 with style
// 10 and hall of fame 4, and the next press at -9 is refused without change.
TEST_F(Practice, OnePoundLeftGoesNineOverdrawnAndThenIsRefused) {
    career().cash = 1;
    pick("Option8");
    learn();
    EXPECT_EQ(career().cash, -9);
    EXPECT_EQ(career().stylePoints, 10);
    EXPECT_EQ(career().hallOfFamePoints, 4);
    EXPECT_EQ(messages(), Messages{"thank you. you have spent £10 on practicing  You now have 10 "
                                   "style points. "});

    const Career before = career();
    learn();
    EXPECT_EQ(messages(), Messages{"you have not much money left, try working."});
    EXPECT_EQ(career(), before);
}

// The career must still equal a default Career after three refused presses.
TEST_F(Practice, AnEmptyAccountIsRefusedWhateverIsSelected) {
    for (const char* option : {"Option1", "Option3", "Option10"}) {
        pick(option);
        learn();
        EXPECT_EQ(messages(), Messages{"you have not much money left, try working."}) << option;
    }
    EXPECT_EQ(career(), Career{});
}

TEST_F(Practice, NothingSelectedDoesNothing) {
    career().cash = 50;
    const Career before = career();
    learn();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(career(), before);
}

// Each press repeats Option1: cash 10, 8, 6, 4; style 4, 8, 12; hall of fame 1, 2, 3.
TEST_F(Practice, TheSelectionStaysSoEachPressRepeatsIt) {
    career().cash = 10;
    pick("Option1");
    learn();
    learn();
    learn();
    EXPECT_EQ(career().cash, 4);
    EXPECT_EQ(career().stylePoints, 12);
    EXPECT_EQ(career().hallOfFamePoints, 3);
    EXPECT_EQ(messages(),
              (Messages{"thank you. you have spent £2 on practicing  You now have 4 style points. ",
                        "thank you. you have spent £2 on practicing  You now have 8 style points. ",
                        "thank you. you have spent £2 on practicing  You now have 12 style "
                        "points. "}));
}

// Example: -20 + 6 = -14, and the message quotes the minus sign.
TEST_F(Practice, TheConfirmationQuotesANegativeTotalWithItsMinus) {
    career().cash = 5;
    career().stylePoints = -20;
    pick("Option2");
    learn();
    EXPECT_EQ(messages(), Messages{"thank you. you have spent £4 on practicing  You now have -14 "
                                   "style points. "});
}

struct OverflowCase {
    int stylePoints;
    int hallOfFamePoints;
    const char* refusal;
};

void PrintTo(const OverflowCase& c, std::ostream* out) {
    *out << c.stylePoints << '/' << c.hallOfFamePoints;
}

class PracticeOverflow : public Practice, public testing::WithParamInterface<OverflowCase> {};

TEST_P(PracticeOverflow, ChangesNothingAndSaysWhy) {
    // With 100 cash the money check passes, so any refusal comes from the overflow check.
    career().cash = 100;
    career().stylePoints = static_cast<Integer>(GetParam().stylePoints);
    career().hallOfFamePoints = static_cast<Integer>(GetParam().hallOfFamePoints);
    const Career before = career();
    pick("Option8");
    learn();
    EXPECT_EQ(career(), before)
        << "cash, style and hall of fame points move together or not at all";
    EXPECT_EQ(messages(), Messages{GetParam().refusal});
}

// With Option8 adding 10 style and 4 hall of fame: 32767 + 10 and 32758 + 10 = 32768 both pass
// 32767, as does 32764 + 4 = 32768.
INSTANTIATE_TEST_SUITE_P(
    Fields, PracticeOverflow,
    testing::Values(OverflowCase{32767, 0,
                                 "Sorry, that would take your style points past 32767. Nothing was "
                                 "changed."},
                    OverflowCase{32758, 0,
                                 "Sorry, that would take your style points past 32767. Nothing was "
                                 "changed."},
                    OverflowCase{0, 32764,
                                 "Sorry, that would take your hall of fame points past 32767. "
                                 "Nothing was changed."}));

// All nine options share one group, so each pick clears the previous one.
TEST_F(Practice, NinePracticesInOneGroup) {
    pick("Option1");
    pick("Option10");
    EXPECT_FALSE(selected(screens::practice, "Option1"));
    pick("Option3");
    EXPECT_FALSE(selected(screens::practice, "Option10"));
    EXPECT_TRUE(selected(screens::practice, "Option3"));
}

// Command2 shows Form11 instead, and Option7 is still picked when the screen returns.
TEST_F(Practice, BackToOptionsLeavesForTheOfficeAndKeepsTheSelection) {
    pick("Option7");
    click(screens::practice, "Command2");
    EXPECT_FALSE(visible(screens::practice));
    EXPECT_TRUE(visible(screens::Form11));
    show(screens::practice);
    EXPECT_TRUE(selected(screens::practice, "Option7"));
}

// The practices stand in two columns in the order the player reads them.
TEST_F(Practice, OptionsStandInTwoColumns) {
    const std::vector<const char*> left{"Option1", "Option2", "Option3", "Option5"};
    const std::vector<const char*> right{"Option6", "Option7", "Option8", "Option4", "Option10"};
    // Each option must share the first option's x and start no higher than the bottom of the one
    // above; touching is allowed. It returns the column's top rectangle.
    const auto columnReadsDown = [this](const std::vector<const char*>& column) {
        const Rect first = control<OptionButton>(screens::practice, column.front()).rect();
        int bottom = first.y;
        for (const char* name : column) {
            const Rect place = control<OptionButton>(screens::practice, name).rect();
            EXPECT_EQ(place.x, first.x) << name;
            EXPECT_GE(place.y, bottom) << name << " overlaps the one above";
            bottom = place.y + place.height;
        }
        return first;
    };
    const Rect leftTop = columnReadsDown(left);
    const Rect rightTop = columnReadsDown(right);
    // The right column must begin at or after the left column's right edge.
    EXPECT_GE(rightTop.x, leftTop.x + leftTop.width);

    const Rect twoLines = control<OptionButton>(screens::practice, "Option3").rect();
    // Option3 must be at least 2 * 15 = 30 high.
    EXPECT_GE(twoLines.height, 2 * 15) << "\"Basic - Advanced Tricks\" is two lines high";

    const Rect learnTrick = control<CommandButton>(screens::practice, "Command1").rect();
    const Rect back = control<CommandButton>(screens::practice, "Command2").rect();
    // Learn Trick stands to the left of the back button and below the top of Option10.
    EXPECT_LT(learnTrick.x, back.x);
    EXPECT_GT(learnTrick.y, control<OptionButton>(screens::practice, "Option10").rect().y);
}

}  // namespace
}  // namespace grindstar
