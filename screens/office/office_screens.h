#pragma once

#include <memory>

#include "core/game.h"

namespace grindstar {

std::unique_ptr<Screen> makeOffice(Game& game);  // Form11

}  // namespace grindstar
