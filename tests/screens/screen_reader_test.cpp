#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "core/accessible.h"
#include "core/control_visit.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

// What a blind player hears of a control whose caption alone would not say
// enough: a trick with its cost, an item with its price, a score by what it is.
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
                                         NameCase{screens::wheels, "Option4", "probe, £100"},
                                         NameCase{screens::Form7, "run1", "run 1 score"},
                                         NameCase{screens::Form7, "run3", "run 3 score"},
                                         NameCase{screens::Form7, "scorelbl", "total"},
                                         NameCase{screens::xgame, "Label11", "placing"},
                                         NameCase{screens::bcred, "Label3", "final score"},
                                         NameCase{screens::bcred, "code", "Grindstar rank"}));

// A click on the label beside a captionless option clicks that option.
TEST_F(ScreenTest, TrickLabelsNameTheirOptions) {
    const Screen& tricks = game().screen(screens::form5);
    for (int row = 1; row <= 7; ++row) {
        const std::string number = std::to_string(row);
        EXPECT_EQ(namedBy(tricks.control<Label>("trick" + number)), tricks.find("Option" + number))
            << row;
    }
}

// Only results a player must hear as they happen are announced: the runs,
// the total and the placing, the X-Games podium line, the office's two
// lines, the budget line and the final score and rank.
TEST_F(ScreenTest, OnlyResultsAreAnnounced) {
    std::set<std::pair<std::string, std::string>> announced;
    for (ScreenName name : screens::all) {
        for (const auto& each : game().screen(name).controls()) {
            const auto* label = controlAs<Label>(std::as_const(*each));
            if (label != nullptr && label->announced()) {
                announced.emplace(std::string(name.view()), label->name());
            }
        }
    }
    std::set<std::pair<std::string, std::string>> expected{
        {"Form11", "Label1"}, {"Form11", "Label2"}, {"form5", "Lbl"}, {"Form16", "Lbl"},
        {"xgame", "Label12"}, {"bcred", "Label3"},  {"bcred", "code"}};
    for (const char* competition :
         {"Form7", "Form8", "Form9", "Form10", "Form12", "Form13", "Form14", "Form15", "xgame"}) {
        for (const char* label : {"run1", "run2", "run3", "scorelbl", "Label11"}) {
            expected.emplace(competition, label);
        }
    }
    EXPECT_EQ(announced, expected);
}

}  // namespace
}  // namespace grindstar
