#!/bin/sh
# On a display with no session bus, the game starts no bus of its own: no
# dbus-launch or dbus-daemon is left once it has gone. Runs the game on a
# display of its own with the accessibility bridge on (which asks for the
# session bus as the toolkit starts), then looks for bus processes that
# carry that display in their environment.
#   no_bus_left_test.sh XVFB PROGRAM
set -eu
. "$(dirname "$0")/../../../tools/xvfb_display.sh"
xvfb=$1
program=$2

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

start_xvfb "$xvfb" "$work"

# Bus processes started for this display, by process id.
bus_processes() {
    for process in /proc/[0-9]*; do
        name=
        { read -r name <"$process/comm"; } 2>/dev/null || continue
        case "$name" in
            dbus-launch | dbus-daemon) ;;
            *) continue ;;
        esac
        if tr '\0' '\n' <"$process/environ" 2>/dev/null | grep -qx "DISPLAY=$display"; then
            echo "${process#/proc/}"
        fi
    done
}

mkdir -m 700 "$work/runtime"
env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u WAYLAND_DISPLAY \
    DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/game.log" 2>&1 &
game_pid=$!

# A bus, if one is started, comes while the toolkit starts: well within
# these five seconds.
tries=0
while [ "$tries" -lt 50 ] && [ -z "$(bus_processes)" ]; do
    kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game did not run"; }
    sleep 0.1
    tries=$((tries + 1))
done
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=

left=$(bus_processes)
if [ -n "$left" ]; then
    # shellcheck disable=SC2086
    kill -9 $left 2>/dev/null || true
    fail "left behind on $display: $(for pid in $left; do cat "/proc/$pid/comm" 2>/dev/null; done | tr '\n' ' ')"
fi
echo "no bus left behind on $display"
