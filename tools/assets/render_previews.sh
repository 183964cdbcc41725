#!/bin/sh
# Renders every picture of data/pictures with Qt Svg (the program's own renderer)
# at 32, 64 and 96 pixels and puts them on one contact sheet, on the teal of the
# problem screen and on the sea blue of the island map.
#   tools/assets/render_previews.sh [OUTDIR]      (default: /tmp/morepo-previews)
# Fails when Qt Svg warns about a picture it cannot fully draw.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${1:-/tmp/morepo-previews}
rm -rf "$out/sheet"
mkdir -p "$out/32" "$out/64" "$out/96" "$out/tiles" "$out/sheet"

renderer="$out/svg_render"
# shellcheck disable=SC2046  # pkg-config prints several words on purpose
g++ -std=c++17 -O1 -fPIC -o "$renderer" "$here/svg_render.cpp" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)

status=0
for size in 32 64 96; do
    "$renderer" "$out/$size" "$size" "$root"/data/pictures/*.svg || status=1
done

for svg in "$root"/data/pictures/*.svg; do
    name=$(basename "$svg" .svg)
    montage "$out/32/$name.png" "$out/64/$name.png" "$out/96/$name.png" \
        -background '#008080' -geometry +6+6 -tile 3x1 "$out/tiles/$name-teal.png"
    montage "$out/32/$name.png" "$out/64/$name.png" \
        -background '#2f8fd8' -geometry +6+6 -tile 2x1 "$out/tiles/$name-sea.png"
    montage "$out/tiles/$name-teal.png" "$out/tiles/$name-sea.png" \
        -background '#f4f4f4' -geometry +0+0 -tile 2x1 -gravity south "$out/sheet/$name.png"
done
cd "$out/sheet"
montage -label '%t' -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf -pointsize 13 object*.png button*.png arrow*.png hand.png piece*.png celebrate.png face*.png \
    -background '#f4f4f4' -geometry +8+6 -tile 4x "$out/contact_sheet.png"
echo "contact sheet: $out/contact_sheet.png"
exit $status
