#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/career.h"
#include "core/career_change.h"
#include "core/convert.h"
#include "screens/compete/compete_screens.h"
#include "screens/look.h"
#include "screens/rules.h"

namespace grindstar {
namespace {

// The skill label is always "before" + a number + "after".
struct SkillWords {
    std::string_view before;
    std::string_view after;
};

struct TrickSelectionDesign {
    ScreenName name;
    std::string_view caption;
    const rules::TrickTable& tricks;
    bool header;                     // skater, sponsor, setup and event beside the tricks
    std::optional<int> fixedBudget;  // a budget of its own, whatever the career held
    TrickFields Career::*cost;
    TrickFields Career::*charged;
    SkillWords opening;
    std::string_view chooseAgainEnding;  // how "choose  again" ends the skill label
    bool acceptedClears;                 // an accepted "ok" readies the screen for next time
    ScreenName next;                     // the screen an accepted "ok" opens
};

constexpr int kPicks = 5;
constexpr SkillWords kPointsLeft{"You Have ", " skill points left."};
constexpr std::string_view kBlankChoice = "Option8";
constexpr std::string_view kTooMany = "You have choosen to many Tricks. Please choose again.";
constexpr std::string_view kTooFew = "You have choosen to few Tricks. Please choose again.";
constexpr std::string_view kOverBudget =
    "Sorry you havent got enough points to choose these tricks.";

constexpr TrickSelectionDesign kTrickSelection{
    .name = screens::form5,
    .caption = "Grindstar by the Grindstar team",
    .tricks = rules::kTricks,
    .header = true,
    .fixedBudget = std::nullopt,
    .cost = &Career::trickCost,
    .charged = &Career::trickCharged,
    .opening = kPointsLeft,
    .chooseAgainEnding = " skill pints left.",
    .acceptedClears = true,
    .next = screens::Form6,
};

constexpr TrickSelectionDesign kXGamesTrickSelection{
    .name = screens::Form16,
    .caption = "The X-Games",
    .tricks = rules::kXGamesTricks,
    .header = false,
    .fixedBudget = rules::kXGamesBudget,
    .cost = &Career::xGamesTrickCost,
    .charged = &Career::xGamesTrickCharged,
    .opening = {"You have ", " points to spend on tricks."},
    .chooseAgainEnding = " skill points left.",
    .acceptedClears = false,
    .next = screens::xgame,
};

// The header's captions and the value labels under them.
struct HeaderRow {
    std::string_view label;
    std::string_view caption;
    std::string_view value;
    std::string Career::*field;
};
constexpr std::array<HeaderRow, 4> kHeader{{
    {"Label4", "Skater :", "Lbl1", &Career::skaterName},
    {"Label5", "Sponsor :", "Lbl2", &Career::sponsorName},
    {"Label6", "Setup :", "Lbl3", &Career::setupName},
    {"Label7", "Event :", "Lbl4", &Career::eventName},
}};

constexpr int kHeaderWidth = 176;
constexpr int kTrickRow = 28;

// form5 and Form16: five of seven tricks, paid for in skill points.
class TrickSelectionScreen final : public Screen {
public:
    TrickSelectionScreen(Game& game, const TrickSelectionDesign& design)
        : Screen(game, design.name, std::string(design.caption),
                 {design.header ? 476 : 340, design.header ? 378 : 404}),
          design_(design) {
        const int width = size().width;
        const int left = design_.header ? 32 + kHeaderWidth : 16;
        skill_ =
            &addLabel("Lbl", {.rect = {16, 12, width - 32, 22}, .font = look::arial(10, true)});
        if (design_.header) addHeader();
        addLabel("Label1", {.caption = "Please Choose 5 Tricks",
                            .rect = {left, 48, 250, 22},
                            .font = look::arial(11, true)});
        addLabel("Label2", {.caption = "cost", .rect = {left + 164, 76, 60, look::kLabelHeight}});
        // The blank choice sits just above the first trick; picking a trick
        // moves the selection back to it.
        blank_ = &addOption(
            std::string(kBlankChoice),
            {.rect = {left + 130, 98, 20, look::kOptionHeight}, .accessibleName = "no trick"});
        blank_->setValue(true);
        for (std::size_t row = 0; row < design_.tricks.size(); ++row) {
            const rules::Trick& trick = design_.tricks[row];
            const int y = 126 + static_cast<int>(row) * kTrickRow;
            const std::string number = std::to_string(row + 1);
            addLabel("trick" + number, {.caption = std::string(trick.caption),
                                        .rect = {left, y + 3, 124, look::kLabelHeight},
                                        .labelFor = std::string(trick.option)});
            tricks_[row] = &addOption(std::string(trick.option),
                                      {.rect = {left + 130, y, 20, look::kOptionHeight},
                                       .accessibleName = std::string(trick.caption) + ", " +
                                                         std::string(trick.costCaption)},
                                      [this, row] { pick(row); });
            // The cost belongs to the row as much as the name does.
            addLabel("cost" + number, {.caption = std::string(trick.costCaption),
                                       .rect = {left + 164, y + 3, 80, look::kLabelHeight},
                                       .labelFor = std::string(trick.option)});
        }
        // Side by side under the tricks, or "choose  again" above "ok" on the
        // narrow screen.
        const Rect again = design_.header ? Rect{left, 330, 110, 32} : Rect{left, 328, 130, 28};
        const Rect ok = design_.header ? Rect{left + 130, 330, 110, 32} : Rect{left, 360, 130, 28};
        addButton("Command1", {.caption = "choose  again", .rect = again},
                  [this] { Command1_Click(); });
        addButton("cmdb", {.caption = "ok", .rect = ok}, [this] { cmdb_Click(); });
    }

private:
    void addHeader() {
        addLabel("Label3", {.caption = "You Have Selected :",
                            .rect = {16, 48, kHeaderWidth, 22},
                            .font = look::arial(10, true)});
        int y = 80;
        for (std::size_t i = 0; i < kHeader.size(); ++i) {
            const HeaderRow& row = kHeader[i];
            addLabel(std::string(row.label),
                     {.caption = std::string(row.caption), .rect = {16, y, kHeaderWidth, 18}});
            // Room for two lines: "English Vert Championships" or a long name.
            headerValues_[i] = &addLabel(std::string(row.value),
                                         {.rect = {16, y + 18, kHeaderWidth, 36}, .wrap = true});
            y += 62;
        }
    }

    void Form_Open() override {
        Career& c = career();
        if (design_.fixedBudget) {
            c.skillPoints = static_cast<Integer>(*design_.fixedBudget);
            c.skillPointsLeft = static_cast<Integer>(*design_.fixedBudget);
        } else {
            c.skillPointsLeft = c.skillPoints;
        }
        showSkill(design_.opening);
        if (design_.header) {
            for (std::size_t i = 0; i < kHeader.size(); ++i) {
                headerValues_[i]->setCaption(c.*kHeader[i].field);
            }
        }
        // The X-Games picks join whatever the last ordinary selection left.
        if (!design_.fixedBudget) c.tricksChosen = 0;
    }

    void pick(std::size_t row) {
        const rules::Trick& trick = design_.tricks[row];
        Career& c = career();
        Integer& charged = (c.*design_.charged)[row];
        // The budget pays the trick's running charge, not its cost: the two
        // agree because every selection starts its charges at 0.
        const int chargedAfter = charged + trick.cost;
        CareerChange change;
        change.add(c.trickScore, trick.score, Field::trickScore)
            .add(c.tricksChosen, 1, Field::tricks)
            .add(charged, trick.cost, Field::skillPoints)
            .add(c.skillPointsLeft, -chargedAfter, Field::skillPoints);
        if (!game().apply(change)) {
            blank_->setValue(true);
            return;
        }
        (c.*design_.cost)[row] = static_cast<Integer>(trick.cost);
        // Each trick once per selection; the budget may go below 0 here, "ok"
        // is where an overspent selection is turned away.
        tricks_[row]->setEnabled(false);
        showSkill(kPointsLeft);
        blank_->setValue(true);
    }

    void Command1_Click() { resetSelection(design_.chooseAgainEnding); }

    void cmdb_Click() {
        const Integer chosen = career().tricksChosen;
        if (chosen > kPicks) {
            game().refuse({RefusalKind::tooManyTricks}, std::string(kTooMany));
            resetSelection(kPointsLeft.after);
        } else if (chosen == kPicks) {
            moveTo(design_.next);
            if (design_.acceptedClears) clearPicks();
        } else {
            game().refuse({RefusalKind::tooFewTricks}, std::string(kTooFew));
            resetSelection(kPointsLeft.after);
        }
        // Checked after the count, whatever it was: an overspent five reach the
        // next screen only until the message is dismissed.
        if (career().skillPointsLeft < 0) {
            game().refuse({RefusalKind::overBudget}, std::string(kOverBudget));
            game().show(design_.name);
            game().hide(design_.next);
            resetSelection(kPointsLeft.after);
        }
    }

    void showSkill(SkillWords words) {
        skill_->setCaption(std::string(words.before) + numberToText(career().skillPointsLeft) +
                           std::string(words.after));
    }

    // Starts the selection afresh: full budget, nothing picked, trick score 0.
    void resetSelection(std::string_view ending) {
        Career& c = career();
        c.skillPointsLeft = c.skillPoints;
        showSkill({kPointsLeft.before, ending});
        c.trickScore = 0;
        clearPicks();
    }

    // Nothing picked, every button back; the trick score and the budget stay.
    void clearPicks() {
        Career& c = career();
        c.tricksChosen = 0;
        for (std::size_t row = 0; row < design_.tricks.size(); ++row) {
            (c.*design_.charged)[row] = 0;
            (c.*design_.cost)[row] = static_cast<Integer>(design_.tricks[row].cost);
            tricks_[row]->setEnabled(true);
        }
        blank_->setEnabled(true);
    }

    const TrickSelectionDesign& design_;
    Label* skill_ = nullptr;
    OptionButton* blank_ = nullptr;
    std::array<OptionButton*, kTricksPerSelection> tricks_{};
    std::array<Label*, kHeader.size()> headerValues_{};  // left empty without the header
};

}  // namespace

std::unique_ptr<Screen> makeTrickSelection(Game& game) {
    return std::make_unique<TrickSelectionScreen>(game, kTrickSelection);
}

std::unique_ptr<Screen> makeXGamesTrickSelection(Game& game) {
    return std::make_unique<TrickSelectionScreen>(game, kXGamesTrickSelection);
}

}  // namespace grindstar
