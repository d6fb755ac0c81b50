#include <array>
#include <string>
#include <string_view>

#include "core/career.h"
#include "core/career_change.h"
#include "core/convert.h"
#include "screens/activities/activity_screens.h"
#include "screens/look.h"

namespace grindstar {
namespace {

// One kind of practice: what it costs, what it gains and how it says thanks.
struct Practice {
    std::string_view option;
    std::string_view caption;
    Rect place;
    int price;
    int styleGain;
    int hallOfFameGain;
    std::string_view thanks;
};

constexpr look::TwoColumns kColumns{
    .left = 32, .right = 236, .width = 176, .firstRow = 66, .rowHeight = 30};

// "Basic - Advanced Tricks" stands two lines high; the row under it moves down.
constexpr Rect kTwoLineRow{kColumns.left, kColumns.firstRow + 2 * kColumns.rowHeight,
                           kColumns.width, 36};
constexpr Rect kBelowTwoLineRow{kColumns.left, kColumns.firstRow + 3 * kColumns.rowHeight + 16,
                                kColumns.width, look::kOptionHeight};

// Three price tiers; "Rest" is an ordinary member of the dearest one. Left
// column top to bottom, then right column top to bottom.
constexpr std::array<Practice, 9> kPractices{{
    {"Option1", "Skating About", kColumns.leftRow(0), 2, 4, 1,
     "thank you. you have spent £2 on practicing "},
    {"Option2", "Simple Tricks", kColumns.leftRow(1), 4, 6, 2,
     "thank you. you have spent £4 on practicing "},
    {"Option3", "Basic - Advanced Tricks", kTwoLineRow, 4, 6, 2,
     "thank you. you have spent £4 on practicing "},
    {"Option5", "Skatepark Practice", kBelowTwoLineRow, 4, 6, 2,
     "thank you. you have spent £4 on practicing "},
    {"Option6", "Vert Practice ", kColumns.rightRow(0), 4, 6, 2,
     "thank you. you have spent £4 on practicing "},
    {"Option7", "Street Practice", kColumns.rightRow(1), 4, 6, 2,
     "thank you. you have spent £4 on practicing "},
    {"Option8", "Slalom ", kColumns.rightRow(2), 10, 10, 4,
     "thank you. you have spent £10 on practicing "},
    {"Option4", "Demo Practice", kColumns.rightRow(3), 10, 10, 4,
     "thank you. you have spent £10 on practicing "},
    {"Option10", "Rest", kColumns.rightRow(4), 10, 10, 4,
     "thank you. you have spent £10 on practicing "},
}};

// practice: cash into style and hall of fame points.
class PracticeScreen final : public Screen {
public:
    explicit PracticeScreen(Game& game)
        : Screen(game, screens::practice, "Grindstar ", {440, 286}) {
        addLabel("Label1", {.caption = "Practice Tricks",
                            .rect = {16, 10, 300, 32},
                            .font = look::arial(18, true)});
        for (std::size_t i = 0; i < kPractices.size(); ++i) {
            const Practice& practice = kPractices[i];
            options_[i] =
                &addOption(std::string(practice.option),
                           {.caption = std::string(practice.caption), .rect = practice.place});
        }
        addButton("Command1", {.caption = "Learn Trick", .rect = {16, 236, 130, 34}},
                  [this] { Command1_Click(); });
        addButton("Command2", {.caption = "Back To options", .rect = {294, 236, 130, 34}},
                  [this] { Command2_Click(); });
        // The title's underline, a box around the options and the column divider.
        addLine("Line1", {16, 46, 408, 0});
        addLine("Line2", {16, 56, 408, 0});
        addLine("Line3", {16, 220, 408, 0});
        addLine("Line4", {16, 56, 0, 164});
        addLine("Line5", {424, 56, 0, 164});
        addLine("Line6", {220, 56, 0, 164});
    }

private:
    const Practice* selected() const {
        for (std::size_t i = 0; i < kPractices.size(); ++i) {
            if (options_[i]->value()) return &kPractices[i];
        }
        return nullptr;
    }

    // "Learn Trick". Only an empty or overdrawn account refuses; the price is
    // never weighed against the cash, so one practice may overdraw it. The
    // selection stays, so another press repeats the same practice.
    void Command1_Click() {
        if (career().cash <= 0) {
            game().refuse({RefusalKind::notEnoughCash},
                          "you have not much money left, try working.");
            return;
        }
        const Practice* practice = selected();
        if (practice == nullptr) return;
        CareerChange change;
        change.add(career().cash, -practice->price, Field::cash)
            .add(career().stylePoints, practice->styleGain, Field::stylePoints)
            .add(career().hallOfFamePoints, practice->hallOfFameGain, Field::hallOfFamePoints);
        if (!game().apply(change)) return;
        game().message(std::string(practice->thanks) + " You now have " +
                       numberToText(career().stylePoints) + " style points. ");
    }

    void Command2_Click() { moveTo(kOfficeScreen); }

    std::array<OptionButton*, kPractices.size()> options_{};
};

}  // namespace

std::unique_ptr<Screen> makePracticeScreen(Game& game) {
    return std::make_unique<PracticeScreen>(game);
}

}  // namespace grindstar
