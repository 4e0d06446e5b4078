# Shared by the end-to-end scripts (sourced): a private Xvfb screen and the pass/fail tally.

# start_xvfb WORK-FOLDER: starts Xvfb at 1280x1024 on a free display, sets xvfb_pid and points
# DISPLAY and Qt's platform at it.
start_xvfb() {
    local work=$1
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -n1 "$work/display")
    export QT_QPA_PLATFORM=xcb
    unset QT_QPA_PLATFORMTHEME
}

# need_private_mount NAME: ends the script as skipped (status 77) where this machine allows no
# private mount namespace. Each drive folder must be the root of its own mount; without one the
# program would use the real /TEST.
need_private_mount() {
    if unshare --user --map-root-user --mount true 2>/dev/null || unshare --mount true 2>/dev/null; then
        return 0
    fi
    echo "$1: skipped: this machine allows no private mount namespace (unshare)"
    exit 77
}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Runs the program with its current folder inside the drive folder $1; sets started_pid
# ($velaris is the program).
started_pid=
start_in_drive() {
    local drive=$1
    mkdir -p "$drive/TEST" "$drive/work"
    local inner="mount --bind \"\$0\" \"\$0\" && cd \"\$0/work\" && exec \"\$1\""
    if unshare --user --map-root-user --mount true 2>/dev/null; then
        unshare --user --map-root-user --mount sh -c "$inner" "$drive" "$velaris" \
            >"$drive/out.log" 2>&1 &
    else
        unshare --mount sh -c "$inner" "$drive" "$velaris" >"$drive/out.log" 2>&1 &
    fi
    started_pid=$!
}

# Waits for a window whose name matches $1, trying $2 times (100 unless given) 0.1 s apart;
# prints its id.
wait_window() {
    local id
    for _ in $(seq "${2:-100}"); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

wait_exit() {  # pid -> exit status (or 124 on timeout)
    local pid=$1
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; return $?; fi
        sleep 0.1
    done
    return 124
}

# at: the centre on the screen of a control of the window $win, given by its design place in
# twips. The window is maximised and its controls keep their proportions to the client area below
# the menu bar.
menu_height=24
at() {  # left top width height -> "x y"
    local geo wx wy ww wh
    geo=$(xdotool getwindowgeometry --shell "$win")
    wx=$(echo "$geo" | sed -n 's/^X=//p'); wy=$(echo "$geo" | sed -n 's/^Y=//p')
    ww=$(echo "$geo" | sed -n 's/^WIDTH=//p'); wh=$(echo "$geo" | sed -n 's/^HEIGHT=//p')
    local ch=$((wh - menu_height))
    echo "$((wx + (($1 + $3 / 2) * ww) / 11880)) $((wy + menu_height + (($2 + $4 / 2) * ch) / 8310))"
}
click_at() {  # left top width height
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$@") click 1
    sleep 0.3
}
type_text() { xdotool type --delay 120 "$1"; sleep 0.3; }

# Types the pupil's name, number in class and class into the start page of the window $win once
# it has settled; the caller presses "Въведи" (click_at 10000 7050 1100 400).
fill_registration() {  # name number class
    xdotool search --sync --onlyvisible --name 'Версия 1\.27$' >/dev/null
    sleep 2                                  # let the window settle before typing into it
    click_at 3650 7050 4300 400; type_text "$1"   # Text_Dru(0)
    click_at 8000 7050 700 405;  type_text "$2"   # klas(0)
    click_at 8950 7050 700 405;  type_text "$3"   # klas(1)
}
