/*
 * Builds the office hub: eight buttons in two columns of four, and two lines around two labels
 * that show cash and hall of fame points only when asked. Compete resets the career's ordinary
 * event records and opens Form4. Practice and the two shops simply move on. Television and Sponsor
 * Demo compare the career against the thresholds in rules.h and either move on or record a refusal
 * with its message. The two label pointers are taken once in the constructor and then filled in or
 * cleared by the click handlers.
 */
#include <string>
#include <string_view>

#include "core/career.h"
#include "core/convert.h"
#include "screens/compete/events.h"
#include "screens/look.h"
#include "screens/office/office_screens.h"
#include "screens/rules.h"

namespace grindstar {
namespace {

using rules::kDemosFrom;
using rules::kTelevisionAbove;

// Refusal texts; each is copied into a std::string when passed to refuse.
constexpr std::string_view kNoTelevision =
    "sorry you do not have enough tv points to do demos. you need to do more demos ";
constexpr std::string_view kNoDemos =
    "sorry you do not have enough style points to do demos. you need a bit more practice ";

// Column x positions, button width and row pitch used by button(); with them row 3 sits at y 134
// and ends at 162, above Line1 at 176.
constexpr int kLeft = 24;
constexpr int kRight = 224;
constexpr int kButtonWidth = 184;
constexpr int kRow = 38;

// Form11: the hub every activity after the first competition starts from.
class OfficeScreen final : public Screen {
public:
    explicit OfficeScreen(Game& game) : Screen(game, screens::Form11, "Office", {432, 264}) {
        addButton("Command2", {.caption = "Compete", .rect = button(kLeft, 0)},
                  [this] { Command2_Click(); });
        addButton("Command8", {.caption = "Practice", .rect = button(kLeft, 1)},
                  [this] { moveTo(screens::practice); });
        addButton("Command9", {.caption = "Sponsor Demo", .rect = button(kLeft, 2)},
                  [this] { Command9_Click(); });
        addButton("Command6", {.caption = "Television", .rect = button(kLeft, 3)},
                  [this] { Command6_Click(); });
        addButton("Command7", {.caption = "Wheel Shop", .rect = button(kRight, 0)},
                  [this] { moveTo(screens::wheels); });
        addButton("Command11", {.caption = "Trucks Shop", .rect = button(kRight, 1)},
                  [this] { moveTo(screens::trucks1); });
        addButton("Command4", {.caption = "Check Grindstar Cash", .rect = button(kRight, 2)},
                  [this] { Command4_Click(); });
        addButton("Command5", {.caption = "Check Hall Of Fame Points", .rect = button(kRight, 3)},
                  [this] { Command5_Click(); });
        addLine("Line1", {kLeft, 176, 384, 0});
        // Kept by pointer so Command4_Click and Command2_Click can set its caption later.
        cash_ = &addLabel("Label1", {.rect = {kLeft, 190, 384, look::kLabelHeight}});
        hallOfFame_ = &addLabel("Label2", {.rect = {kLeft, 216, 384, look::kLabelHeight}});
        addLine("Line2", {kLeft, 246, 384, 0});
    }

private:
    // Places a button in a column by row number, counted from 0: row 2 gives y = 20 + 2 * 38 = 96.
    static Rect button(int x, int row) {
        return {x, 20 + row * kRow, kButtonWidth, look::kButtonHeight};
    }

    // Readies the career for the next competition: every ordinary record
    // zeroed (the X-Games record is kept), and what was left becomes the
    // next budget.
    void Command2_Click() {
        // The move is made first, and the career reset below follows it within the same handler.
        moveTo(screens::Form4);
        Career& c = career();
        // Each ordinary event names its record by pointer to member, so a single loop resets all
        // of them to a default RunScores.
        for (const EventDescriptor& event : ordinaryEvents()) c.*event.scores = RunScores{};
        c.finalRun1 = 0;
        c.finalRun2 = 0;
        c.finalRun3 = 0;
        // The skill points left over from the last competition become the budget for the next one.
        c.skillPoints = c.skillPointsLeft;
        // Both labels are blanked so that stale figures are not shown when the office is next
        // seen.
        cash_->setCaption("");
        hallOfFame_->setCaption("");
    }

    void Command4_Click() {
        // numberToText writes plain decimal with no leading blank, so 46 reads "You  have £ 46 in
        // your bank account ".
        cash_->setCaption("You  have £ " + numberToText(career().cash) + " in your bank account ");
    }

    void Command5_Click() {
        hallOfFame_->setCaption("You  have " + numberToText(career().hallOfFamePoints) +
                                " points ");
    }

    void Command6_Click() {
        // The comparison is strict: exactly 150 TV points is refused and 151 opens the TV screen.
        if (career().tvPoints > kTelevisionAbove) {
            moveTo(screens::tv);
        } else {
            game().refuse({RefusalKind::notEnoughTvPoints}, std::string(kNoTelevision));
        }
    }

    void Command9_Click() {
        // The comparison is inclusive: 50 style points open demos and 49 are refused.
        if (career().stylePoints >= kDemosFrom) {
            moveTo(screens::demo);
        } else {
            game().refuse({RefusalKind::notEnoughStylePoints}, std::string(kNoDemos));
        }
    }

    Label* cash_ = nullptr;
    Label* hallOfFame_ = nullptr;
};

}  // namespace

// Factory that the catalog calls to build the office for a game.
std::unique_ptr<Screen> makeOffice(Game& game) {
    return std::make_unique<OfficeScreen>(game);
}

}  // namespace grindstar
