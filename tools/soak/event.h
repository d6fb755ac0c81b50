#pragma once

#include <string>

namespace grindstar::soak {

// One input the player can give, written as a replay script line so that a
// failure can be played again with grindstar-replay.
struct Event {
    enum class Kind { click, type, wait, close };
    Kind kind = Kind::click;
    std::string screen = {};
    std::string control = {};
    std::string text = {};
    int milliseconds = 0;

    std::string scriptLine() const;
};

}  // namespace grindstar::soak
