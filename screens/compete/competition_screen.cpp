#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/career.h"
#include "core/career_change.h"
#include "core/convert.h"
#include "core/errors.h"
#include "core/random_source.h"
#include "screens/compete/compete_screens.h"
#include "screens/look.h"
#include "screens/rules.h"

namespace grindstar {
namespace {

// The nine rivals, R1 to R9, in the order every results table starts from.
constexpr std::array<std::string_view, 9> kRivals{"Rob Kessling",  "Gary Wendle", "Owen Marsh",
                                                  "Leo Brackett",  "Sam Tiverly", "Neil Dorsey",
                                                  "Ray Pettigrew", "Kyle Vantor", "Danny Hale"};

using rules::Arrangement;
using rules::kPlaces;

// One place of the results table: its caption (with its own uneven blanks)
// and the label that holds the name.
struct Place {
    std::string_view captionLabel;
    std::string_view caption;
    std::string_view nameLabel;
};
constexpr std::array<Place, kPlaces> kTable{{
    {"a", "1st    :", "p1"},
    {"Label1", "2nd   :", "p2"},
    {"Label2", "3rd    :", "p3"},
    {"Label3", "4th    :", "p4"},
    {"Label4", "5th    :", "p5"},
    {"Label9", "6th    :", "p6"},
    {"Label8", "7th    :", "p7"},
    {"Label7", "8th    :", "p8"},
    {"Label6", "9th    :", "p9"},
    {"Label5", "10th  :", "p10"},
}};

// Run N: its button, the label that shows it and its field in the event's
// record. Each run hands on to the button after its own.
struct Run {
    std::string_view button;
    std::string_view label;
    Integer RunScores::*field;
};
constexpr std::array<Run, 3> kRuns{{
    {"Command1", "run1", &RunScores::run1},
    {"Command2", "run2", &RunScores::run2},
    {"Command3", "run3", &RunScores::run3},
}};

// A prize's three parts, paid in this order, each on its own: they cost the
// player nothing, so a part that would overflow is refused and the others are
// still paid.
struct PrizePart {
    int rules::Prize::*amount;
    Integer Career::*field;
    Field name;
};
constexpr std::array<PrizePart, 3> kPrizeParts{{
    {&rules::Prize::cash, &Career::cash, Field::cash},
    {&rules::Prize::hallOfFamePoints, &Career::hallOfFamePoints, Field::hallOfFamePoints},
    {&rules::Prize::skillPoints, &Career::skillPointsLeft, Field::skillPoints},
}};

// A run shows at most this; the record keeps the raw score.
constexpr Integer kShownCap = 10;

// Where a single run of score s places the skater, or nothing for a
// negative score, which leaves the table as it was.
std::optional<int> provisionalPlace(Integer score) {
    if (score < 0) return std::nullopt;
    if (score <= 1) return kPlaces;
    if (score >= kShownCap) return 1;
    return kPlaces + 1 - score;
}

// The roster from 1st downwards with the skater at the given place.
Arrangement skaterAt(int place) {
    Arrangement table{};
    int rival = 1;
    for (int i = 0; i < kPlaces; ++i) table[i] = (i + 1 == place) ? 0 : rival++;
    return table;
}

// Form7 .. Form15 and xgame: three runs, a final placing and the prizes.
class CompetitionScreen final : public Screen {
public:
    CompetitionScreen(Game& game, const EventDescriptor& event)
        : Screen(game, event.screen, "Grindstar ", {560, 440}), event_(event) {
        label11_ = &addLabel("Label11", {.caption = std::string(event_.label),
                                         .rect = {16, 4, 528, 54},
                                         .font = look::lucidaConsole(33)});
        addLabel("Label12", {.caption = subtitle(event_), .rect = {16, 60, 528, 18}});
        addLine("Line1", {16, 84, 528, 0});

        // The results table down the left.
        addLabel("Label10",
                 {.caption = "Results", .rect = {16, 90, 120, 20}, .font = look::arial(11, true)});
        addLine("Line2", {16, 112, 320, 0});
        for (int i = 0; i < kPlaces; ++i) {
            const Place& place = kTable[i];
            const int y = 120 + i * 24;
            addLabel(std::string(place.captionLabel),
                     {.caption = std::string(place.caption), .rect = {16, y, 56, 18}});
            names_[i] = &addLabel(std::string(place.nameLabel), {.rect = {76, y, 260, 18}});
        }
        addLine("Line3", {352, 90, 0, 270});

        // The runs and the total down the right, each result under its button.
        for (int i = 0; i < 3; ++i) {
            const Run& run = kRuns[i];
            const int y = 92 + i * 66;
            buttons_[i] =
                &addButton(std::string(run.button),
                           {.caption = "run " + std::to_string(i + 1), .rect = {376, y, 168, 28}},
                           [this, i] { runClick(static_cast<std::size_t>(i)); });
            runLabels_[i] = &addLabel(std::string(run.label), {.rect = {376, y + 32, 168, 20},
                                                               .font = look::arial(11, true)});
        }
        buttons_[3] =
            &addButton("Command4", {.caption = "Final Score", .rect = {376, 290, 168, 28}},
                       [this] { Command4_Click(); });
        total_ =
            &addLabel("scorelbl", {.rect = {376, 322, 168, 20}, .font = look::arial(11, true)});

        addLine("Line4", {16, 372, 528, 0});
        buttons_[4] = &addButton("Command5", {.caption = "Continue", .rect = {16, 384, 528, 36}},
                                 [this] { Command5_Click(); });
        // The event names the label its podium messages go to; a name the
        // screen lacks stops it being built.
        podium_ = &control<Label>(event_.podiumMessageLabel);
    }

private:
    RunScores& scores() const { return career().*event_.scores; }

    void Form_Load() override {
        writeTable(skaterAt(kPlaces));
        enableOnly(*buttons_[0]);
    }

    // One draw per run; the product is formed from the single-precision
    // trick score and draw, then rounded half to even.
    void runClick(std::size_t index) {
        const Run& run = kRuns[index];
        const float draw = game().random().next();
        const double product = static_cast<double>(static_cast<float>(career().trickScore)) *
                               static_cast<double>(draw);
        const Integer score = realToNumber(product);
        scores().*run.field = score;
        Label& shown = *runLabels_[index];
        shown.setCaption(numberToText(score));
        enableOnly(*buttons_[index + 1]);
        const std::optional<int> place = provisionalPlace(score);
        if (!place) return;
        writeTable(skaterAt(*place));
        if (score >= kShownCap) shown.setCaption(numberToText(kShownCap));
    }

    // Records the runs as shown and their total, places the skater by band
    // and pays the prize, part by part.
    void Command4_Click() {
        std::array<Integer, 3> shown{};
        int total = 0;
        for (std::size_t i = 0; i < kRuns.size(); ++i) {
            shown[i] = textToNumber(runLabels_[i]->caption());
            total += shown[i];
        }
        if (!fitsInteger(total)) throw OverflowError();
        career().finalRun1 = shown[0];
        career().finalRun2 = shown[1];
        career().finalRun3 = shown[2];
        scores().total = static_cast<Integer>(total);

        total_->setCaption(numberToText(total));
        enableOnly(*buttons_[4]);

        const std::optional<std::size_t> band = rules::bandFor(total);
        if (!band) return;
        const rules::Band& placing = rules::kBands[*band];
        writeTable(placing.table);
        (placing.podium ? podium_ : label11_)->setCaption(std::string(placing.message));
        pay((*event_.prizes)[*band]);
    }

    void pay(const rules::Prize& prize) {
        for (const PrizePart& part : kPrizeParts) {
            CareerChange change;
            change.add(career().*part.field, prize.*part.amount, part.name);
            if (const std::optional<Overflow> overflow = change.commit()) {
                game().refuse({RefusalKind::prizePartUnpaid, part.name},
                              overflow->refusal("That part of the prize was not paid."));
            }
        }
    }

    // Leaves for the next screen and readies this one for the next visit.
    // Label12 keeps whatever it shows.
    void Command5_Click() {
        moveTo(event_.next);
        writeTable(skaterAt(kPlaces));
        enableOnly(*buttons_[0]);
        for (Label* run : runLabels_) run->setCaption("");
        total_->setCaption("");
        label11_->setCaption(std::string(event_.label));
    }

    void writeTable(const Arrangement& table) {
        for (int i = 0; i < kPlaces; ++i) {
            const int who = table[i];
            names_[i]->setCaption(who == 0 ? career().skaterName : std::string(kRivals[who - 1]));
        }
    }

    // Only one of the five buttons is ever enabled.
    void enableOnly(const CommandButton& button) {
        for (CommandButton* each : buttons_) each->setEnabled(each == &button);
    }

    const EventDescriptor& event_;
    Label* label11_ = nullptr;  // the event's name, and where an unlucky placing goes
    Label* podium_ = nullptr;   // where the event puts "3rd place" .. "1st place"
    std::array<Label*, kPlaces> names_{};
    std::array<CommandButton*, 5> buttons_{};  // run 1 to 3, "Final Score", "Continue"
    std::array<Label*, kRuns.size()> runLabels_{};
    Label* total_ = nullptr;
};

}  // namespace

std::unique_ptr<Screen> makeCompetition(Game& game, const EventDescriptor& event) {
    return std::make_unique<CompetitionScreen>(game, event);
}

}  // namespace grindstar
