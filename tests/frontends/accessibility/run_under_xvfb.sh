#!/bin/sh
# Runs a pyatspi script against the game on a display of its own: Xvfb picks
# a free display, a private D-Bus session carries the accessibility bus, and
# everything started here is stopped again, however the script ends.
#   run_under_xvfb.sh XVFB DBUS_RUN_SESSION PYTHON SCRIPT ARGUMENT...
set -eu
. "$(dirname "$0")/../../../tools/xvfb_display.sh"
xvfb=$1
dbus_run_session=$2
python=$3
script=$4
shift 4

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_xvfb "$xvfb" "$work"
DISPLAY=$display
export DISPLAY
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR="$work"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS 2>/dev/null || true

# A window manager, when one is named, activates windows as a desktop does.
if [ -n "${GRINDSTAR_WINDOW_MANAGER:-}" ]; then
    timeout --kill-after=10 280 "$dbus_run_session" -- sh -c \
        '"$0" >/dev/null 2>&1 & manager=$!; sleep 0.5; "$@"; status=$?; kill $manager 2>/dev/null; exit $status' \
        "$GRINDSTAR_WINDOW_MANAGER" "$python" "$script" "$@"
else
    timeout --kill-after=10 280 "$dbus_run_session" -- "$python" "$script" "$@"
fi
