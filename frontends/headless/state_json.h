#pragma once

#include <nlohmann/json.hpp>

#include "core/career.h"
#include "core/game.h"

namespace grindstar {

// Every career field under its own name.
nlohmann::json careerJson(const Career& career);

// {"visible": [...], "screens": {...}, "career": {...}}, listing every loaded
// screen with its caption and controls (lines left out).
nlohmann::json stateJson(const Game& game);

}  // namespace grindstar
