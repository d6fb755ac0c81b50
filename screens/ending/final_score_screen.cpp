#include <array>
#include <string_view>

#include "core/career.h"
#include "core/convert.h"
#include "screens/ending/ending_screens.h"
#include "screens/look.h"

namespace grindstar {
namespace {

// A score below the bound earns the word; the first bound that fits wins.
struct Rank {
    long long below;
    std::string_view word;
};

constexpr std::array<Rank, 7> kRankLadder{{
    {100, "rubbish"},
    {400, "you suck"},
    {800, "not bad"},
    {1400, "getting better"},
    {1600, "medium rank"},
    {1800, "semi-pro"},
    {1900, "nearly pro"},
}};
constexpr std::string_view kTopRank = "grindstar";

std::string_view rankFor(long long score) {
    for (const Rank& rank : kRankLadder) {
        if (score < rank.below) return rank.word;
    }
    return kTopRank;
}

// bcred: the career summed into one score and a rank, after the X-Games.
class FinalScoreScreen final : public Screen {
public:
    explicit FinalScoreScreen(Game& game)
        : Screen(game, screens::bcred, "Congrats - You completed the game", {480, 196}) {
        addLabel("Label1", {.caption = "Well Done !!!!!!!!!!!",
                            .rect = {16, 10, 438, 46},
                            .font = look::arial(26, true)});
        addButton("Command1",
                  {.caption = "Click here to get your final score", .rect = {16, 76, 256, 40}},
                  [this] { Command1_Click(); });
        addButton("Command2", {.caption = "Continue", .rect = {16, 132, 256, 40}},
                  [this] { Command2_Click(); });
        addLabel("Label2", {.rect = {304, 72, 160, look::kLabelHeight}});
        score_ = &addLabel("Label3", {.rect = {304, 96, 160, 22}, .font = look::arial(12, true)});
        addLabel("Label4",
                 {.caption = "Grindstar Rank:", .rect = {304, 128, 150, look::kLabelHeight}});
        rank_ = &addLabel("code", {.rect = {304, 150, 160, 22}, .font = look::arial(12, true)});
        addLine("Line1", {288, 68, 0, 112});
    }

private:
    // Nothing is stored: the score is the career's, read afresh each time.
    void Command1_Click() {
        const FinalScore final = finalScoreOf(career());
        score_->setCaption(numberToText(final.score));
        rank_->setCaption(std::string(final.rank));
    }

    void Command2_Click() { moveTo(screens::cred); }

    Label* score_ = nullptr;
    Label* rank_ = nullptr;
};

}  // namespace

// Five fields of up to 32767 each can sum past what one Integer holds, so
// the score is added up wider and shown as it truly is.
FinalScore finalScoreOf(const Career& c) {
    const long long score = static_cast<long long>(c.stylePoints) + c.tvPoints + c.cash +
                            c.hallOfFamePoints + c.skillPointsLeft;
    return {score, rankFor(score)};
}

std::unique_ptr<Screen> makeFinalScoreScreen(Game& game) {
    return std::make_unique<FinalScoreScreen>(game);
}

}  // namespace grindstar
