#include <string>
#include <string_view>

#include "core/integer.h"
#include "screens/ending/ending_screens.h"
#include "screens/look.h"

namespace grindstar {
namespace {

// The phrase that follows the game's title through the scrolling caption.
constexpr std::string_view kCreditPhrase = " the Grindstar team ";
constexpr int kScrollInterval = 200;

// cred: the last screen. Its caption scrolls until "exit" ends the program.
class CreditsScreen final : public Screen {
public:
    explicit CreditsScreen(Game& game) : Screen(game, screens::cred, "Grindstar ", {440, 236}) {
        // The caption moves, so a screen reader needs a name that stays put.
        addLabel("Label1", {.caption = "       Credits",
                            .rect = {16, 10, 408, 44},
                            .font = look::arial(26, true)});
        addLabel("Label2", {.caption = "made by the Grindstar team",
                            .rect = {16, 62, 408, 24},
                            .font = look::arial(12)});
        addLine("Line1", {16, 98, 408, 0});
        addLabel("Label3", {.caption = "www.grindstar.example.org",
                            .rect = {16, 112, 196, look::kLabelHeight}});
        addLabel("Label4", {.caption = "team@grindstar.example.org",
                            .rect = {224, 112, 200, look::kLabelHeight}});
        addLabel("Label5", {.caption = "help@grindstar.example.org",
                            .rect = {224, 136, 200, look::kLabelHeight}});
        addLine("Line2", {16, 168, 408, 0});
        addButton("Command1", {.caption = "exit", .rect = {170, 184, 100, 34}},
                  [this] { Command1_Click(); });
        timer_ = &addTimer("TimerCaption", [this] { TimerCaption_Timer(); });
    }

private:
    void Form_Load() override { ScrollCaption(true); }
    void TimerCaption_Timer() { ScrollCaption(false); }

    // Shows the text rotated left by scrollPos - 1 characters (unrotated at
    // 0), then steps scrollPos on by two, back to 0 near the end. While the
    // screen is still loading nothing is shown, but scrollPos moves on.
    void ScrollCaption(bool Init) {
        if (Init) {
            scrollPos = 0;
            timer_->setEnabled(true);
            timer_->setInterval(kScrollInterval);
        }
        const std::string scrollText = std::string(kApplicationTitle) + std::string(kCreditPhrase);
        if (visible()) {
            if (scrollPos == 0) {
                setCaption(scrollText);
            } else {
                const auto split = static_cast<std::size_t>(scrollPos - 1);
                setCaption(scrollText.substr(split) + scrollText.substr(0, split));
            }
        }
        if (scrollPos + 2 >= static_cast<int>(scrollText.size())) {
            scrollPos = 0;
        } else {
            scrollPos = static_cast<Integer>(scrollPos + 2);
        }
        repaint();
    }

    void Command1_Click() { game().end(); }

    Timer* timer_ = nullptr;
    Integer scrollPos = 0;
};

}  // namespace

std::unique_ptr<Screen> makeCreditsScreen(Game& game) {
    return std::make_unique<CreditsScreen>(game);
}

}  // namespace grindstar
