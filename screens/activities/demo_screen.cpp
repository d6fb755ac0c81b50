#include <array>
#include <string>
#include <string_view>

#include "core/career.h"
#include "core/career_change.h"
#include "screens/activities/activity_screens.h"
#include "screens/look.h"

namespace grindstar {
namespace {

// One demo: N is paid in cash and TV points and costs N style points.
struct Demo {
    std::string_view option;
    std::string_view caption;
    std::string_view container;
    Rect place;
    int amount;
    std::string_view message;
};

constexpr look::TwoColumns kColumns{
    .left = 32, .right = 222, .width = 172, .firstRow = 74, .rowHeight = 30};

// In the order "do demo" visits them. "Newcastle Demo" sits inside the frame
// and so forms a group of its own: it can be picked beside one of the others.
constexpr std::array<Demo, 8> kDemos{{
    {"Option1", "Newcastle Demo", "Frame1", kColumns.leftRow(0), 10,
     "you have +10 cash ,-10 style and +10 tvs pts"},
    {"Option2", "London Demo", "", kColumns.leftRow(1), 20,
     "you have +20 cash,-20 style and +20 tvs pts"},
    {"Option3", "Spanish Tour", "", kColumns.leftRow(2), 30,
     "you have +30 cash ,-30 style and +30 tvs pts"},
    {"Option4", "Australian Tour", "", kColumns.leftRow(3), 40,
     "you have +40 cash,-40 style and +40 tvs pts"},
    {"Option5", "Canada Tour", "", kColumns.rightRow(0), 50,
     "you have +50 cash,-50 style and +50 tvs pts"},
    {"Option6", "European Tour", "", kColumns.rightRow(1), 60,
     "you have +60 cash,-60 style and +60 tvs pts"},
    {"Option7", "U.S.A. Tour", "", kColumns.rightRow(2), 70,
     "you have +70 cash,-70 style and +70 tvs pts"},
    {"Option8", "World Demo Tour", "", kColumns.rightRow(3), 80,
     "you have +80 cash, -80 style and +80 tvs pts"},
}};

// demo: style points into cash and TV points. The office lets the player in
// only with 50 style points; once inside, demos may take them below zero.
class DemoScreen final : public Screen {
public:
    explicit DemoScreen(Game& game) : Screen(game, screens::demo, "demo", {420, 266}) {
        addLabel("Label1",
                 {.caption = "Demos", .rect = {16, 10, 300, 32}, .font = look::arial(18, true)});
        addFrame("Frame1", {.caption = "Demos available", .rect = {16, 50, 388, 150}});
        for (std::size_t i = 0; i < kDemos.size(); ++i) {
            const Demo& demo = kDemos[i];
            options_[i] =
                &addOption(std::string(demo.option), {.caption = std::string(demo.caption),
                                                      .rect = demo.place,
                                                      .container = std::string(demo.container)});
        }
        addButton("Command1", {.caption = "do demo", .rect = {16, 216, 120, 34}},
                  [this] { Command1_Click(); });
        addButton("Command2", {.caption = "go back", .rect = {284, 216, 120, 34}},
                  [this] { Command2_Click(); });
    }

private:
    // "do demo": one cash check per press, then every selected demo in turn,
    // each clearing its own selection once done. A refused demo stops the
    // press; a demo done before it stays done.
    void Command1_Click() {
        if (career().cash <= 0) {
            game().refuse({RefusalKind::notEnoughCash},
                          "sorry dont have enough cash.  try competing.");
            return;
        }
        for (std::size_t i = 0; i < kDemos.size(); ++i) {
            const Demo& demo = kDemos[i];
            OptionButton& option = *options_[i];
            if (!option.value()) continue;
            CareerChange change;
            change.add(career().cash, demo.amount, Field::cash)
                .add(career().tvPoints, demo.amount, Field::tvPoints)
                .add(career().stylePoints, -demo.amount, Field::stylePoints);
            if (!game().apply(change)) return;
            game().message(std::string(demo.message));
            option.setValue(false);
        }
    }

    void Command2_Click() { moveTo(kOfficeScreen); }

    std::array<OptionButton*, kDemos.size()> options_{};
};

}  // namespace

std::unique_ptr<Screen> makeDemoScreen(Game& game) {
    return std::make_unique<DemoScreen>(game);
}

}  // namespace grindstar
