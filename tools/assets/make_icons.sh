#!/bin/sh
# The program's icon as PNGs for the icon theme, rendered from
# packaging/icons/morepo1.svg by Qt Svg (the program's own renderer):
#   packaging/icons/<size>/morepo1.png for 16, 22, 24, 32, 48, 64, 128 and 256 pixels.
#   tools/assets/make_icons.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046  # pkg-config prints several words on purpose
g++ -std=c++17 -O1 -fPIC -o "$work/svg_render" "$here/svg_render.cpp" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$root/packaging/icons/$size"
    "$work/svg_render" "$root/packaging/icons/$size" "$size" "$root/packaging/icons/morepo1.svg"
done
