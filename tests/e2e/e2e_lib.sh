# Shared by the end-to-end scripts (sourced): a private Xvfb screen and the pass/fail tally.

# start_xvfb WORK-FOLDER [SIZE]: starts Xvfb at SIZE (1280x1024 unless given) on a free display,
# sets xvfb_pid and points DISPLAY and Qt's platform at it.
start_xvfb() {
    local work=$1 size=${2:-1280x1024}
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -n1 "$work/display")
    export QT_QPA_PLATFORM=xcb
    unset QT_QPA_PLATFORMTHEME
}

# need_tools NAME TOOL...: ends the script as skipped (status 77) where a tool is missing.
need_tools() {
    local name=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$name: skipped: $tool is missing"; exit 77; }
    done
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

# start_openbox WORK-FOLDER: starts the window manager openbox on the display and waits until it
# manages it; sets wm_pid.
start_openbox() {
    openbox --sm-disable >"$1/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

# need_atspi NAME SCRIPT [ARGUMENT...]: ends the script as skipped (status 77) where the
# accessibility interface cannot be reached (no dbus-run-session, python3-pyatspi or
# at-spi2-core); otherwise, once, runs SCRIPT ARGUMENT... again on a session bus of its own and
# ends with its status. In that second run it sets python (a python3 that imports pyatspi) and
# launcher (the accessibility bus launcher) and returns. The helpers in Python leave no compiled
# files in the source tree.
need_atspi() {
    local name=$1
    shift
    command -v dbus-run-session >/dev/null || { echo "$name: skipped: dbus-run-session is missing"; exit 77; }
    # The system's Python carries python3-pyatspi (another python3 may come first on PATH).
    python=
    for candidate in /usr/bin/python3 python3; do
        if "$candidate" -c 'import pyatspi' 2>/dev/null; then python=$candidate; break; fi
    done
    [ -n "$python" ] || { echo "$name: skipped: no python3-pyatspi"; exit 77; }
    launcher=
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && { launcher=$candidate; break; }
    done
    [ -n "$launcher" ] || { echo "$name: skipped: no at-spi-bus-launcher (at-spi2-core)"; exit 77; }
    if [ -z "${E2E_SESSION_BUS:-}" ]; then
        E2E_SESSION_BUS=1 dbus-run-session -- "$@" 2> >(grep -v \
            -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
            -e 'SpiRegistry daemon' >&2)
        exit $?
    fi
    export PYTHONDONTWRITEBYTECODE=1
}

# start_atspi_bus: starts the accessibility bus on the session bus (after need_atspi) and lets
# Qt programs started from here on use it; sets atspi_pid.
start_atspi_bus() {
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    atspi_pid=$!
    sleep 1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}

# Pupils' accounts (run_e2e_accounts.sh, run_e2e_room.sh): the program under other user ids in
# the group $pupils, on the drive folder $drive, with its logs and homes in $work ($velaris is
# the program). Each start has a private mount whose root is $drive.

# accounts_setup NAME: ends the script as skipped (status 77) without the superuser, a private
# mount or a tool; sets pupils (the group), first_uid and second_uid, makes work below the
# current folder (the build tree, not /tmp, which may be a RAM disk where the program writes
# nothing) and the empty drive folder in it, and removes them at the exit.
accounts_setup() {
    local name=$1
    if [ "$(id -u)" -ne 0 ] || ! unshare --mount true 2>/dev/null; then
        echo "$name: skipped: other user ids and a private mount need the superuser"
        exit 77
    fi
    need_tools "$name" Xvfb xdotool setpriv iconv
    pupils=47100
    first_uid=47101
    second_uid=47102
    work=$(mktemp -d "$(pwd)/$name.XXXXXX")
    chmod 0755 "$work"
    xvfb_pid=
    pid=
    trap accounts_cleanup EXIT
    if ! setpriv --reuid="$first_uid" --regid="$first_uid" --clear-groups test -x "$work"; then
        echo "$name: skipped: another account cannot reach $work"
        exit 77
    fi
    drive=$work/drive
    mkdir -p "$drive/TEST" "$drive/work"
    chmod 0755 "$drive" "$drive/work"
}

accounts_cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    chattr -R -a "$work" 2>/dev/null   # an append-only file cannot be deleted
    rm -rf "$work"
}

# pupil_settings SHOW-HELP-MATERIAL: the settings of a pupil's run for write-config. Five
# answered questions end the run by themselves (no going back), which leaves the marker with its
# line: the next pupil's start has to deal with another account's marker. The result file is
# TAMRESKA01.CSV.
pupil_settings() {
    cat <<SETTINGS
RandomQuestionOrder = 1
ShuffleOptions = 1
RequireRegistration = 1
ShowHelpMaterial = $1
MandatoryQuestions = 5
AutoFinishAtMandatory = 1
ResultFileNumber = 1
ResultFileKind = 1
text 54 = TAMRESKA
text 58 = 1.27
grade 71 = "50    Среден (3.00)"
grade 72 = "75    Отличен (6.00)"
SETTINGS
}

# answer_box BOX: answers the message box BOX with OK (its default button).
answer_box() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key Return
    sleep 0.5
}

# answer_boxes [TRIES]: answers with OK every message box of the program ("Веларис") that comes
# up within TRIES tenths of a second (1 unless given) of the last; prints how many there were.
answer_boxes() {
    local box count=0
    while box=$(wait_window '^Веларис$' "${1:-1}"); do
        count=$((count + 1))
        answer_box "$box"
    done
    echo "$count"
}

# pupil_start UID: starts the program under that user id and answers the messages that come
# before its start page. Sets pid, win (the start page; empty when the program ended or none came
# within 15 s) and start_boxes (the messages answered); returns 0 when the start page is shown.
pupil_start() {
    local uid=$1 home=$work/home-$1 box
    mkdir -p "$home"
    chown "$uid:$uid" "$home"
    local inner="mount --bind \"\$0\" \"\$0\" && cd \"\$0/work\" && exec setpriv --reuid=$uid"
    inner+=" --regid=$uid --groups=$pupils env HOME=$home \"\$1\""
    env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS \
        unshare --mount sh -c "$inner" "$drive" "$velaris" >"$work/out-$uid.log" 2>&1 &
    pid=$!
    start_boxes=0
    for _ in $(seq 150); do
        win=$(xdotool search --onlyvisible --name 'Версия 1\.27$' 2>/dev/null | head -n1)
        [ -n "$win" ] && return 0
        if box=$(wait_window '^Веларис$' 1); then
            start_boxes=$((start_boxes + 1))
            answer_box "$box"
        fi
        kill -0 "$pid" 2>/dev/null || break
    done
    return 1
}

# pupil_run UID NAME NUMBER CLASS [MESSAGES]: one pupil's whole run under that user id, from the
# start page through five answered questions (which end the test) to the program's end, with
# status 0. MESSAGES is how many message boxes come up before the start page, after the
# registration and at the end ("0 0 0" unless given); each is answered with OK.
pupil_run() {
    local uid=$1 name=$2 number=$3 class=$4 expected=${5:-0 0 0}
    if ! pupil_start "$uid"; then
        fail "uid $uid: no start page ($start_boxes message(s)): $(cat "$work/out-$uid.log")"
        kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=
        return
    fi
    pass "uid $uid: the start is not refused"
    fill_registration "$name" "$number" "$class"
    click_at 10000 7050 1100 400                           # Въведи
    local registration_boxes end_boxes
    registration_boxes=$(answer_boxes 20)
    for _ in 1 2 3 4 5; do
        click_at 1200 950 200 250                          # Otgowor(1) inside Frame1
        click_at 4450 6600 690 400                         # next
    done
    end_boxes=$(answer_boxes 20)
    wait_exit "$pid"; local status=$?
    pid=
    [ "$status" -eq 0 ] && pass "uid $uid: the run ends with status 0" \
        || fail "uid $uid: the run ended with status $status"
    local boxes="$start_boxes $registration_boxes $end_boxes"
    [ "$boxes" = "$expected" ] \
        && pass "uid $uid: messages before the start page, after registering, at the end: $boxes" \
        || fail "uid $uid: messages before the start page, after registering, at the end: $boxes, not $expected"
}

# run_lines CLASS NUMBER NAME: the patterns of one whole run's lines in a comma-separated result
# file: the start line, the summary line and five question lines.
run_lines() {
    local who="^TAMRESKA,$1,$2,$3,"
    printf '%s\n' "$who Дата ," '^% успеваемост: ,'
    for _ in 1 2 3 4 5; do printf '%s\n' "$who [0-9]*,"; done
}

# check_lines WHAT FILE PATTERNS: FILE (windows-1251, lines ended by CR LF) has one line per line
# of PATTERNS, each matching its pattern (grep).
check_lines() {
    local what=$1 got mismatch= i
    got=$(iconv -f WINDOWS-1251 -t UTF-8 "$2" 2>/dev/null | tr -d '\r')
    if [ "$(echo "$got" | wc -l)" -ne "$(echo "$3" | wc -l)" ]; then
        mismatch=yes
    else
        for i in $(seq "$(echo "$3" | wc -l)"); do
            echo "$got" | sed -n "${i}p" | grep -q "$(echo "$3" | sed -n "${i}p")" || mismatch=yes
        done
    fi
    [ -z "$mismatch" ] && pass "$what" || fail "$what: $(echo; echo "$got")"
}
