/*
 * Builds the tv screen: a heading, a large centred "X-Games" banner and one button. Its only way
 * on is "Compete", which leads to the X-Games trick selection; makeTelevision hands a fresh screen
 * to whoever registers it.
 */
#include "screens/compete/compete_screens.h"
#include "screens/look.h"

namespace grindstar {
namespace {

// tv: the road to the X-Games.
class TelevisionScreen final : public Screen {
public:
    explicit TelevisionScreen(Game& game) : Screen(game, screens::tv, "Television", {400, 210}) {
        addLabel("Label1", {.caption = "The X-Games Live On Ruzez Ir T.V.",
                            .rect = {16, 16, 368, 22},
                            .font = look::arial(11, true),
                            .align = Align::center});
        addLabel("Label2", {.caption = "X-Games",
                            .rect = {16, 56, 368, 64},
                            .font = look::arial(36),
                            .align = Align::center});
        addButton("Command1", {.caption = "Compete", .rect = {130, 150, 140, 36}},
                  [this] { Command1_Click(); });
    }

private:
    // Moves straight to Form16 without checking or changing anything in the career.
    void Command1_Click() { moveTo(screens::Form16); }
};

}  // namespace

std::unique_ptr<Screen> makeTelevision(Game& game) {
    return std::make_unique<TelevisionScreen>(game);
}

}  // namespace grindstar
