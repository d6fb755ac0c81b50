#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

struct CaptionCase {
    const char* screen;
    const char* control;  // empty: the window itself
    const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << c.screen << ' ' << c.control;
}

class ActivityCaptions : public ScreenTest, public testing::WithParamInterface<CaptionCase> {};

std::string captionOf(const Control& control) {
    switch (control.kind()) {
        case Control::Kind::label:
            return static_cast<const Label&>(control).caption();
        case Control::Kind::button:
            return static_cast<const CommandButton&>(control).caption();
        case Control::Kind::option:
            return static_cast<const OptionButton&>(control).caption();
        case Control::Kind::frame:
            return static_cast<const Frame&>(control).caption();
        default:
            return "(no caption)";
    }
}

// Trailing blanks, odd spellings and all.
TEST_P(ActivityCaptions, AreExactlyTheGamesOwn) {
    const CaptionCase& c = GetParam();
    Screen* screen = game().screen(c.screen);
    ASSERT_NE(screen, nullptr) << c.screen;
    if (std::string(c.control).empty()) {
        EXPECT_EQ(screen->caption(), c.caption);
        return;
    }
    const Control* control = screen->find(c.control);
    ASSERT_NE(control, nullptr) << c.screen << ' ' << c.control;
    EXPECT_EQ(captionOf(*control), c.caption) << c.screen << ' ' << c.control;
}

INSTANTIATE_TEST_SUITE_P(Practice, ActivityCaptions,
                         testing::Values(CaptionCase{"practice", "", "Grindstar "},
                                         CaptionCase{"practice", "Label1", "Practice Tricks"},
                                         CaptionCase{"practice", "Option1", "Skating About"},
                                         CaptionCase{"practice", "Option2", "Simple Tricks"},
                                         CaptionCase{"practice", "Option3",
                                                     "Basic - Advanced Tricks"},
                                         CaptionCase{"practice", "Option5", "Skatepark Practice"},
                                         CaptionCase{"practice", "Option6", "Vert Practice "},
                                         CaptionCase{"practice", "Option7", "Street Practice"},
                                         CaptionCase{"practice", "Option8", "Slalom "},
                                         CaptionCase{"practice", "Option4", "Demo Practice"},
                                         CaptionCase{"practice", "Option10", "Rest"},
                                         CaptionCase{"practice", "Command1", "Learn Trick"},
                                         CaptionCase{"practice", "Command2", "Back To options"}));

INSTANTIATE_TEST_SUITE_P(Demo, ActivityCaptions,
                         testing::Values(CaptionCase{"demo", "", "demo"},
                                         CaptionCase{"demo", "Label1", "Demos"},
                                         CaptionCase{"demo", "Frame1", "Demos available"},
                                         CaptionCase{"demo", "Option1", "Newcastle Demo"},
                                         CaptionCase{"demo", "Option2", "London Demo"},
                                         CaptionCase{"demo", "Option3", "Spanish Tour"},
                                         CaptionCase{"demo", "Option4", "Australian Tour"},
                                         CaptionCase{"demo", "Option5", "Canada Tour"},
                                         CaptionCase{"demo", "Option6", "European Tour"},
                                         CaptionCase{"demo", "Option7", "U.S.A. Tour"},
                                         CaptionCase{"demo", "Option8", "World Demo Tour"},
                                         CaptionCase{"demo", "Command1", "do demo"},
                                         CaptionCase{"demo", "Command2", "go back"}));

INSTANTIATE_TEST_SUITE_P(
    Trucks, ActivityCaptions,
    testing::Values(
        CaptionCase{"trucks1", "", "Trucks"}, CaptionCase{"trucks1", "Label1", "Buy Trucks"},
        CaptionCase{"trucks1", "Label2", "buy some wheels"},
        CaptionCase{"trucks1", "Label3", "£10"}, CaptionCase{"trucks1", "Label4", "£20 "},
        CaptionCase{"trucks1", "Label5", "£60"}, CaptionCase{"trucks1", "Label6", "£100"},
        CaptionCase{"trucks1", "Option1", "supreem"}, CaptionCase{"trucks1", "Option2", "Xtra grp"},
        CaptionCase{"trucks1", "Option3", "Option"}, CaptionCase{"trucks1", "Option4", "Gloat"},
        CaptionCase{"trucks1", "Command1", "buy"}, CaptionCase{"trucks1", "Command2", "go back"}));

INSTANTIATE_TEST_SUITE_P(Wheels, ActivityCaptions,
                         testing::Values(CaptionCase{"wheels", "", "Wheels"},
                                         CaptionCase{"wheels", "Label1", "Buy Wheels"},
                                         CaptionCase{"wheels", "Label2", "buy some wheels"},
                                         CaptionCase{"wheels", "Frame1", "Wheels in stock"},
                                         CaptionCase{"wheels", "Label3", "£10 Wheels"},
                                         CaptionCase{"wheels", "Label4", "£20 Wheels"},
                                         CaptionCase{"wheels", "Label5", "£60"},
                                         CaptionCase{"wheels", "Label6", "£100"},
                                         CaptionCase{"wheels", "Option1", "supreem"},
                                         CaptionCase{"wheels", "Option2", "X S-Pro"},
                                         CaptionCase{"wheels", "Option3", "gold sent"},
                                         CaptionCase{"wheels", "Option4", "probe"},
                                         CaptionCase{"wheels", "Command1", "buy"},
                                         CaptionCase{"wheels", "Command2", "go back"}));

// Titles ask for Arial by name; no screen here starts with an option picked.
TEST(ActivityScreens, TitlesAreArialAndNothingStartsSelected) {
    HeadlessSession session;
    for (const char* name : {"practice", "demo", "trucks1", "wheels"}) {
        Screen* screen = session.game().screen(name);
        ASSERT_NE(screen, nullptr) << name;
        const auto* title = dynamic_cast<const Label*>(screen->find("Label1"));
        ASSERT_NE(title, nullptr) << name;
        EXPECT_EQ(title->font().family, "Arial") << name;
        for (const auto& control : screen->controls()) {
            if (control->kind() == Control::Kind::option) {
                EXPECT_FALSE(static_cast<const OptionButton&>(*control).value())
                    << name << ' ' << control->name();
            }
        }
    }
}

}  // namespace
}  // namespace grindstar
