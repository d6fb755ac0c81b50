# Sourced by whatever needs an X display of its own: the accessibility tests
# and bench/run.
#   start_xvfb XVFB WORK [SCREEN [ARGUMENT...]]
# starts Xvfb on a display it picks itself (it writes the number once it is
# ready) with one screen of SCREEN (1024x768x24 unless given) and any further
# arguments, sets xvfb_pid and display (":N"), and stops the script with the
# server's log if it does not come up within ten seconds. WORK is a folder
# for the number and the log. stop_xvfb ends the server.
start_xvfb() {
    xvfb_program=$1
    xvfb_work=$2
    xvfb_screen=${3:-1024x768x24}
    shift 2
    [ "$#" -gt 0 ] && shift
    # Emptied here, not by the server's redirection, which may come later: a
    # number left from an earlier server must not be read as this one's.
    : >"$xvfb_work/display"
    "$xvfb_program" -displayfd 3 -screen 0 "$xvfb_screen" -nolisten tcp "$@" \
        3>"$xvfb_work/display" 2>"$xvfb_work/xvfb.log" &
    xvfb_pid=$!
    waited=0
    while [ ! -s "$xvfb_work/display" ]; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$waited" -ge 100 ]; then
            echo "Xvfb did not start:" >&2
            cat "$xvfb_work/xvfb.log" >&2
            exit 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
    display=":$(cat "$xvfb_work/display")"
}

stop_xvfb() {
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}
