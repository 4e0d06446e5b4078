#!/bin/sh
# Builds draw-pictures, draws the figures of the built-in test and converts them into the
# JPEG and GIF files of content/bank/pictures/, then writes content/bank/pictures.txt.
# Needs Qt 6 (Gui), CMake, Ninja, the font Liberation Serif and ImageMagick (convert, identify).
# Usage: tools/draw-pictures/make-pictures.sh [BUILD_DIR]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-"$root/build-draw-pictures"}
bank="$root/content/bank"
out="$bank/pictures"
png="$build/png"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"

rm -rf "$png"
QT_QPA_PLATFORM=offscreen "$build/draw-pictures" "$png"

mkdir -p "$out"
rm -f "$out"/*.jpg "$out"/*.gif
list="$bank/pictures.txt.new"
: >"$list"
while read -r kind slot name format box_w box_h; do
    case "$format" in
        jpg) convert "$png/$name.png" -strip -sampling-factor 2x2 -quality 90 \
                 "$out/$name.jpg" ;;
        # No dithering: flat colours keep the lines crisp; 64 colours keep the edges smooth.
        gif) convert "$png/$name.png" -strip +dither -colors 64 "$out/$name.gif" ;;
        *) echo "unknown format $format for $name" >&2; exit 1 ;;
    esac
    if [ "$box_w" = "-" ]; then
        # The designed box: the picture plus the box's 2-pixel border on each side, in twips.
        set -- $(identify -format '%w %h' "$out/$name.$format")
        box_w=$(( ($1 + 4) * 15 ))
        box_h=$(( ($2 + 4) * 15 ))
    fi
    echo "$kind $slot $name.$format $box_w $box_h" >>"$list"
done <"$png/list.txt"
mv "$list" "$bank/pictures.txt"

# Report sizes so that a picture outside 8..117 KB stands out.
for f in "$out"/*; do
    printf '%s %s %s\n' "$(basename "$f")" "$(identify -format '%wx%h' "$f[0]")" \
        "$(stat -c %s "$f") bytes"
done
