#include "frontends/qt/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>

namespace grindstar {
namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";

// No transport is called "disabled", so a connection fails at once and
// nothing is launched in its place.
constexpr std::string_view kNoBus = "disabled:";

bool isSocket(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

SessionBusSettings sessionBusSettings() {
    SessionBusSettings settings;
    if (const char* address = std::getenv(kAddressVariable)) settings.address = address;
    // The bus a systemd user session keeps, which the library finds by itself.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
        settings.runtimeBusExists = isSocket(std::string(runtime) + "/bus");
    }
    return settings;
}

std::optional<std::string> sessionBusAddressFor(const SessionBusSettings& settings) {
    if (!settings.address.empty() || settings.runtimeBusExists) return std::nullopt;
    return std::string(kNoBus);
}

void keepToolkitFromStartingABus() {
    if (const auto address = sessionBusAddressFor(sessionBusSettings())) {
        ::setenv(kAddressVariable, address->c_str(), 1);
    }
}

}  // namespace grindstar
