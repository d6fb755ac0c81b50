#pragma once

#include <memory>
#include <string_view>

#include "core/career.h"
#include "core/game.h"

namespace grindstar {

std::unique_ptr<Screen> makeFinalScoreScreen(Game& game);  // bcred
std::unique_ptr<Screen> makeCreditsScreen(Game& game);     // cred

// The career summed into one score, and the rank that score earns.
struct FinalScore {
    long long score;
    std::string_view rank;
};
FinalScore finalScoreOf(const Career& career);

}  // namespace grindstar
