#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grindstar {

// Where the toolkit would find the desktop's session bus: the address in
// DBUS_SESSION_BUS_ADDRESS (empty when unset) and whether the user's runtime
// folder holds the bus's socket.
struct SessionBusSettings {
    std::string address;
    bool runtimeBusExists = false;
};

SessionBusSettings sessionBusSettings();

// The address to give the toolkit before it starts, or nothing to leave the
// environment as it is. With no session bus at all, the toolkit's D-Bus
// library would start one of its own (dbus-launch and a dbus-daemon) that
// outlives the game; with no bus there is no screen reader to serve either,
// so the toolkit is given an address that no transport takes.
std::optional<std::string> sessionBusAddressFor(const SessionBusSettings& settings);

// Applies the above to this process's environment.
void keepToolkitFromStartingABus();

}  // namespace grindstar
