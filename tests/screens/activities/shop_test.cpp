/*
 * Tests the two shop screens, trucks1 and wheels, which share one layout: four options in one
 * group, a buy button Command1 and a back button Command2. A purchase table drives EveryItem
 * through every item of both shops. EachShop runs the refusals, the selection rules, the return to
 * Form11 and the layout on each shop. Two fixed tests cover buying until the cash runs out and the
 * wheel shop's frame. Each test sets the career fields it needs by hand and checks career(), the
 * front-end messages and the controls.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

class Shop : public ScreenTest {
protected:
    // Pressing buy without first clicking an option changes nothing and says nothing, as
    // NothingSelectedDoesNothing checks.
    void buy(ScreenName shop) { click(shop, "Command1"); }
};

// One row per item: the option clicked, the cash taken, the style points given and the single
// message expected.
struct PurchaseCase {
    ScreenName shop;
    const char* option;
    int price;
    int reward;
    const char* thanks;
};

// Lets gtest name a failing row by shop and option instead of printing the struct's bytes.
void PrintTo(const PurchaseCase& c, std::ostream* out) {
    *out << c.shop << ' ' << c.option;
}

class EveryItem : public Shop, public testing::WithParamInterface<PurchaseCase> {};

// Both shops say the truck shop's thanks, chosen by the reward.
TEST_P(EveryItem, TakesItsPriceGivesItsRewardAndSaysThanks) {
    const PurchaseCase& c = GetParam();
    show(c.shop);
    // 200 covers the dearest price of 100, so every row is a successful purchase. Starting style
    // points at 5 shows the reward is added, not set. For example, Option3 leaves 140 cash and 65
    // points.
    career().cash = 200;
    career().stylePoints = 5;
    click(c.shop, c.option);
    buy(c.shop);
    EXPECT_EQ(career().cash, 200 - c.price);
    EXPECT_EQ(career().stylePoints, 5 + c.reward);
    EXPECT_EQ(messages(), Messages{c.thanks});
    EXPECT_TRUE(selected(c.shop, c.option)) << "the selection stays for the next press";
}

// Compared as whole strings, spacing included, so each constant must match the shop's text
// character for character.
constexpr const char* kThanks20 = "Thank you for buying these trucks. + 20 style points.";
constexpr const char* kThanks40 = "Thank you for buying these trucks. + 40 style points.";
constexpr const char* kThanks60 = "Thank you for buying these trucks. +60 style points.";
constexpr const char* kThanks110 = "Thank you for buying these trucks. +110 style points";

INSTANTIATE_TEST_SUITE_P(
    Table, EveryItem,
    testing::Values(PurchaseCase{screens::trucks1, "Option1", 10, 20, kThanks20},
                    PurchaseCase{screens::trucks1, "Option2", 20, 40, kThanks40},
                    PurchaseCase{screens::trucks1, "Option3", 60, 60, kThanks60},
                    PurchaseCase{screens::trucks1, "Option4", 100, 110, kThanks110},
                    PurchaseCase{screens::wheels, "Option1", 10, 20, kThanks20},
                    PurchaseCase{screens::wheels, "Option2", 20, 40, kThanks40},
                    PurchaseCase{screens::wheels, "Option3", 60, 60, kThanks60},
                    PurchaseCase{screens::wheels, "Option4", 100, 110, kThanks110}));

class EachShop : public Shop, public testing::WithParamInterface<ScreenName> {
protected:
    // gtest allows GetParam() in the constructor of a parameterised fixture, so every EachShop
    // test starts with its shop shown.
    EachShop() { show(GetParam()); }
    ScreenName shop() { return GetParam(); }
};

TEST_P(EachShop, TheDearestItemOverdrawsThirtyPoundsAndThenIsRefused) {
    career().cash = 30;
    click(shop(), "Option4");
    buy(shop());
    // Buying goes ahead from 30 cash, below the price of 100, and leaves 30 - 100 = -70. The
    // second press, from -70, is refused.
    EXPECT_EQ(career().cash, -70);
    // 110 is the whole reward, so this expects a fresh career to start with no style points.
    EXPECT_EQ(career().stylePoints, 110);
    EXPECT_EQ(messages(), Messages{kThanks110});

    // Copying the whole Career and comparing with == checks that the refusal leaves every field
    // untouched, not just the cash.
    const Career before = career();
    buy(shop());
    EXPECT_EQ(messages(), Messages{"sorry dont have enough cash.  try competing."});
    EXPECT_EQ(career(), before);
}

TEST_P(EachShop, NothingSelectedDoesNothing) {
    career().cash = 40;
    const Career before = career();
    buy(shop());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(career(), before);
}

TEST_P(EachShop, StylePointsAtTheTopRefuseAndChangeNothing) {
    career().cash = 50;
    // 32767 is the limit named in the refusal message. Any reward from here would pass it, so the
    // purchase must be refused before the cash is taken.
    career().stylePoints = 32767;
    click(shop(), "Option1");
    const Career before = career();
    buy(shop());
    EXPECT_EQ(career(), before) << "the cash is not taken when the style points cannot be given";
    EXPECT_EQ(messages(), Messages{"Sorry, that would take your style points past 32767. Nothing "
                                   "was changed."});
}

TEST_P(EachShop, OneGroupOfFour) {
    // Clicking Option3 after Option1 must clear Option1: the four options are one radio group.
    click(shop(), "Option1");
    click(shop(), "Option3");
    EXPECT_FALSE(selected(shop(), "Option1"));
    EXPECT_TRUE(selected(shop(), "Option3"));
}

TEST_P(EachShop, GoBackLeavesForTheOfficeAndKeepsTheItem) {
    click(shop(), "Option2");
    // Command2 hides the shop and shows Form11. Showing the shop again must find Option2 still
    // chosen.
    click(shop(), "Command2");
    EXPECT_FALSE(visible(shop()));
    EXPECT_TRUE(visible(screens::Form11));
    show(shop());
    EXPECT_TRUE(selected(shop(), "Option2"));
}

// Four items left to right, each under its price label.
TEST_P(EachShop, EachPriceStandsAboveItsItem) {
    // lastX holds the right edge of the previous item, so each item must start right of where the
    // last one ended. -1 lets the first start at 0.
    int lastX = -1;
    for (int i = 1; i <= 4; ++i) {
        // The price labels are Label3 to Label6 for Option1 to Option4, hence i + 2. For example,
        // i = 1 reads Label3.
        const Rect price = control<Label>(shop(), "Label" + std::to_string(i + 2)).rect();
        const Rect item = control<OptionButton>(shop(), "Option" + std::to_string(i)).rect();
        EXPECT_EQ(price.x, item.x) << i;
        // The price's bottom edge may touch the item's top but not overlap it.
        EXPECT_LE(price.y + price.height, item.y) << i;
        EXPECT_GT(item.x, lastX) << i;
        lastX = item.x + item.width;
    }
}

INSTANTIATE_TEST_SUITE_P(Shops, EachShop, testing::Values(screens::trucks1, screens::wheels));

TEST_F(Shop, FiveTrucksEmptyOneHundredPoundsAndTheSixthIsRefused) {
    show(screens::trucks1);
    career().cash = 100;
    click(screens::trucks1, "Option2");
    // Five presses at 20 take 100 down to 0 and give 5 × 40 = 200 points. The fifth press starts
    // from 20 cash, so buying is allowed at exactly the price.
    for (int press = 0; press < 5; ++press) buy(screens::trucks1);
    EXPECT_EQ(career().cash, 0);
    EXPECT_EQ(career().stylePoints, 200);
    EXPECT_EQ(messages(), Messages(5, kThanks40));
    // From 0 cash the sixth press is refused, and the style points stay at 200.
    buy(screens::trucks1);
    EXPECT_EQ(messages(), Messages{"sorry dont have enough cash.  try competing."});
    EXPECT_EQ(career().stylePoints, 200);
}

TEST_F(Shop, TheWheelPricesStandInAFrameAboveTheWheels) {
    show(screens::wheels);
    const Rect frame = control<Frame>(screens::wheels, "Frame1").rect();
    for (int i = 1; i <= 4; ++i) {
        const Rect price = control<Label>(screens::wheels, "Label" + std::to_string(i + 2)).rect();
        EXPECT_GE(price.x, frame.x) << i;
        EXPECT_GE(price.y, frame.y) << i;
        EXPECT_LE(price.x + price.width, frame.x + frame.width) << i;
        EXPECT_LE(price.y + price.height, frame.y + frame.height) << i;
        const auto& wheel = control<OptionButton>(screens::wheels, "Option" + std::to_string(i));
        // Each wheel must start at or below the frame's bottom edge.
        EXPECT_GE(wheel.rect().y, frame.y + frame.height) << i;
        EXPECT_EQ(wheel.container(), "") << "the wheels stand below the frame, on the screen";
    }
}

}  // namespace
}  // namespace grindstar
