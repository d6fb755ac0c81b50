#!/bin/sh
# Installs the build into a fresh prefix and checks what a Linux desktop
# reads: the program, the desktop entry (by the desktop's own validator)
# and the icon the entry names.
#   desktop_install_test.sh CMAKE BUILD_FOLDER DESKTOP_FILE_VALIDATE
set -eu
cmake=$1
build=$2
validate=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

program="$prefix/bin/grindstar"
entry="$prefix/share/applications/grindstar.desktop"
icon="$prefix/share/icons/hicolor/scalable/apps/grindstar.svg"

[ -x "$program" ] || fail "no program at $program"
[ -f "$entry" ] || fail "no desktop entry at $entry"
[ -f "$icon" ] || fail "no icon at $icon"

"$validate" "$entry" || fail "desktop-file-validate refuses $entry"

# The entry starts the installed program and shows the installed icon.
exec_line=$(grep '^Exec=' "$entry")
[ "$exec_line" = "Exec=$program" ] || fail "the entry says '$exec_line', not 'Exec=$program'"
icon_line=$(grep '^Icon=' "$entry")
[ "$icon_line" = "Icon=grindstar" ] || fail "the entry says '$icon_line'"
grep -q '<svg' "$icon" || fail "$icon is no SVG picture"

echo "installed and valid: $entry"
