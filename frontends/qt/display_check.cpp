#include "frontends/qt/display_check.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace grindstar {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// "wayland;xcb" names two platforms to try; "xcb:option" carries options.
std::vector<std::string_view> platformNames(std::string_view platform) {
    std::vector<std::string_view> names;
    while (!platform.empty()) {
        const std::size_t end = platform.find(';');
        std::string_view entry = platform.substr(0, end);
        entry = entry.substr(0, entry.find(':'));
        if (!entry.empty()) names.push_back(entry);
        if (end == std::string_view::npos) break;
        platform.remove_prefix(end + 1);
    }
    return names;
}

bool isWayland(std::string_view name) {
    return name.starts_with("wayland");
}

}  // namespace

DisplaySettings displaySettings() {
    return {.platform = environment("QT_QPA_PLATFORM"),
            .display = environment("DISPLAY"),
            .waylandDisplay = environment("WAYLAND_DISPLAY")};
}

std::optional<std::string> missingDisplay(const DisplaySettings& settings) {
    if (!settings.display.empty() || !settings.waylandDisplay.empty()) return std::nullopt;
    const std::vector<std::string_view> names = platformNames(settings.platform);
    bool onlyWayland = !names.empty();
    for (std::string_view name : names) {
        if (name != "xcb" && !isWayland(name)) return std::nullopt;  // offscreen, vnc, ...
        onlyWayland = onlyWayland && isWayland(name);
    }
    return std::string("Grindstar needs a graphical display, and none was found (") +
           (onlyWayland ? "WAYLAND_DISPLAY" : "DISPLAY") + " is not set).";
}

bool opensOnlyOnX(const DisplaySettings& settings) {
    const std::vector<std::string_view> names = platformNames(settings.platform);
    if (names.empty()) return settings.waylandDisplay.empty() && !settings.display.empty();
    return names.size() == 1 && names.front() == "xcb" && !settings.display.empty();
}

std::optional<std::string> silentDisplay(const DisplaySettings& settings) {
    if (!opensOnlyOnX(settings)) return std::nullopt;
    xcb_connection_t* connection = xcb_connect(settings.display.c_str(), nullptr);
    const int error = xcb_connection_has_error(connection);
    // Even a failed connection is an object to let go of.
    xcb_disconnect(connection);
    if (error == 0) return std::nullopt;
    return "Grindstar cannot open its windows: the X display \"" + settings.display +
           "\" does not answer.";
}

}  // namespace grindstar
