#!/usr/bin/env bash
# Makes the Debian package from a release build and checks what a Debian
# desktop reads from it: the files and where they go, the fields and the
# Depends worked out from the program, the desktop entry and the AppStream
# metadata (by their own validators, the latter without the network: the
# screenshots are addresses it would otherwise fetch), and lintian's errors.
#   check_package.sh BUILD_FOLDER DESKTOP_FILE_VALIDATE APPSTREAMCLI LINTIAN
set -euo pipefail
build=$1 validate=$2 appstreamcli=$3 lintian=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/out/grindstar_*_amd64.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: cpack made no grindstar_VERSION_amd64.deb" >&2; exit 1; }
deb=${debs[0]}
echo "made $(basename "$deb")"

dpkg-deb --extract "$deb" "$work/root"
root=$work/root
for path in usr/bin/grindstar usr/share/applications/grindstar.desktop \
            usr/share/icons/hicolor/scalable/apps/grindstar.svg \
            usr/share/icons/hicolor/16x16/apps/grindstar.png \
            usr/share/icons/hicolor/64x64/apps/grindstar.png \
            usr/share/doc/grindstar/copyright usr/share/doc/grindstar/changelog.gz \
            usr/share/man/man6/grindstar.6.gz; do
    [[ -f $root/$path ]] || fail "no /$path in the package"
done
[[ -x $root/usr/bin/grindstar ]] || fail "/usr/bin/grindstar is not a program"
[[ $(readlink "$root/usr/games/grindstar") == ../bin/grindstar ]] \
    || fail "/usr/games/grindstar does not lead to /usr/bin/grindstar"

# The packaged program is the game: without a display it says so.
status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/grindstar" 2>&1) || status=$?
[[ $status -eq 1 && $said == "Grindstar needs a graphical display"* ]] \
    || fail "the packaged program said '$said' with exit status $status"

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == grindstar ]] || fail "Package is '$(field Package)'"
[[ $(field Architecture) == amd64 ]] || fail "Architecture is '$(field Architecture)'"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)'"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done

entry=$root/usr/share/applications/grindstar.desktop
"$validate" "$entry" || fail "desktop-file-validate refuses the entry"
grep -qx 'Exec=/usr/bin/grindstar' "$entry" || fail "the entry does not start /usr/bin/grindstar"

metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
if [[ -f ${metainfo[0]} ]]; then
    "$appstreamcli" validate --no-net "${metainfo[0]}" || fail "appstreamcli refuses ${metainfo[0]##*/}"
    for element in '<launchable type="desktop-id">grindstar.desktop</launchable>' \
                   '<content_rating type="oars-1.1"' '<project_license>' '<screenshot type="default">'; do
        grep -qF "$element" "${metainfo[0]}" || fail "the metadata lacks $element"
    done
    for screen in frmSplash Form10 Form11; do
        grep -q "<image>https://.*/docs/screens/$screen.png</image>" "${metainfo[0]}" \
            || fail "the metadata shows no screenshot of $screen"
    done
else
    fail "no AppStream metadata in /usr/share/metainfo"
fi

"$lintian" --no-tag-display-limit "$deb" >"$work/lintian.txt" 2>/dev/null || true
if grep -q '^E:' "$work/lintian.txt"; then
    fail "lintian reports errors:"
    grep '^E:' "$work/lintian.txt" >&2
fi

[[ $failures -eq 0 ]] && echo "the package is complete and valid"
