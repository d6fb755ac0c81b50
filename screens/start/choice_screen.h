#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/screen_names.h"

namespace grindstar {

// One row of the sponsor or setup screen: an option button without a caption
// beside its label, and the text a click stores in the career.
struct Choice {
    std::string_view label;
    std::string_view stored;
};

struct ChoiceScreenDesign {
    ScreenName name;
    std::string_view caption;
    std::string_view heading;
    std::string_view hint;
    std::array<Choice, 4> choices;
    std::string Career::*field;
    ScreenName next;
};

// The sponsor and setup screens: four choices in one group, a hint that
// asks for a choice (but does not insist), and "ok".
class ChoiceScreen final : public Screen {
public:
    ChoiceScreen(Game& game, const ChoiceScreenDesign& design);

private:
    void Option_Click(const Choice& choice);
    void Command1_Click();

    const ChoiceScreenDesign& design_;
};

}  // namespace grindstar
