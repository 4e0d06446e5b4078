#!/usr/bin/env bash
# End-to-end test of the main window's place: the real binary under Xvfb, first on a bare X
# server, then under a window manager (openbox). The window is shown maximised and must stay
# maximised and in place, whatever the window system does: a window manager restoring it (a
# double click on its title bar, the same toggle as its maximise button), minimising it or moving
# it, or a client moving it on a bare server. Message boxes, the appearance editor and the enlarged
# picture keep working meanwhile.
#   window_place_e2e.sh VELARIS WRITE-CONFIG
set -uo pipefail
velaris=$1
writeconfig=$2
here=$(cd "$(dirname "$0")" && pwd)
samples=$(cd "$here/../../samples" && pwd)

# shellcheck source=e2e_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
need_tools window-place Xvfb xdotool xwininfo xprop openbox
need_private_mount window-place

# The drive folder lies below the current folder (the build tree), not in /tmp, which may be a
# RAM disk where the program runs without its files.
work=$(mktemp -d "$(pwd)/e2e-place.XXXXXX")
xvfb_pid=
wm_pid=
app_pid=
spy_pid=
cleanup() {
    for p in "$spy_pid" "$app_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$p" ] && { kill -9 "$p"; wait "$p"; } 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"

drive=$work/drive
mkdir -p "$drive/TEST" "$drive/work"
"$writeconfig" "$drive/TEST/TAMRESKA.CFG" "$samples/practice.txt" || fail "write-config"

# Starts the program in the drive folder (its own mount in a private namespace); sets app_pid.
start_app() {
    rm -f "$drive/TEST/TAMRESKA.0AS"
    start_in_drive "$drive"
    app_pid=$started_pid
}
stop_app() {
    kill -9 "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}

# The client area's place and size on the screen: "x y width height".
place_of() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}
states_of() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
maximised() {
    local s
    s=$(states_of "$1")
    [[ $s == *_NET_WM_STATE_MAXIMIZED_VERT* && $s == *_NET_WM_STATE_MAXIMIZED_HORZ* &&
       $s != *_NET_WM_STATE_HIDDEN* ]]
}

# Waits (up to 3 s) until the window is viewable, in the place $2 and, under a window manager,
# maximised; says why not otherwise.
settled() {  # id expected-place with-wm
    local id=$1 expected=$2 with_wm=$3
    for _ in $(seq 30); do
        if viewable "$id" && [ "$(place_of "$id")" = "$expected" ]; then
            [ "$with_wm" = no ] && return 0
            maximised "$id" && return 0
        fi
        sleep 0.1
    done
    echo "place $(place_of "$id") (expected $expected), $(states_of "$id")," \
         "$(xwininfo -id "$id" 2>/dev/null | grep 'Map State')"
    return 1
}

# Watches the window's state while an action runs, so that a test can tell that the window
# system really did restore or minimise it before the window put itself back.
spy_start() {
    xprop -id "$1" -spy _NET_WM_STATE >"$work/spy.log" 2>&1 &
    spy_pid=$!
    sleep 0.3
}
spy_stop() {
    kill "$spy_pid" 2>/dev/null
    wait "$spy_pid" 2>/dev/null
    spy_pid=
}
spy_saw_restored() { grep -v 'MAXIMIZED_VERT.*MAXIMIZED_HORZ\|MAXIMIZED_HORZ.*MAXIMIZED_VERT' "$work/spy.log" | grep -q '_NET_WM_STATE'; }
spy_saw_hidden() { grep -q '_NET_WM_STATE_HIDDEN' "$work/spy.log"; }

# A key pressed in the window $1 closes it, and the program runs on.
closes_by_key() {  # id key what
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool key "$2"
    sleep 0.5
    if ! viewable "$1" && kill -0 "$app_pid" 2>/dev/null; then pass "$3, the program runs on"
    else fail "$3: still shown after $2, or the program ended"; fi
}

# --- 1. A bare X server: a client moves the window; it goes back ------------------------------
start_app
if win=$(wait_window 'Версия 1\.27$'); then
    sleep 1
    home=$(place_of "$win")
    [ "$home" = "0 0 1280 1024" ] && pass "bare server: the window fills the screen" \
        || fail "bare server: the window's place is $home"
    xdotool windowmove "$win" 100 120
    sleep 0.5
    if why=$(settled "$win" "$home" no); then pass "bare server: moved, the window is back in place"
    else fail "bare server: after a move: $why"; fi
else
    fail "bare server: no start page"; cat "$drive/out.log"
fi
stop_app

# --- 2. Under a window manager ------------------------------------------------------------------
start_openbox "$work"
start_app
if win=$(wait_window 'Версия 1\.27$'); then
    for _ in $(seq 30); do maximised "$win" && break; sleep 0.1; done
    sleep 1
    home=$(place_of "$win")
    if maximised "$win"; then pass "window manager: shown maximised at $home"
    else fail "window manager: not maximised at the start: $(states_of "$win")"; fi
    read -r hx hy _ _ <<<"$home"
    title_x=$((hx + 400)); title_y=$((hy / 2))   # the title bar above the client area

    # The title bar's double click: the window manager restores the window.
    spy_start "$win"
    xdotool mousemove "$title_x" "$title_y" click --repeat 2 --delay 60 1
    sleep 0.5
    why=$(settled "$win" "$home" yes); ok=$?
    spy_stop
    if ! spy_saw_restored; then fail "window manager: the double click did not restore the window"
    elif [ $ok -eq 0 ]; then pass "restored by the window manager: maximised again, in place"
    else fail "after a restore: $why"; fi

    # Restored and moved at once, before the window can react.
    spy_start "$win"
    xdotool mousemove "$title_x" "$title_y" click --repeat 2 --delay 60 1 windowmove "$win" 100 120
    sleep 0.5
    why=$(settled "$win" "$home" yes); ok=$?
    spy_stop
    if ! spy_saw_restored; then fail "window manager: the double click did not restore the window"
    elif [ $ok -eq 0 ]; then pass "restored and moved: maximised again, in place"
    else fail "after a restore and a move: $why"; fi

    # A move of the maximised window (the window manager keeps it where it is).
    xdotool windowmove "$win" 100 120
    sleep 0.5
    if why=$(settled "$win" "$home" yes); then pass "a move request leaves the window in place"
    else fail "after a move request: $why"; fi

    # Minimised by the window manager (as its minimise button does).
    spy_start "$win"
    xdotool windowminimize "$win"
    sleep 0.5
    why=$(settled "$win" "$home" yes); ok=$?
    spy_stop
    if ! spy_saw_hidden; then fail "window manager: the window was not minimised"
    elif [ $ok -eq 0 ]; then pass "minimised: shown maximised again, in place"
    else fail "after minimising: $why"; fi

    # A message box (the exit question, from the menu "Изход") stays answerable while the
    # window is restored and put back.
    xdotool mousemove $((hx + 20)) $((hy + 10)) click 1
    if box=$(wait_window '^Веларис$'); then
        xdotool mousemove "$title_x" "$title_y" click --repeat 2 --delay 60 1
        sleep 0.5
        if why=$(settled "$win" "$home" yes); then pass "with a message box open: in place"
        else fail "with a message box open: $why"; fi
        if viewable "$box"; then
            # The default answer "Не": the test goes on.
            closes_by_key "$box" Return "the message box answered"
        else
            fail "the message box is gone after the put-back"
        fi
    else
        fail "no exit question from the menu"
    fi

    # The appearance editor ("Цвят/шрифт") opens over the window and closes as before.
    xdotool mousemove $((hx + 100)) $((hy + 10)) click 1
    if editor=$(wait_window '^Формиране на цвят/избор на шрифт$'); then
        read -r ex ey _ _ <<<"$(place_of "$editor")"
        xdotool windowmove "$editor" 40 60   # the editor itself may be moved
        sleep 0.5
        read -r mx my _ _ <<<"$(place_of "$editor")"
        [ "$mx $my" != "$ex $ey" ] && pass "the editor can be moved" \
            || fail "the editor did not move from $ex $ey"
        if why=$(settled "$win" "$home" yes); then pass "with the editor open: in place"
        else fail "with the editor open: $why"; fi
        closes_by_key "$editor" Escape "the editor closed"
    else
        fail "no appearance editor from the menu"
    fi

    # The start page's picture is larger than its viewer: a click opens the enlarged view, a
    # window of its own, which stays open while the main window is restored and put back.
    read -r _ _ hw hh <<<"$home"
    menu_height=24   # the picture's centre (150 + 3400 / 2, 4680 + 3350 / 2 twips) on screen
    xdotool mousemove $((hx + 1850 * hw / 11880)) $((hy + menu_height + 6355 * (hh - menu_height) / 8310)) click 1
    if view=$(wait_window '^Максимален размер награфиката$'); then
        xdotool mousemove "$title_x" "$title_y" click --repeat 2 --delay 60 1
        sleep 0.5
        if why=$(settled "$win" "$home" yes); then pass "with the enlarged picture open: in place"
        else fail "with the enlarged picture open: $why"; fi
        viewable "$view" && pass "the enlarged picture stays open" \
            || fail "the enlarged picture is gone after the put-back"
        closes_by_key "$view" alt+F4 "the enlarged picture closed"
    else
        fail "no enlarged picture from a click on the start page's picture"
    fi
else
    fail "window manager: no start page"; cat "$drive/out.log"
fi
stop_app

echo "window-place: $failures failure(s)"
[ "$failures" -eq 0 ]
