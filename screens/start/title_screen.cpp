/*
 * Builds the title screen the program opens on. The window caption is empty, and the screen shows
 * a large title, a centred subtitle, a line and a "Play" button. Play moves to the name screen,
 * Form1.
 */
#include "screens/look.h"
#include "screens/start/start_screens.h"

namespace grindstar {
namespace {

// frmSplash: the title screen the program opens on.
class TitleScreen final : public Screen {
public:
    explicit TitleScreen(Game& game) : Screen(game, screens::frmSplash, "", {420, 220}) {
        addLabel("Label1",
                 {.caption = "   Grindstar", .rect = {20, 24, 380, 64}, .font = look::arial(36)});
        addLabel("Label2", {.caption = "a skateboarding career by the Grindstar team",
                            .rect = {20, 100, 380, 20},
                            .align = Align::center});
        addLine("Line1", {20, 134, 380, 0});
        addButton("Command1", {.caption = "Play", .rect = {150, 160, 120, 36}},
                  [this] { Command1_Click(); });
    }

private:
    // Opening Form1 for the first time runs its Form_Load, which sets the skill point budget to
    // 16.
    void Command1_Click() { moveTo(screens::Form1); }
};

}  // namespace

std::unique_ptr<Screen> makeTitleScreen(Game& game) {
    return std::make_unique<TitleScreen>(game);
}

}  // namespace grindstar
