#pragma once

#include <memory>

#include "core/game.h"

namespace grindstar {

std::unique_ptr<Screen> makeFinalScoreScreen(Game& game);  // bcred
std::unique_ptr<Screen> makeCreditsScreen(Game& game);     // cred

}  // namespace grindstar
