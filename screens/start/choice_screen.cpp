/*
 * Builds a sponsor or setup screen from a design. Each option click stores its choice's text in
 * the career string that the design names. "ok" then moves to the design's next screen. Controls
 * are added in the order the tab order needs, and no check is made that a choice was clicked.
 */
#include "screens/start/choice_screen.h"

#include "core/career.h"
#include "screens/look.h"

namespace grindstar {

ChoiceScreen::ChoiceScreen(Game& game, const ChoiceScreenDesign& design)
    : Screen(game, design.name, std::string(design.caption), {300, 260}), design_(design) {
    // Tab order: "ok" first, holding the focus, then the options upwards.
    addButton("Command1", {.caption = "ok", .rect = {100, 216, 100, 28}},
              [this] { Command1_Click(); });
    // Rows are added from 3 down to 0 so the tab order after "ok" runs upwards, while the names
    // still follow the rows (row 0 is Option1).
    for (int row = 3; row >= 0; --row) {
        const Choice& choice = design_.choices[row];
        // The handler captures the choice by reference into design_, so the design must outlive
        // the screen.
        addOption("Option" + std::to_string(row + 1),
                  {.rect = {24, 48 + row * 28, 20, look::kOptionHeight}},
                  [this, &choice] { Option_Click(choice); });
    }
    addLabel("Label1", {.caption = std::string(design_.heading),
                        .rect = {24, 16, 252, 22},
                        .font = look::arial(12, true)});
    for (int row = 0; row < 4; ++row) {
        addLabel("Label" + std::to_string(row + 2),
                 {.caption = std::string(design_.choices[row].label),
                  .rect = {50, 51 + row * 28, 200, look::kLabelHeight},
                  .labelFor = "Option" + std::to_string(row + 1)});
    }
    addLabel("Label6",
             {.caption = std::string(design_.hint), .rect = {24, 172, 252, 34}, .wrap = true});
    addLine("Line1", {24, 162, 252, 0});
}

void ChoiceScreen::Option_Click(const Choice& choice) {
    // Writes through the design's pointer to member; a later click simply overwrites an earlier
    // one.
    career().*design_.field = std::string(choice.stored);
}

// Moves on even if no option was clicked, leaving the career field as it was.
void ChoiceScreen::Command1_Click() {
    moveTo(design_.next);
}

}  // namespace grindstar
