#include "core/career.h"
#include "screens/look.h"
#include "screens/start/start_screens.h"

namespace grindstar {
namespace {

// Form1: the skater's name. The one name "zorp" starts a rich career.
class NameScreen final : public Screen {
public:
    explicit NameScreen(Game& game) : Screen(game, screens::Form1, "Grindstar", {360, 180}) {
        // "ok" comes first in the tab order and holds the focus when shown.
        addButton("Command1", {.caption = "ok", .rect = {130, 132, 100, 28}},
                  [this] { Command1_Click(); });
        name_ = &addTextBox("Text1", {.rect = {24, 44, 312, 24}});
        addLabel("Label1",
                 {.caption = "Skater Name", .rect = {24, 20, 312, 18}, .labelFor = "Text1"});
        addLabel("Label2", {.caption = "You MUST enter a skater name", .rect = {24, 80, 312, 18}});
        addLine("Line1", {24, 114, 312, 0});
    }

private:
    void Form_Load() override { career().skillPoints = 16; }

    void Command1_Click() {
        const std::string& name = name_->text();
        if (name == "zorp") {
            career().cash = 10000;
            career().stylePoints = 10000;
        }
        career().skaterName = name;
        moveTo(screens::Form2);
    }

    TextBox* name_ = nullptr;
};

}  // namespace

std::unique_ptr<Screen> makeNameScreen(Game& game) {
    return std::make_unique<NameScreen>(game);
}

}  // namespace grindstar
