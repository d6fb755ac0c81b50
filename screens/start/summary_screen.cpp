#include "core/career.h"
#include "screens/compete/events.h"
#include "screens/look.h"
#include "screens/start/start_screens.h"

namespace grindstar {
namespace {

// Form6: what the player chose, shown before every ordinary competition.
class SummaryScreen final : public Screen {
public:
    explicit SummaryScreen(Game& game)
        : Screen(game, screens::Form6, "Grindstar by the Grindstar team", {400, 222}) {
        addLabel("Label1", {.caption = "You Have Selected :",
                            .rect = {24, 16, 352, 22},
                            .font = look::arial(12, true)});
        addLabel("Label2", {.caption = "Skater :", .rect = {24, 52, 80, look::kLabelHeight}});
        skater_ = &addLabel("L1", {.rect = {110, 52, 266, look::kLabelHeight}});
        addLabel("Label3", {.caption = "Sponsor :", .rect = {24, 82, 80, look::kLabelHeight}});
        sponsor_ = &addLabel("L2", {.rect = {110, 82, 266, look::kLabelHeight}});
        addLabel("Label4", {.caption = "Setup :", .rect = {24, 112, 80, look::kLabelHeight}});
        setup_ = &addLabel("L3", {.rect = {110, 112, 266, look::kLabelHeight}});
        addButton("Command1", {.caption = "click to Go skate", .rect = {100, 170, 200, 36}},
                  [this] { Command1_Click(); });
    }

private:
    // The three names do not change after the setup screen, so setting them
    // once, on the first show, keeps them right for every later visit.
    void Form_Load() override {
        skater_->setCaption(career().skaterName);
        sponsor_->setCaption(career().sponsorName);
        setup_->setCaption(career().setupName);
    }

    // Opens the competition screen whose event name matches exactly; an
    // event name that matches none opens nothing and the summary stays.
    void Command1_Click() {
        const EventDescriptor* event = eventNamed(career().eventName);
        if (event == nullptr) return;
        moveTo(event->screen);
    }

    Label* skater_ = nullptr;
    Label* sponsor_ = nullptr;
    Label* setup_ = nullptr;
};

}  // namespace

std::unique_ptr<Screen> makeSummaryScreen(Game& game) {
    return std::make_unique<SummaryScreen>(game);
}

}  // namespace grindstar
