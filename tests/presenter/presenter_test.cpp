#include "presenter/presenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/screen_names.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A career driven through the game, with a presenter listening as a front
// end's would: its news taken after every input.
class PresenterTest : public GameTest {
protected:
    struct Said {
        std::vector<std::string> opened;  // screens' names, as they came up
        std::vector<std::string> news;
    };

    Said said() {
        Said out;
        for (const Utterance& each : presenter_.takeNews()) {
            if (each.kind == Utterance::Kind::opened) {
                out.opened.emplace_back(each.screen->name());
            } else {
                out.news.push_back(each.text);
            }
        }
        return out;
    }

    // Plays the start of a career up to the first event's trick selection.
    void reachTrickSelection() {
        show(screens::Form4);
        click(screens::Form4, "Option1");
        click(screens::Form4, "Command1");
        said();
    }

    const Control& controlOf(ScreenName screen, std::string_view name) {
        return control<Control>(screen, name);
    }

    const OptionButton& option(ScreenName screen, std::string_view name) {
        return control<OptionButton>(screen, name);
    }

    Presenter presenter_{game()};
};

TEST_F(PresenterTest, EveryScreenHasANameOfItsOwnAndABrief) {
    std::set<std::string> names;
    for (ScreenName name : screens::all) {
        const Screen& screen = game().screen(name);
        const std::string spoken = presenter_.nameOf(screen);
        EXPECT_FALSE(spoken.empty()) << name;
        if (name != screens::frmSplash) {  // the title is the game's own name
            EXPECT_NE(spoken, "Grindstar") << name << " is named only after the game";
        }
        EXPECT_FALSE(presenter_.briefOf(screen).empty()) << name;
        names.insert(spoken);
    }
    EXPECT_EQ(names.size(), screens::all.size()) << "two screens share a name";
}

TEST_F(PresenterTest, ABriefGivesTheNumbersThatMatterNow) {
    career().skillPoints = 16;
    reachTrickSelection();
    const std::string brief = presenter_.briefOf(game().screen(screens::form5));
    EXPECT_THAT(brief, HasSubstr("Supermarket Skate Comp"));
    EXPECT_THAT(brief, HasSubstr("five tricks"));
    EXPECT_THAT(brief, HasSubstr("16 skill points"));

    career().cash = 1234;
    career().hallOfFamePoints = 56;
    EXPECT_THAT(presenter_.briefOf(game().screen(screens::Form11)),
                HasSubstr("You have £1234 and 56 hall of fame points."));
}

TEST_F(PresenterTest, APickSaysTheTrickTheBudgetLeftAndThePicksToGoOnce) {
    career().skillPoints = 16;
    reachTrickSelection();
    click(screens::form5, "Option2");
    EXPECT_THAT(said().news,
                ElementsAre("Kickflip taken. You Have 14 skill points left. 4 more to pick."));
    EXPECT_THAT(said().news, IsEmpty()) << "news is said once";
}

TEST_F(PresenterTest, ResultsAreNewsOnceAndNeverComeBackWhenAScreenReopens) {
    career().skillPoints = 16;
    reachTrickSelection();
    clickAll(screens::form5, {"Option2", "Option3", "Option5", "Option6", "Option7", "cmdb"});
    click(screens::Form6, "Command1");
    said();
    click(screens::Form7, "Command1");
    const Said run = said();
    ASSERT_EQ(run.news.size(), 1u);
    EXPECT_THAT(run.news[0], HasSubstr("run 1 score, "));
    clickAll(screens::Form7, {"Command2", "Command3", "Command4"});
    said();

    // Leaving the competition tidies it up out of sight: that is no news.
    click(screens::Form7, "Command5");
    Said office = said();
    EXPECT_THAT(office.opened, ElementsAre("Form11"));
    EXPECT_THAT(office.news, IsEmpty());

    // A second competition opens each screen afresh, with nothing of the
    // first one's budget lines or placing.
    click(screens::Form11, "Command2");
    EXPECT_THAT(said().news, IsEmpty());
    click(screens::Form4, "Option1");
    click(screens::Form4, "Command1");
    Said picks = said();
    EXPECT_THAT(picks.opened, ElementsAre("form5"));
    EXPECT_THAT(picks.news, IsEmpty());
    clickAll(screens::form5, {"Option1", "Option2", "Option3", "Option4", "Option5", "cmdb"});
    click(screens::Form6, "Command1");
    Said again = said();
    EXPECT_THAT(again.opened, ElementsAre("Form7"));
    EXPECT_THAT(again.news, IsEmpty());
}

TEST_F(PresenterTest, NothingOfAHiddenScreenIsNews) {
    show(screens::Form11);
    said();
    // The office's own line is news; a label changed on a hidden screen is not.
    click(screens::Form11, "Command4");
    EXPECT_EQ(said().news.size(), 1u);
    game().screen(screens::practice);
    click(screens::Form11, "Command5");
    const Said hallOfFame = said();
    EXPECT_EQ(hallOfFame.news.size(), 1u);
    EXPECT_THAT(hallOfFame.opened, IsEmpty());
}

TEST_F(PresenterTest, AfterAPickTheFocusMovesOnToTheNextTrickOnOffer) {
    career().skillPoints = 20;
    reachTrickSelection();
    const Screen& tricks = game().screen(screens::form5);
    EXPECT_EQ(presenter_.openingFocus(tricks), &controlOf(screens::form5, "Option1"))
        << "the blank choice never holds the focus on opening";

    click(screens::form5, "Option2");
    EXPECT_EQ(presenter_.focusAfterInput(tricks, &controlOf(screens::form5, "Option2")),
              &controlOf(screens::form5, "Option3"));
    click(screens::form5, "Option3");
    click(screens::form5, "Option1");
    // From the top, the next one still on offer is past the two taken.
    EXPECT_EQ(presenter_.focusAfterInput(tricks, &controlOf(screens::form5, "Option1")),
              &controlOf(screens::form5, "Option4"));
}

TEST_F(PresenterTest, ArrowKeysGoDownEachColumnThenAcrossPassingClosedEvents) {
    show(screens::Form4);
    // The last four events are closed: from the foot of the first column
    // round to its top, and back.
    EXPECT_EQ(presenter_.nextOption(option(screens::Form4, "Option1"), 1),
              &option(screens::Form4, "Option2"));
    EXPECT_EQ(presenter_.nextOption(option(screens::Form4, "Option4"), 1),
              &option(screens::Form4, "Option1"));
    EXPECT_EQ(presenter_.nextOption(option(screens::Form4, "Option1"), -1),
              &option(screens::Form4, "Option4"));

    career().hallOfFamePoints = 40;
    click(screens::Form4, "Command2");
    messages();
    EXPECT_EQ(presenter_.nextOption(option(screens::Form4, "Option4"), 1),
              &option(screens::Form4, "Option5"));
    EXPECT_EQ(presenter_.nextOption(option(screens::Form4, "Option8"), 1),
              &option(screens::Form4, "Option1"));

    // The sponsor's four, whose tab order runs upwards, still go down.
    show(screens::Form2);
    EXPECT_EQ(presenter_.nextOption(option(screens::Form2, "Option1"), 1),
              &option(screens::Form2, "Option2"));
}

TEST_F(PresenterTest, APressWithinADoubleClickOfThePressThatOpenedAScreenGoesNowhere) {
    show(screens::Form1);
    said();
    ASSERT_TRUE(presenter_.admitPress(game().screen(screens::Form1), 1000, 500));
    click(screens::Form1, "Command1");
    said();
    const Screen& sponsor = game().screen(screens::Form2);
    EXPECT_FALSE(presenter_.admitPress(sponsor, 1300, 500)) << "the second half of a double click";
    ASSERT_TRUE(presenter_.admitPress(sponsor, 1500, 500));
    click(screens::Form2, "Command1");
    said();
    EXPECT_FALSE(presenter_.admitPress(game().screen(screens::Form3), 1600, 500));

    // A screen brought up by the keyboard guards nothing.
    click(screens::Form3, "Command1");
    said();
    EXPECT_TRUE(presenter_.admitPress(game().screen(screens::Form4), 1601, 500));
}

TEST_F(PresenterTest, ACareerIsUnderWayFromLeavingTheTitleToTheEnd) {
    show(screens::frmSplash);
    EXPECT_FALSE(presenter_.careerUnderWay());
    click(screens::frmSplash, "Command1");
    EXPECT_TRUE(presenter_.careerUnderWay());
    game().close(screens::Form1.view());
    EXPECT_FALSE(presenter_.careerUnderWay());
}

}  // namespace
}  // namespace grindstar
