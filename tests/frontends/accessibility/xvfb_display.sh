# Sourced by the tests that need a display of their own. start_xvfb XVFB WORK
# starts Xvfb on a display it picks itself (it writes the number once it is
# ready), sets xvfb_pid and display (":N"), and stops the script with the
# server's log if it does not come up within ten seconds. stop_xvfb ends it.
start_xvfb() {
    "$1" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$2/display" 2>"$2/xvfb.log" &
    xvfb_pid=$!
    waited=0
    while [ ! -s "$2/display" ]; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$waited" -ge 100 ]; then
            echo "Xvfb did not start:" >&2
            cat "$2/xvfb.log" >&2
            exit 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    display=":$(cat "$2/display")"
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
