#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/accessible.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

// What a blind player hears of a control whose caption alone would not say
// enough: a trick with its cost, an item with its price.
struct NameCase {
    ScreenName screen;
    const char* control;
    const char* heard;
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.screen << ' ' << c.control;
}

class DeclaredNames : public ScreenTest, public testing::WithParamInterface<NameCase> {};

TEST_P(DeclaredNames, SayWhatTheControlIs) {
    const NameCase& c = GetParam();
    EXPECT_EQ(accessibleNameOf(control<Control>(c.screen, c.control)), c.heard);
}

INSTANTIATE_TEST_SUITE_P(Table, DeclaredNames,
                         testing::Values(NameCase{screens::form5, "Option1", "Ollie, 1 point"},
                                         NameCase{screens::form5, "Option7",
                                                  "Varial Kickflip, 4 points"},
                                         NameCase{screens::form5, "Option8", "no trick"},
                                         NameCase{screens::Form16, "Option4", "900 spin, 5 points"},
                                         NameCase{screens::trucks1, "Option2", "Xtra grp, £20"},
                                         NameCase{screens::wheels, "Option4", "probe, £100"}));

// A click on the label beside a captionless option clicks that option.
TEST_F(ScreenTest, TrickLabelsNameTheirOptions) {
    const Screen& tricks = game().screen(screens::form5);
    for (int row = 1; row <= 7; ++row) {
        const std::string number = std::to_string(row);
        EXPECT_EQ(namedBy(tricks.control<Label>("trick" + number)), tricks.find("Option" + number))
            << row;
    }
}

}  // namespace
}  // namespace grindstar
