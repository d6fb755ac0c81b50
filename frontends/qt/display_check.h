#pragma once

#include <optional>
#include <string>

namespace grindstar {

// Where Qt would look for a display: the platform asked for in
// QT_QPA_PLATFORM (empty for the default) and the two display variables.
struct DisplaySettings {
    std::string platform;
    std::string display;
    std::string waylandDisplay;
};

// Reads the settings from the environment.
DisplaySettings displaySettings();

// One plain sentence saying why no window can open, or nothing when a
// display is there (or the platform needs none, such as offscreen).
std::optional<std::string> missingDisplay(const DisplaySettings& settings);

}  // namespace grindstar
