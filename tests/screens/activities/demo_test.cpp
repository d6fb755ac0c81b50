/*
 * Tests the demo screen through the ScreenTest fixture. Picking options and pressing Command1 runs
 * each chosen demo, which takes style points and gives the same amount of cash and TV points, then
 * clears that option. A table covers all eight demos. Further tests cover Newcastle (Option1)
 * sitting in a group of its own beside the seven tours, refusals on an empty account, refusals at
 * -32768 and 32767, the way back to Form11, and the layout inside Frame1. Messages are compared
 * exactly, odd commas and spacing included.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

class Demo : public ScreenTest {
protected:
    // Every test starts with the demo screen already shown.
    Demo() { show(screens::demo); }

    void doDemo() { click(screens::demo, "Command1"); }
    void pick(const char* option) { click(screens::demo, option); }
};

// amount is both what is taken from style points and what is added to cash and TV points.
struct DemoCase {
    const char* option;
    int amount;
    const char* message;
};

void PrintTo(const DemoCase& c, std::ostream* out) {
    *out << c.option;
}

class EveryDemo : public Demo, public testing::WithParamInterface<DemoCase> {};

// Example for Option3: cash 1 becomes 31, TV points 3 become 33, style 50 becomes 20; for Option8
// style falls to -30.
TEST_P(EveryDemo, PaysCashAndTvPointsForStylePointsAndClearsItself) {
    const DemoCase& c = GetParam();
    career().cash = 1;
    career().stylePoints = 50;
    career().tvPoints = 3;
    pick(c.option);
    doDemo();
    EXPECT_EQ(career().cash, 1 + c.amount);
    EXPECT_EQ(career().tvPoints, 3 + c.amount);
    EXPECT_EQ(career().stylePoints, 50 - c.amount) << "a demo may take style points below zero";
    EXPECT_EQ(messages(), Messages{c.message});
    EXPECT_FALSE(selected(screens::demo, c.option));

    // Snapshot of the whole career, so the second press can be checked to change nothing at all.
    const Career before = career();
    doDemo();
    EXPECT_TRUE(messages().empty()) << "a second press without a new selection does nothing";
    EXPECT_EQ(career(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryDemo,
    testing::Values(DemoCase{"Option1", 10, "you have +10 cash ,-10 style and +10 tvs pts"},
                    DemoCase{"Option2", 20, "you have +20 cash,-20 style and +20 tvs pts"},
                    DemoCase{"Option3", 30, "you have +30 cash ,-30 style and +30 tvs pts"},
                    DemoCase{"Option4", 40, "you have +40 cash,-40 style and +40 tvs pts"},
                    DemoCase{"Option5", 50, "you have +50 cash,-50 style and +50 tvs pts"},
                    DemoCase{"Option6", 60, "you have +60 cash,-60 style and +60 tvs pts"},
                    DemoCase{"Option7", 70, "you have +70 cash,-70 style and +70 tvs pts"},
                    DemoCase{"Option8", 80, "you have +80 cash, -80 style and +80 tvs pts"}));

// Newcastle and one tour can be picked together. Example: cash 5 + 10 + 80 = 95, style 60 - 90 =
// -30, TV 0 + 90 = 90, with the Newcastle message first.
TEST_F(Demo, NewcastleIsAGroupOfItsOwnAndGoesFirst) {
    career().cash = 5;
    career().stylePoints = 60;
    career().tvPoints = 0;
    pick("Option8");
    pick("Option1");
    ASSERT_TRUE(selected(screens::demo, "Option8")) << "picking Newcastle must not clear the tour";
    doDemo();
    EXPECT_EQ(messages(), (Messages{"you have +10 cash ,-10 style and +10 tvs pts",
                                    "you have +80 cash, -80 style and +80 tvs pts"}));
    EXPECT_EQ(career().cash, 95);
    EXPECT_EQ(career().stylePoints, -30);
    EXPECT_EQ(career().tvPoints, 90);
    EXPECT_FALSE(selected(screens::demo, "Option1"));
    EXPECT_FALSE(selected(screens::demo, "Option8"));
}

// Picking a second tour clears the first.
TEST_F(Demo, TheSevenToursShareOneGroup) {
    pick("Option2");
    pick("Option7");
    EXPECT_FALSE(selected(screens::demo, "Option2"));
    EXPECT_TRUE(selected(screens::demo, "Option7"));
}

// Cash is left at the fresh career's value, so the press is refused, and both selections stay for
// a later try.
TEST_F(Demo, AnEmptyAccountIsRefusedAndTheSelectionStays) {
    career().stylePoints = 80;
    pick("Option1");
    pick("Option3");
    const Career before = career();
    doDemo();
    EXPECT_EQ(messages(), Messages{"sorry dont have enough cash.  try competing."});
    EXPECT_EQ(career(), before);
    EXPECT_TRUE(selected(screens::demo, "Option1"));
    EXPECT_TRUE(selected(screens::demo, "Option3"));
}

TEST_F(Demo, NothingSelectedDoesNothing) {
    career().cash = 10;
    const Career before = career();
    doDemo();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(career(), before);
}

// Example: style -32758 - 10 = -32768 is still allowed, but another 20 would pass it. The first
// demo stands (cash 20, TV 10) and only Option2 stays selected.
TEST_F(Demo, ARefusedSecondDemoLeavesTheFirstDone) {
    career().cash = 10;
    career().stylePoints = -32758;
    pick("Option1");
    pick("Option2");
    doDemo();
    EXPECT_EQ(messages(), (Messages{"you have +10 cash ,-10 style and +10 tvs pts",
                                    "Sorry, that would take your style points past -32768. Nothing "
                                    "was changed."}));
    EXPECT_EQ(career().cash, 20);
    EXPECT_EQ(career().tvPoints, 10);
    EXPECT_EQ(career().stylePoints, -32768);
    EXPECT_FALSE(selected(screens::demo, "Option1"));
    EXPECT_TRUE(selected(screens::demo, "Option2")) << "the refused demo was not done";
}

// Each case needs its own fresh session. Option8 adds 80: cash 32767 + 80 and TV 32700 + 80 =
// 32780 both pass 32767, while style 100 - 80 would be fine.
TEST_F(Demo, ADemoThatWouldOverflowChangesNothing) {
    struct Case {
        Integer Career::*field;
        int value;
        const char* refusal;
    };
    for (const Case& c :
         {Case{&Career::cash, 32767,
               "Sorry, that would take your cash past 32767. Nothing was changed."},
          Case{&Career::tvPoints, 32700,
               "Sorry, that would take your TV points past 32767. Nothing was changed."}}) {
        HeadlessSession session;
        session.game().show(screens::demo);
        Career& fresh = session.career();
        fresh.cash = 1;
        fresh.stylePoints = 100;
        // The member pointer sets whichever field the case names.
        fresh.*c.field = static_cast<Integer>(c.value);
        const Career before = fresh;
        ASSERT_EQ(session.game().click(screens::demo.view(), "Option8"), InputResult::done);
        ASSERT_EQ(session.game().click(screens::demo.view(), "Command1"), InputResult::done);
        EXPECT_EQ(fresh, before);
        EXPECT_EQ(session.frontEnd().takeMessages(), Messages{c.refusal});
    }
}

// Command2 hides the demo screen and shows Form11. Showing the demo screen again finds Option4
// still picked.
TEST_F(Demo, GoBackLeavesForTheOffice) {
    pick("Option4");
    click(screens::demo, "Command2");
    EXPECT_FALSE(visible(screens::demo));
    EXPECT_TRUE(visible(screens::Form11));
    show(screens::demo);
    EXPECT_TRUE(selected(screens::demo, "Option4")) << "an unused selection survives the visit";
}

// Newcastle sits inside the frame; the other seven stand on the screen over
// it, four in each column, and all eight stay within the frame's area.
TEST_F(Demo, TheDemosStandInTwoColumnsInsideTheFrame) {
    // Column 0 holds Option1 to Option4 and column 1 holds Option5 to Option8. Each option must
    // lie below the frame's top, or below the previous option, and inside the frame.
    const Rect frame = control<Frame>(screens::demo, "Frame1").rect();
    EXPECT_EQ(control<OptionButton>(screens::demo, "Option1").container(), "Frame1");
    for (int column = 0; column < 2; ++column) {
        int bottom = frame.y;
        int x = -1;
        for (int row = 0; row < 4; ++row) {
            const std::string name = "Option" + std::to_string(column * 4 + row + 1);
            const auto& option = control<OptionButton>(screens::demo, name);
            const Rect place = option.rect();
            if (name != "Option1") {
                EXPECT_EQ(option.container(), "") << name;
            }
            if (x < 0) x = place.x;
            EXPECT_EQ(place.x, x) << name;
            EXPECT_GT(place.y, bottom) << name;
            bottom = place.y + place.height;
            EXPECT_GE(place.x, frame.x) << name;
            EXPECT_LE(place.x + place.width, frame.x + frame.width) << name;
            EXPECT_LE(bottom, frame.y + frame.height) << name;
        }
    }
    // The second column must stand to the right of the first.
    EXPECT_GT(control<OptionButton>(screens::demo, "Option5").rect().x,
              control<OptionButton>(screens::demo, "Option1").rect().x);
}

}  // namespace
}  // namespace grindstar
