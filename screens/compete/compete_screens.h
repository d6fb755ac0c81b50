#pragma once

#include <memory>

#include "core/game.h"
#include "screens/compete/events.h"

namespace grindstar {

std::unique_ptr<Screen> makeEventSelection(Game& game);        // Form4
std::unique_ptr<Screen> makeTrickSelection(Game& game);        // form5
std::unique_ptr<Screen> makeXGamesTrickSelection(Game& game);  // Form16
std::unique_ptr<Screen> makeTelevision(Game& game);            // tv
// Form7 .. Form15 and xgame: one screen type, set apart by its event.
std::unique_ptr<Screen> makeCompetition(Game& game, const EventDescriptor& event);

}  // namespace grindstar
