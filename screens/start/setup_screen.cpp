#include "core/career.h"
#include "screens/start/choice_screen.h"
#include "screens/start/start_screens.h"

namespace grindstar {
namespace {

// Form3: setups are stored in lower case though their labels are capitalised.
constexpr ChoiceScreenDesign kSetupScreen{
    .name = screens::Form3,
    .caption = "Grindstar",
    .heading = "Setup",
    .hint = "You MUST choose a Setup before                           you click ok",
    .choices = {{{"Blue", "blue"}, {"Blank", "blank"}, {"Black", "black"}, {"Green", "green"}}},
    .field = &Career::setupName,
    .next = screens::Form4,
};

}  // namespace

std::unique_ptr<Screen> makeSetupScreen(Game& game) {
    return std::make_unique<ChoiceScreen>(game, kSetupScreen);
}

}  // namespace grindstar
