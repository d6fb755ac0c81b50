/*
 * Builds a session from the screen catalog and attaches its front end to the game.
 */
#include "app/windowed_game.h"

#include "screens/catalog.h"

namespace grindstar {

WindowedGame::WindowedGame()
    : catalog_(gameScreens()), game_(career_, frontEnd_, catalog_, random_) {
    frontEnd_.attach(game_);
}

}  // namespace grindstar
