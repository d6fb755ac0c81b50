#include <string>
#include <vector>

#include "core/career.h"
#include "screens/compete/compete_screens.h"
#include "screens/look.h"
#include "screens/rules.h"

namespace grindstar {
namespace {

// The blanks push "you click ok" onto a second line of the wrapping label.
constexpr std::string_view kHint =
    "You MUST choose an Event before                           you click ok";
constexpr std::string_view kTooFewPoints =
    "sorry you need atleast 40 or more hall of fame points to get more events";

constexpr int kColumnWidth = 200;
constexpr int kRow = 28;
constexpr int kFirstRow = 50;

std::string optionName(std::size_t index) {
    return "Option" + std::to_string(index + 1);
}

// Form4: the eight events, the last four opened by hall of fame points.
class EventSelectionScreen final : public Screen {
public:
    explicit EventSelectionScreen(Game& game)
        : Screen(game, screens::Form4, "Grindstar ", {448, 270}) {
        addLabel("Label1",
                 {.caption = "Event", .rect = {24, 14, 400, 24}, .font = look::arial(12, true)});
        // Events 1 to 4 down the left column, 5 to 8 down the right.
        const auto events = ordinaryEvents();
        const std::size_t perColumn = (events.size() + 1) / 2;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const EventDescriptor& event = events[i];
            const int column = static_cast<int>(i / perColumn);
            const int row = static_cast<int>(i % perColumn);
            OptionButton& option = *options_.emplace_back(
                &addOption(optionName(i),
                           {.caption = std::string(event.optionCaption),
                            .rect = {24 + column * kColumnWidth, kFirstRow + row * kRow,
                                     kColumnWidth, look::kOptionHeight}},
                           [this, &event] { Option_Click(event); }));
            option.setEnabled(!event.gated);
        }
        addLabel("Label2",
                 {.caption = std::string(kHint), .rect = {24, 170, 260, 36}, .wrap = true});
        addButton("Command1", {.caption = "ok", .rect = {24, 226, 110, look::kButtonHeight}},
                  [this] { Command1_Click(); });
        addButton("Command2",
                  {.caption = "Check for others", .rect = {150, 226, 150, look::kButtonHeight}},
                  [this] { Command2_Click(); });
    }

private:
    void Option_Click(const EventDescriptor& event) {
        career().eventName = std::string(event.eventName);
    }

    // No check: the hint is the only guard against going on without an event.
    void Command1_Click() { moveTo(screens::form5); }

    // Every count of 40 or more opens all eight alike; below 40 the gated
    // events close again, whatever is selected among them.
    void Command2_Click() {
        const bool enough = career().hallOfFamePoints >= rules::kMoreEventsFrom;
        const auto events = ordinaryEvents();
        for (std::size_t i = 0; i < events.size(); ++i) {
            options_[i]->setEnabled(enough || !events[i].gated);
        }
        if (!enough)
            game().refuse({RefusalKind::tooFewHallOfFamePoints}, std::string(kTooFewPoints));
    }

    std::vector<OptionButton*> options_;  // one for each event, in the table's order
};

}  // namespace

std::unique_ptr<Screen> makeEventSelection(Game& game) {
    return std::make_unique<EventSelectionScreen>(game);
}

}  // namespace grindstar
