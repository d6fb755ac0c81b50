#pragma once

#include <memory>
#include <string_view>

#include "core/game.h"

namespace grindstar {

// Every activity hands the player back to the office.
inline constexpr ScreenName kOfficeScreen = screens::Form11;

std::unique_ptr<Screen> makePracticeScreen(Game& game);  // practice
std::unique_ptr<Screen> makeDemoScreen(Game& game);      // demo
std::unique_ptr<Screen> makeTruckShop(Game& game);       // trucks1
std::unique_ptr<Screen> makeWheelShop(Game& game);       // wheels

}  // namespace grindstar
