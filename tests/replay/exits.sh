#!/usr/bin/env bash
# The runner's exit status tells whether its output arrived and its script
# was read: each case runs it as a shell would, and checks the status and
# the one line it prints on standard error.
#   exits.sh RUNNER
set -uo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

script=$work/script
for _ in $(seq 20000); do echo state; done >"$script"

check() {  # name, expected status, expected start of stderr, then the command
    local name=$1 want=$2 message=$3
    shift 3
    local status=0
    "$@" 2>"$work/stderr" || status=$?
    local said
    said=$(cat "$work/stderr")
    if [[ $status -ne $want || $said != "$message"* || $(wc -l <"$work/stderr") -gt 1 ]]; then
        echo "$name: exit status $status (expected $want), standard error: $said"
        failures=$((failures + 1))
    fi
}

check "output to a full disk" 74 "grindstar-replay: cannot write the output: No space left" \
    bash -c '"$1" <"$2" >/dev/full' _ "$runner" "$script"
check "output closed" 74 "grindstar-replay: cannot write the output: Bad file descriptor" \
    bash -c '"$1" <"$2" >&-' _ "$runner" "$script"
# With SIGPIPE ignored (as some shells and services start programs), the
# runner must notice the reader is gone, say so and stop.
check "reader gone, SIGPIPE ignored" 74 "grindstar-replay: cannot write the output: Broken pipe" \
    bash -c 'trap "" PIPE; "$1" <"$2" | head -c 1 >/dev/null; exit "${PIPESTATUS[0]}"' _ "$runner" "$script"
check "input is a directory" 66 \
    "grindstar-replay: cannot read the script from standard input: Is a directory" \
    bash -c '"$1" <"$2" >/dev/null' _ "$runner" "$work"
check "input closed" 66 "grindstar-replay: cannot read the script from standard input: Bad file" \
    bash -c '"$1" <&- >/dev/null' _ "$runner"
check "a script that ends well" 0 "" bash -c '"$1" <"$2" >/dev/null' _ "$runner" "$script"
check "a bad line is no I/O error" 2 "" bash -c 'echo bogus | "$1" >/dev/null' _ "$runner"

# Stopping is prompt: with the reader gone after one line, the rest of a
# script that never ends is not played.
status=0
timeout 20 bash -c 'trap "" PIPE; yes state | "$1" | head -n 1 >/dev/null; exit "${PIPESTATUS[1]}"' \
    _ "$runner" 2>/dev/null || status=$?
if [[ $status -ne 74 ]]; then
    echo "an endless script into a closed pipe: exit status $status (expected 74)"
    failures=$((failures + 1))
fi

[[ $failures -eq 0 ]]
