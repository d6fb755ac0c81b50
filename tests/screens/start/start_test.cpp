/*
 * Tests the start of a new career: the title screen, the name screen and its special name, the
 * sponsor and setup choices, and their tab order and screen-reader names. It also tests the
 * summary screen, which opens a competition by event name. NewCareer starts the game in its
 * constructor, so each test begins on the title screen with a default Career. enterName walks from
 * the title through the name screen to the sponsor screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/accessible.h"
#include "core/career.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

class NewCareer : public ScreenTest {
protected:
    NewCareer() { game().start(); }

    // The title's Command1 opens the name screen, which sets the first skill budget; the name's OK
    // then stores the text and opens the sponsor screen.
    void enterName(const std::string& name) {
        click(screens::frmSplash, "Command1");
        type(screens::Form1, "Text1", name);
        click(screens::Form1, "Command1");
    }
};

TEST_F(NewCareer, OpensOnTheTitleScreenWithAFreshRecord) {
    EXPECT_EQ(visibleScreens(), Screens{screens::frmSplash});
    EXPECT_EQ(career(), Career{});
    EXPECT_EQ(caption(screens::frmSplash, "Label1"), "   Grindstar");
}

TEST_F(NewCareer, TheNameScreenSetsTheFirstBudgetWhenItLoads) {
    click(screens::frmSplash, "Command1");
    // 16 to spend and 0 left over, set when the name screen opens, before any name is typed.
    EXPECT_EQ(career().skillPoints, 16);
    EXPECT_EQ(career().skillPointsLeft, 0);
    EXPECT_EQ(visibleScreens(), Screens{screens::Form1});
}

TEST_F(NewCareer, ZorpStartsRich) {
    enterName("zorp");
    EXPECT_EQ(career().skaterName, "zorp");
    // Only the exact name "zorp" gets 10000 cash and style points.
    EXPECT_EQ(career().cash, 10000);
    EXPECT_EQ(career().stylePoints, 10000);
    EXPECT_EQ(visibleScreens(), Screens{screens::Form2});
}

class NotQuiteZorp : public NewCareer, public testing::WithParamInterface<const char*> {};

TEST_P(NotQuiteZorp, StartsWithNothingAndIsStoredAsTyped) {
    enterName(GetParam());
    EXPECT_EQ(career().skaterName, GetParam());
    EXPECT_EQ(career().cash, 0);
    EXPECT_EQ(career().stylePoints, 0);
}

// Changes of case, added spaces, markup or repetition each break the match, and each name is still
// stored as typed.
INSTANTIATE_TEST_SUITE_P(Names, NotQuiteZorp,
                         testing::Values("Zorp", "ZORP", " zorp", "zorp ", "zor p", "", "   ",
                                         "<b>zorp</b>", "zorpzorp"));

TEST_F(NewCareer, TheLastSponsorClickedWins) {
    enterName("Kim");
    // The sponsor options are exclusive: clicking Option1 after Option3 clears Option3 and stores
    // Option1's sponsor.
    click(screens::Form2, "Option3");
    click(screens::Form2, "Option1");
    EXPECT_EQ(career().sponsorName, "Hal's Trucks");
    const auto& options = game().screen(screens::Form2);
    EXPECT_TRUE(static_cast<const OptionButton&>(*options.find("Option1")).value());
    EXPECT_FALSE(static_cast<const OptionButton&>(*options.find("Option3")).value());
}

TEST_F(NewCareer, SponsorsAndSetupsAreStoredUnderTheirOwnNames) {
    const std::vector<std::string> sponsors{"Hal's Trucks", "Zuzur Clothing", "Ewan's Decks",
                                            "Kelbury Shoes"};
    // These are the names stored in the career, which can differ from what a screen reader hears:
    // "Hal's Trucks" is heard as "Hals Trucks".
    const std::vector<std::string> setups{"blue", "blank", "black", "green"};
    enterName("Kim");
    // Each click replaces the stored name at once, with no OK needed.
    for (int i = 0; i < 4; ++i) {
        const std::string option = "Option" + std::to_string(i + 1);
        click(screens::Form2, option.c_str());
        EXPECT_EQ(career().sponsorName, sponsors[i]);
    }
    click(screens::Form2, "Command1");
    for (int i = 0; i < 4; ++i) {
        const std::string option = "Option" + std::to_string(i + 1);
        click(screens::Form3, option.c_str());
        EXPECT_EQ(career().setupName, setups[i]);
    }
}

// With no sponsor or setup picked, the names stay empty and both OK buttons still move on.
TEST_F(NewCareer, NoChoiceIsRequiredToGoOn) {
    enterName("");
    click(screens::Form2, "Command1");
    EXPECT_EQ(career().sponsorName, "");
    EXPECT_EQ(visibleScreens(), Screens{screens::Form3});
    click(screens::Form3, "Command1");
    EXPECT_EQ(career().setupName, "");
    EXPECT_FALSE(game().screen(screens::Form3).visible());
}

TEST_F(NewCareer, OkComesFirstInTheTabOrder) {
    for (ScreenName name : {screens::Form1, screens::Form2, screens::Form3}) {
        const Screen& screen = game().screen(name);
        ASSERT_FALSE(screen.controls().empty());
        // OK comes first in controls(); the sponsor options follow in reverse, Option4 at index 1
        // through Option1 at index 4.
        EXPECT_EQ(screen.controls().front()->name(), "Command1") << name;
    }
    const auto& sponsor = game().screen(screens::Form2).controls();
    EXPECT_EQ(sponsor[1]->name(), "Option4");
    EXPECT_EQ(sponsor[4]->name(), "Option1");
    EXPECT_EQ(game().screen(screens::Form1).controls()[1]->name(), "Text1");
}

// What a screen reader calls the start screens' controls, as the screens
// declare it: options without a caption of their own by the label beside
// them, the text box by its label.
TEST_F(NewCareer, ScreenReadersHearWhatEachStartScreenAsks) {
    const Screen& sponsor = game().screen(screens::Form2);
    EXPECT_EQ(accessibleNameOf(*sponsor.find("Option1")), "Hals Trucks");
    EXPECT_EQ(accessibleNameOf(*sponsor.find("Option4")), "Kelbury Shoes");
    // Label3 names Option2, the option beside it.
    EXPECT_EQ(namedBy(sponsor.control<Label>("Label3")), sponsor.find("Option2"));
    EXPECT_EQ(accessibleNameOf(*game().screen(screens::Form3).find("Option2")), "Blank");
    const Screen& name = game().screen(screens::Form1);
    EXPECT_EQ(accessibleNameOf(*name.find("Text1")), "Skater Name");
}

TEST_F(NewCareer, TheSummaryShowsTheChoicesAndGoesNowhereWithoutAnEvent) {
    // Leading and trailing spaces and markup appear on the summary exactly as typed.
    enterName("  Kim <i>  ");
    click(screens::Form2, "Option2");
    click(screens::Form2, "Command1");
    click(screens::Form3, "Option3");
    // Shown directly, skipping the event screen, so eventName is still empty.
    game().show(screens::Form6);
    EXPECT_EQ(caption(screens::Form6, "L1"), "  Kim <i>  ");
    EXPECT_EQ(caption(screens::Form6, "L2"), "Zuzur Clothing");
    EXPECT_EQ(caption(screens::Form6, "L3"), "black");
    click(screens::Form6, "Command1");
    EXPECT_TRUE(game().screen(screens::Form6).visible())
        << "no event was chosen, so no competition opens";
}

TEST_F(NewCareer, TheSummaryOpensTheCompetitionOfTheEventByExactName) {
    enterName("Kim");
    // Set by hand in place of picking an event on Form4.
    career().eventName = "Vert Comp";
    game().show(screens::Form6);
    click(screens::Form6, "Command1");
    EXPECT_FALSE(game().screen(screens::Form6).visible());
    EXPECT_TRUE(game().screen(screens::Form10).visible());

    // Differs from "Vert Comp" only in case, yet the summary stays and no competition opens.
    career().eventName = "vert comp";
    game().hide(screens::Form10);
    game().show(screens::Form6);
    click(screens::Form6, "Command1");
    EXPECT_TRUE(game().screen(screens::Form6).visible());
}

}  // namespace
}  // namespace grindstar
