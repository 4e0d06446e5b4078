#!/usr/bin/env bash
# End-to-end test of the start page's picture on the real binary under Xvfb: the window is shown
# maximised on a screen larger than its design, and the picture viewer's horizontal scroll bar
# keeps the range the viewer's design size gives the start picture (maximum 5100 twips, steps of
# 510): a click on its right arrow moves the view by 510 twips. The bar is read through AT-SPI.
#   start_picture_e2e.sh VELARIS WRITE-CONFIG
# Exits 77 (skipped) when a facility it needs is missing.
set -uo pipefail
velaris=$(realpath "$1")
writeconfig=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=e2e_lib.sh
. "$here/e2e_lib.sh"
need_tools start-picture Xvfb xdotool unshare
need_atspi start-picture "$0" "$@"
need_private_mount start-picture

# The drive folder lies below the current folder (the build tree), not in /tmp, which may be a
# RAM disk where the program runs without its files.
work=$(mktemp -d "$(pwd)/e2e-start-picture.XXXXXX")
xvfb_pid=
started_pid=
atspi_pid=
cleanup() {
    [ -n "$started_pid" ] && { kill -9 "$started_pid"; wait "$started_pid"; } 2>/dev/null
    # The launcher ends the accessibility bus it started when it is asked to end.
    [ -n "$atspi_pid" ] && { kill "$atspi_pid"; wait "$atspi_pid"; } 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"
start_atspi_bus

drive=$work/drive
mkdir -p "$drive/TEST"
printf 'text 54 = TAMRESKA\ntext 58 = 1.27\n' >"$work/settings.txt"
"$writeconfig" "$drive/TEST/TAMRESKA.CFG" "$work/settings.txt" || { fail "write-config"; exit 1; }
start_in_drive "$drive"
if ! win=$(wait_window 'Версия 1\.27$'); then
    cat "$drive/out.log"
    fail "no start page"
    exit 1
fi
sleep 2  # let the window settle

# The horizontal bar: "horizontal value maximum step x y width height".
bar() { "$python" "$here/atspi_scrollbar.py" "$started_pid" horizontal; }
read -r _ value maximum step x y width height <<<"$(bar)"
if [ -z "${height:-}" ]; then
    fail "the start page's horizontal scroll bar cannot be read: $(bar)"
    exit 1
fi
screen_width=$(xdotool getdisplaygeometry | cut -d' ' -f1)
window_width=$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^WIDTH=//p')
if [ "$window_width" -gt $((792 * 3 / 2)) ]; then
    pass "the window fills the screen ($window_width of $screen_width pixels, design 792)"
else
    fail "the window is $window_width pixels wide on a screen of $screen_width: not maximised"
fi
if [ "$value $maximum $step" = "0 5100 510" ]; then
    pass "the start picture's horizontal range: value 0, maximum 5100, step 510"
else
    fail "the start picture's horizontal range: value $value, maximum $maximum, step $step"
fi

# A click on the bar's right arrow, at its right end.
xdotool mousemove $((x + width - 4)) $((y + height / 2)) click 1
sleep 0.5
read -r _ value _ <<<"$(bar)"
if [ "$value" = 510 ]; then
    pass "a click on the right arrow moves the view by 510 twips"
else
    fail "a click on the right arrow moves the view to $value twips, not 510"
fi

echo "e2e start-picture: $failures failure(s)"
[ "$failures" -eq 0 ]
