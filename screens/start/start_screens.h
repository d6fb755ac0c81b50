/*
 * Declares the factories for the start screens; the comment beside each names the screen it is
 * registered under, and each factory builds its screen for the given game.
 */
#pragma once

#include <memory>

#include "core/game.h"

namespace grindstar {

std::unique_ptr<Screen> makeTitleScreen(Game& game);    // frmSplash
std::unique_ptr<Screen> makeNameScreen(Game& game);     // Form1
std::unique_ptr<Screen> makeSponsorScreen(Game& game);  // Form2
std::unique_ptr<Screen> makeSetupScreen(Game& game);    // Form3
std::unique_ptr<Screen> makeSummaryScreen(Game& game);  // Form6

}  // namespace grindstar
