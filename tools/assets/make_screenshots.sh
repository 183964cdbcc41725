#!/bin/sh
# The screenshots of the README and of the AppStream metadata, made by the
# preview tool from the real screens at twice the design size:
#   docs/screenshots/menu.png      the menu on the island
#   docs/screenshots/problem.png   a problem (a story to write as an expression)
#   docs/screenshots/marking.png   the marking screen halfway through a set
#   docs/screenshots/map.png       the island map before a test
#   docs/screenshots/records.png   one child's record page
#   tools/assets/make_screenshots.sh [build]      (after a build; default: build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 QT_LOGGING_RULES="qt.multimedia*=false"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -un)}"
# The preview starts as the program does: give it a program folder of its own,
# so the build folder's players and settings play no part.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/morepo-preview" "$work/"
(cd "$root/data" && tar --exclude=pictures -cf - .) | tar -xf - -C "$work"
export XDG_CONFIG_HOME="$work/config"
shot() {  # shot NAME preview-options...
    name=$1; shift
    "$work/morepo-preview" "$@" --out "$out/$name.png"
    echo "$out/$name.png"
}
shot menu --screen menu --names "はなこ,たろう,ゆうと"
shot problem --screen mondai --kind 18 --seed 7 --digit 3
shot marking --screen saiten --ticks 6
shot map --screen map --position 6 --phase 1 --ticks 2
shot records --screen seiseki2 --page 1
