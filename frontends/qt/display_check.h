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

// Whether the toolkit would open its windows on the X display alone, with
// no other platform to fall back on: only then does a display that does not
// answer end the program (the toolkit would abort).
bool opensOnlyOnX(const DisplaySettings& settings);

// One plain sentence when the toolkit would open its windows on an X display
// that does not answer (no server there, or one that refuses us), or nothing.
// Connects to the display once, and only when opensOnlyOnX.
std::optional<std::string> silentDisplay(const DisplaySettings& settings);

}  // namespace grindstar
