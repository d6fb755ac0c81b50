#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/career.h"
#include "frontends/headless/headless_front_end.h"

namespace grindstar {
namespace {

class NewCareer : public testing::Test {
protected:
    NewCareer() { game().start(); }

    Game& game() { return session_.game(); }
    Career& career() { return session_.career(); }

    void click(const char* screen, const char* control) {
        ASSERT_EQ(game().click(screen, control), InputResult::done) << screen << ' ' << control;
    }

    void enterName(const std::string& name) {
        click("frmSplash", "Command1");
        ASSERT_EQ(game().type("Form1", "Text1", name), InputResult::done);
        click("Form1", "Command1");
    }

    std::vector<std::string> visibleScreens() {
        std::vector<std::string> names;
        for (const Screen* screen : game().screens()) {
            if (screen->visible()) names.push_back(screen->name());
        }
        return names;
    }

    std::string caption(const char* screen, const char* control) {
        return static_cast<const Label&>(*game().screen(screen)->find(control)).caption();
    }

    HeadlessSession session_;
};

TEST_F(NewCareer, OpensOnTheTitleScreenWithAFreshRecord) {
    EXPECT_EQ(visibleScreens(), std::vector<std::string>{"frmSplash"});
    EXPECT_EQ(career(), Career{});
    EXPECT_EQ(caption("frmSplash", "Label1"), "   Grindstar");
}

TEST_F(NewCareer, TheNameScreenSetsTheFirstBudgetWhenItLoads) {
    click("frmSplash", "Command1");
    EXPECT_EQ(career().skillPoints, 16);
    EXPECT_EQ(career().skillPointsLeft, 0);
    EXPECT_EQ(visibleScreens(), std::vector<std::string>{"Form1"});
}

TEST_F(NewCareer, ZorpStartsRich) {
    enterName("zorp");
    EXPECT_EQ(career().skaterName, "zorp");
    EXPECT_EQ(career().cash, 10000);
    EXPECT_EQ(career().stylePoints, 10000);
    EXPECT_EQ(visibleScreens(), std::vector<std::string>{"Form2"});
}

class NotQuiteZorp : public NewCareer, public testing::WithParamInterface<const char*> {};

TEST_P(NotQuiteZorp, StartsWithNothingAndIsStoredAsTyped) {
    enterName(GetParam());
    EXPECT_EQ(career().skaterName, GetParam());
    EXPECT_EQ(career().cash, 0);
    EXPECT_EQ(career().stylePoints, 0);
}

INSTANTIATE_TEST_SUITE_P(Names, NotQuiteZorp,
                         testing::Values("Zorp", "ZORP", " zorp", "zorp ", "zor p", "", "   ",
                                         "<b>zorp</b>", "zorpzorp"));

TEST_F(NewCareer, TheLastSponsorClickedWins) {
    enterName("Kim");
    click("Form2", "Option3");
    click("Form2", "Option1");
    EXPECT_EQ(career().sponsorName, "Hal's Trucks");
    const auto& options = *game().screen("Form2");
    EXPECT_TRUE(static_cast<const OptionButton&>(*options.find("Option1")).value());
    EXPECT_FALSE(static_cast<const OptionButton&>(*options.find("Option3")).value());
}

TEST_F(NewCareer, SponsorsAndSetupsAreStoredUnderTheirOwnNames) {
    const std::vector<std::string> sponsors{"Hal's Trucks", "Zuzur Clothing", "Ewan's Decks",
                                            "Kelbury Shoes"};
    const std::vector<std::string> setups{"blue", "blank", "black", "green"};
    enterName("Kim");
    for (int i = 0; i < 4; ++i) {
        const std::string option = "Option" + std::to_string(i + 1);
        click("Form2", option.c_str());
        EXPECT_EQ(career().sponsorName, sponsors[i]);
    }
    click("Form2", "Command1");
    for (int i = 0; i < 4; ++i) {
        const std::string option = "Option" + std::to_string(i + 1);
        click("Form3", option.c_str());
        EXPECT_EQ(career().setupName, setups[i]);
    }
}

TEST_F(NewCareer, NoChoiceIsRequiredToGoOn) {
    enterName("");
    click("Form2", "Command1");
    EXPECT_EQ(career().sponsorName, "");
    EXPECT_EQ(visibleScreens(), std::vector<std::string>{"Form3"});
    click("Form3", "Command1");
    EXPECT_EQ(career().setupName, "");
    EXPECT_FALSE(game().screen("Form3")->visible());
}

TEST_F(NewCareer, OkComesFirstInTheTabOrder) {
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        const Screen& screen = *game().screen(name);
        ASSERT_FALSE(screen.controls().empty());
        EXPECT_EQ(screen.controls().front()->name(), "Command1") << name;
    }
    const auto& sponsor = game().screen("Form2")->controls();
    EXPECT_EQ(sponsor[1]->name(), "Option4");
    EXPECT_EQ(sponsor[4]->name(), "Option1");
    EXPECT_EQ(game().screen("Form1")->controls()[1]->name(), "Text1");
}

TEST_F(NewCareer, SponsorOptionsAreNamedByTheLabelBesideThem) {
    const Screen& screen = *game().screen("Form2");
    EXPECT_EQ(screen.find("Option1")->accessibleName(), "Hals Trucks");
    EXPECT_EQ(screen.find("Option4")->accessibleName(), "Kelbury Shoes");
    EXPECT_EQ(game().screen("Form3")->find("Option2")->accessibleName(), "Blank");
}

TEST_F(NewCareer, TheSummaryShowsTheChoicesAndGoesNowhereWithoutAnEvent) {
    enterName("  Kim <i>  ");
    click("Form2", "Option2");
    click("Form2", "Command1");
    click("Form3", "Option3");
    game().show("Form6");
    EXPECT_EQ(caption("Form6", "L1"), "  Kim <i>  ");
    EXPECT_EQ(caption("Form6", "L2"), "Zuzur Clothing");
    EXPECT_EQ(caption("Form6", "L3"), "black");
    click("Form6", "Command1");
    EXPECT_TRUE(game().screen("Form6")->visible())
        << "no event was chosen, so no competition opens";
}

TEST_F(NewCareer, TheSummaryOpensTheCompetitionOfTheEventByExactName) {
    enterName("Kim");
    career().eventName = "Vert Comp";
    game().show("Form6");
    click("Form6", "Command1");
    EXPECT_FALSE(game().screen("Form6")->visible());
    ASSERT_NE(game().screen("Form10"), nullptr);
    EXPECT_TRUE(game().screen("Form10")->visible());

    career().eventName = "vert comp";
    game().hide("Form10");
    game().show("Form6");
    click("Form6", "Command1");
    EXPECT_TRUE(game().screen("Form6")->visible());
}

}  // namespace
}  // namespace grindstar
