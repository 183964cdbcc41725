#!/bin/sh
# Previews of the shipped pictures, to look at after any change:
#   contact_sheet.png  every picture of data/pictures rendered by Qt Svg (the
#                      program's own renderer) at 32, 64 and 96 pixels, on the
#                      teal of the problem screen and on the sea of the map
#   map_preview.png    the island at window size with the pieces on their places
#   help/*.png         the help pages as the help window shows them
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

# The island at the window's size with a piece on the start point and on every
# place, and the label zones tinted red: pieces must sit on their stones and
# stay out of the red.
if [ -f "$root/data/Morepo1.bmp" ] && [ -f "$root/data/place1.dat" ]; then
    python3 - "$root" "$out" <<'PY'
import struct, subprocess, sys
root, out = sys.argv[1], sys.argv[2]
data = open(f"{root}/data/place1.dat", "rb").read()
places = [struct.unpack_from("<hhh", data, 6 * i)[1:] for i in range(len(data) // 6)]
stretch = ["piece0_swimring"] * 5 + ["piece1_raft"] * 4 + ["piece2_canoe"] * 4 + \
          ["piece3_yacht"] * 4 + ["piece4_motorboat"] * 4 + ["piece5_ship"] * 5
args = ["convert", f"{root}/data/Morepo1.bmp", "-resize", "648x488!"]
for (x, y), name in zip([(3480, 1080)] + places, stretch):
    args += [f"{out}/32/{name}.png", "-geometry", f"+{x // 15}+{y // 15}", "-composite"]
args += ["-fill", "rgba(255,0,0,0.25)"]
for zone in ["0,0 220,76", "486,0 648,488", "386,0 648,73", "386,360 648,488"]:
    args += ["-draw", f"rectangle {zone}"]
subprocess.run(args + [f"{out}/map_preview.png"], check=True)
print(f"map preview: {out}/map_preview.png")
PY
fi

# The help pages as the help window shows them, pictures included.
{
    echo '<RCC><qresource prefix="/">'
    for svg in "$root"/data/pictures/*.svg; do
        echo "<file alias=\"pictures/$(basename "$svg")\">$svg</file>"
    done
    echo '</qresource></RCC>'
} > "$out/pictures.qrc"
mkdir -p "$out/help"
/usr/lib/qt6/libexec/rcc -binary "$out/pictures.qrc" -o "$out/pictures.rcc"
# shellcheck disable=SC2046
g++ -std=c++17 -O1 -fPIC -o "$out/help_render" "$here/help_render.cpp" $(pkg-config --cflags --libs Qt6Widgets)
"$out/help_render" "$out/pictures.rcc" "$out/help" "$root"/data/help/*.html
echo "help pages: $out/help/"

exit $status
