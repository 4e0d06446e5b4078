#!/usr/bin/env bash
# End-to-end test of the picture viewer's scroll bars at the keyboard: the real binary under
# Xvfb at 800x600 with a window manager (openbox), in a private drive folder. On the start page,
# whose picture is larger than the viewer, Tab reaches the horizontal and then the vertical bar,
# and the arrow keys, Page Up/Down, Home and End move the focused bar. The bars are read through
# the accessibility interface (AT-SPI) on a private session bus.
#   viewer_keys_e2e.sh VELARIS WRITE-CONFIG
# Exits 77 (skipped) when a facility the test needs is missing.
set -uo pipefail
velaris=$(realpath "$1")
writeconfig=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
samples=$(cd "$here/../../samples" && pwd)

# shellcheck source=e2e_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
need_tools viewer-keys Xvfb xdotool unshare openbox xprop
need_atspi viewer-keys "$0" "$@"
need_private_mount viewer-keys

# The drive folder lies below the current folder (the build tree), not in /tmp, which may be a
# RAM disk where the program runs without its files.
work=$(mktemp -d "$(pwd)/e2e-viewer-keys.XXXXXX")
xvfb_pid=
wm_pid=
atspi_pid=
started_pid=
cleanup() {
    [ -n "$started_pid" ] && { kill -9 "$started_pid"; wait "$started_pid"; } 2>/dev/null
    # The accessibility bus launcher ends its bus when it is asked to end.
    for p in "$atspi_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$p" ] && { kill "$p"; wait "$p"; } 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work" 800x600
start_openbox "$work"
start_atspi_bus

drive=$work/drive
mkdir -p "$drive/TEST"
"$writeconfig" "$drive/TEST/TAMRESKA.CFG" "$samples/practice.txt" || fail "write-config"
start_in_drive "$drive"
if ! win=$(wait_window 'Версия 1\.27$'); then
    fail "no start page"; cat "$drive/out.log"
    echo "viewer-keys: $failures failure(s)"; exit 1
fi
xdotool search --sync --onlyvisible --name 'Версия 1\.27$' >/dev/null
sleep 2  # let the window settle and show the start page's picture

# The focused scroll bar: "orientation value maximum step", or "none".
bar=
read_bar() { bar=$("$python" "$here/atspi_scrollbar.py" "$started_pid" | cut -d" " -f1-4); }

# Presses Tab until a scroll bar has the focus (at most $2 presses); true when it is one of
# orientation $1.
tab_to() {
    for _ in $(seq "$2"); do
        xdotool key Tab; sleep 0.3
        read_bar
        [ "$bar" != none ] && break
    done
    [ "${bar%% *}" = "$1" ]
}

# The keys in turn on the focused bar $1 and the value each must leave, in small steps from 0
# ("max" the maximum, "max-1" one step below it). Left and Up go back, Right and Down forward;
# the large step of Page Up and Page Down is the small step here (a tenth of the range).
check_keys() {
    local orientation=$1 value max step
    read -r _ value max step <<<"$bar"
    if [ "$value" != 0 ] || [ "$max" -lt 20 ] || [ "$step" -lt 2 ]; then
        fail "$orientation: the bar starts at $value with maximum $max, step $step"; return
    fi
    local key steps expected
    for press in Right:1 Right:2 Left:1 Down:2 Up:1 Page_Down:2 Page_Up:1 End:max Left:max-1 \
                 Home:0 Left:0; do
        key=${press%%:*} steps=${press#*:}
        xdotool key "$key"; sleep 0.3
        read_bar
        case $steps in
            max) expected=$max ;;
            max-1) expected=$((max - step)) ;;
            *) expected=$((steps * step)) ;;
        esac
        if [ "$bar" = "$orientation $expected $max $step" ]; then
            pass "$orientation bar: after $key the value is $expected"
        else
            fail "$orientation bar: after $key expected '$orientation $expected $max $step', read '$bar'"
        fi
    done
}

# From the question box Tab goes through the options' boxes, the registration, the boxes of the
# bottom row and then to the viewer's horizontal and vertical bar.
click_at 1500 20 9800 750
if tab_to horizontal 20; then
    pass "Tab reaches the horizontal scroll bar"
    check_keys horizontal
    xdotool key Tab; sleep 0.3
    read_bar
    if [ "${bar%% *}" = vertical ]; then
        pass "the next Tab reaches the vertical scroll bar"
        check_keys vertical
    else
        fail "after the horizontal bar Tab went elsewhere ($bar)"
    fi
    xdotool key Tab; sleep 0.3
    read_bar
    [ "$bar" = none ] && pass "the next Tab leaves the scroll bars" \
        || fail "after the vertical bar the focus is on a scroll bar still ($bar)"
else
    fail "Tab does not reach the horizontal scroll bar first ($bar)"
fi
kill -0 "$started_pid" 2>/dev/null && pass "the program runs on" || fail "the program ended"

echo "viewer-keys: $failures failure(s)"
[ "$failures" -eq 0 ]
