#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/control_visit.h"
#include "tests/screens/game_test.h"

namespace grindstar {
namespace {

// Titles ask for Arial by name; no screen here starts with an option picked.
TEST(ActivityScreens, TitlesAreArialAndNothingStartsSelected) {
    HeadlessSession session;
    for (ScreenName name : {screens::practice, screens::demo, screens::trucks1, screens::wheels}) {
        const Screen& screen = session.game().screen(name);
        EXPECT_EQ(screen.control<Label>("Label1").font().family, "Arial") << name;
        for (const auto& control : screen.controls()) {
            if (const auto* option = controlAs<OptionButton>(std::as_const(*control))) {
                EXPECT_FALSE(option->value()) << name << ' ' << control->name();
            }
        }
    }
}

}  // namespace
}  // namespace grindstar
