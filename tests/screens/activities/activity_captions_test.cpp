/*
 * Checks that the practice, demo, trucks1 and wheels screens carry exactly the captions listed in
 * four tables, with trailing blanks and misspellings kept as they are. Each CaptionCase names a
 * screen, a control and the expected text. The parameterized test reads the screen from the
 * ScreenTest fixture's game and compares either the screen's own caption, for an empty control
 * name, or the control's caption read as a CaptionedControl. A second test opens a fresh headless
 * session to check the Arial title and that no option button starts selected on those same four
 * screens.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "core/control_visit.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

// One expected caption, pairing a screen and control with the exact text the game must show.
struct CaptionCase {
    ScreenName screen;
    const char* control;  // empty: the window itself
    const char* caption;
};

// Lets gtest name each parameter by screen and control. A window row prints only the screen and a
// space.
void PrintTo(const CaptionCase& c, std::ostream* out) {
    *out << c.screen << ' ' << c.control;
}

// The fixture provides the game, and the parameter supplies one CaptionCase per test.
class ActivityCaptions : public ScreenTest, public testing::WithParamInterface<CaptionCase> {};

// Trailing blanks, odd spellings and all.
TEST_P(ActivityCaptions, AreExactlyTheGamesOwn) {
    const CaptionCase& c = GetParam();
    const Screen& screen = game().screen(c.screen);
    // The name is turned into a string so that its text is checked. An empty name selects the
    // screen's own caption.
    if (std::string(c.control).empty()) {
        EXPECT_EQ(screen.caption(), c.caption);
        return;
    }
    // Labels, options, commands and frames are all read through CaptionedControl. The screen and
    // control are streamed so that a failure shows which row broke.
    EXPECT_EQ(screen.control<CaptionedControl>(c.control).caption(), c.caption)
        << c.screen << ' ' << c.control;
}

// Options are listed in the order the screen shows them, so Option4 comes after Option8, and there
// is no Option9. "Grindstar ", "Vert Practice " and "Slalom " must keep their trailing blank.
INSTANTIATE_TEST_SUITE_P(
    Practice, ActivityCaptions,
    testing::Values(CaptionCase{screens::practice, "", "Grindstar "},
                    CaptionCase{screens::practice, "Label1", "Practice Tricks"},
                    CaptionCase{screens::practice, "Option1", "Skating About"},
                    CaptionCase{screens::practice, "Option2", "Simple Tricks"},
                    CaptionCase{screens::practice, "Option3", "Basic - Advanced Tricks"},
                    CaptionCase{screens::practice, "Option5", "Skatepark Practice"},
                    CaptionCase{screens::practice, "Option6", "Vert Practice "},
                    CaptionCase{screens::practice, "Option7", "Street Practice"},
                    CaptionCase{screens::practice, "Option8", "Slalom "},
                    CaptionCase{screens::practice, "Option4", "Demo Practice"},
                    CaptionCase{screens::practice, "Option10", "Rest"},
                    CaptionCase{screens::practice, "Command1", "Learn Trick"},
                    CaptionCase{screens::practice, "Command2", "Back To options"}));

// The demo screen's frame caption is checked alongside the options; Option1 is Newcastle.
INSTANTIATE_TEST_SUITE_P(Demo, ActivityCaptions,
                         testing::Values(CaptionCase{screens::demo, "", "demo"},
                                         CaptionCase{screens::demo, "Label1", "Demos"},
                                         CaptionCase{screens::demo, "Frame1", "Demos available"},
                                         CaptionCase{screens::demo, "Option1", "Newcastle Demo"},
                                         CaptionCase{screens::demo, "Option2", "London Demo"},
                                         CaptionCase{screens::demo, "Option3", "Spanish Tour"},
                                         CaptionCase{screens::demo, "Option4", "Australian Tour"},
                                         CaptionCase{screens::demo, "Option5", "Canada Tour"},
                                         CaptionCase{screens::demo, "Option6", "European Tour"},
                                         CaptionCase{screens::demo, "Option7", "U.S.A. Tour"},
                                         CaptionCase{screens::demo, "Option8", "World Demo Tour"},
                                         CaptionCase{screens::demo, "Command1", "do demo"},
                                         CaptionCase{screens::demo, "Command2", "go back"}));

// Label2 reads "buy some wheels" on the trucks screen too, and "£20 " keeps its trailing blank.
INSTANTIATE_TEST_SUITE_P(Trucks, ActivityCaptions,
                         testing::Values(CaptionCase{screens::trucks1, "", "Trucks"},
                                         CaptionCase{screens::trucks1, "Label1", "Buy Trucks"},
                                         CaptionCase{screens::trucks1, "Label2", "buy some wheels"},
                                         CaptionCase{screens::trucks1, "Label3", "£10"},
                                         CaptionCase{screens::trucks1, "Label4", "£20 "},
                                         CaptionCase{screens::trucks1, "Label5", "£60"},
                                         CaptionCase{screens::trucks1, "Label6", "£100"},
                                         CaptionCase{screens::trucks1, "Option1", "supreem"},
                                         CaptionCase{screens::trucks1, "Option2", "Xtra grp"},
                                         CaptionCase{screens::trucks1, "Option3", "Option"},
                                         CaptionCase{screens::trucks1, "Option4", "Gloat"},
                                         CaptionCase{screens::trucks1, "Command1", "buy"},
                                         CaptionCase{screens::trucks1, "Command2", "go back"}));

// Unlike trucks1, the wheels screen has a captioned frame, and its first two prices carry the word
// "Wheels".
INSTANTIATE_TEST_SUITE_P(Wheels, ActivityCaptions,
                         testing::Values(CaptionCase{screens::wheels, "", "Wheels"},
                                         CaptionCase{screens::wheels, "Label1", "Buy Wheels"},
                                         CaptionCase{screens::wheels, "Label2", "buy some wheels"},
                                         CaptionCase{screens::wheels, "Frame1", "Wheels in stock"},
                                         CaptionCase{screens::wheels, "Label3", "£10 Wheels"},
                                         CaptionCase{screens::wheels, "Label4", "£20 Wheels"},
                                         CaptionCase{screens::wheels, "Label5", "£60"},
                                         CaptionCase{screens::wheels, "Label6", "£100"},
                                         CaptionCase{screens::wheels, "Option1", "supreem"},
                                         CaptionCase{screens::wheels, "Option2", "X S-Pro"},
                                         CaptionCase{screens::wheels, "Option3", "gold sent"},
                                         CaptionCase{screens::wheels, "Option4", "probe"},
                                         CaptionCase{screens::wheels, "Command1", "buy"},
                                         CaptionCase{screens::wheels, "Command2", "go back"}));

// Titles ask for Arial by name; no screen here starts with an option picked.
TEST(ActivityScreens, TitlesAreArialAndNothingStartsSelected) {
    // A fresh session shows each screen in its starting state, untouched by any other test.
    HeadlessSession session;
    for (ScreenName name : {screens::practice, screens::demo, screens::trucks1, screens::wheels}) {
        const Screen& screen = session.game().screen(name);
        // Only Label1, the title, is checked for its font.
        EXPECT_EQ(screen.control<Label>("Label1").font().family, "Arial") << name;
        for (const auto& control : screen.controls()) {
            // controlAs yields nothing for controls that are not option buttons, so only options
            // are checked.
            if (const auto* option = controlAs<OptionButton>(std::as_const(*control))) {
                EXPECT_FALSE(option->value()) << name << ' ' << control->name();
            }
        }
    }
}

}  // namespace
}  // namespace grindstar
