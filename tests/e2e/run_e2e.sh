#!/usr/bin/env bash
# End-to-end tests: the real binary under Xvfb, in a private drive folder (a temporary folder
# bind-mounted onto itself in a private mount namespace, so it is the root of its own mount and
# the program's \TEST is <folder>/TEST).
#   run_e2e.sh VELARIS WRITE-CONFIG [SHOT-DIR]
set -uo pipefail
velaris=$1
writeconfig=$2
shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
samples=$(cd "$here/../../samples" && pwd)

for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool is missing"; exit 1; }
done

# shellcheck source=e2e_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
need_private_mount e2e

# The drive folders lie below the current folder (the build tree), not in /tmp, which may be a
# RAM disk where the program rightly writes nothing.
work=$(mktemp -d "$(pwd)/e2e-run.XXXXXX")
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    pkill -9 -f "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work"

press_return() {  # window id: focus the box and press its default button
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key Return
}

shot() {  # name
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    if command -v import >/dev/null; then import -window root "$shots/$1.png" 2>/dev/null; fi
}

# --- 1. No configuration: message 1, exit non-zero, nothing written -------------------------
drive=$work/no-config
start_in_drive "$drive"; pid=$started_pid
if box=$(wait_window '^Веларис$'); then
    shot missing-config
    press_return "$box"
    wait_exit "$pid"; status=$?
    if [ "$status" -ne 0 ] && [ "$status" -ne 124 ]; then pass "missing configuration ends with status $status"
    else fail "missing configuration: status $status"; fi
    [ -z "$(ls -A "$drive/TEST")" ] && pass "nothing written without a configuration" \
        || fail "files written without a configuration: $(ls "$drive/TEST")"
else
    fail "no message box for a missing configuration"; cat "$drive/out.log"; kill -9 "$pid" 2>/dev/null
fi

# --- 2. Valid configuration: the start page, a marker of length 0 while running -------------
drive=$work/valid
mkdir -p "$drive/TEST"
"$writeconfig" "$drive/TEST/TAMRESKA.CFG" "$samples/practice.txt" || fail "write-config"
start_in_drive "$drive"; pid=$started_pid
if win=$(wait_window 'Версия 1\.27$'); then
    pass "start page caption: $(xdotool getwindowname "$win")"
    sleep 1
    shot start-page
    marker=$drive/TEST/TAMRESKA.0AS
    if [ -f "$marker" ] && [ "$(stat -c %s "$marker")" -eq 0 ]; then pass "marker of length 0 while running"
    else fail "marker while running: $(ls -l "$drive/TEST")"; fi
    # The font configuration and the built-in test are read on threads of their own at start;
    # Qt must still take the program's first thread for its main thread.
    if grep -q "thread" "$drive/out.log"; then fail "thread warning at start: $(cat "$drive/out.log")"
    else pass "no thread warning at start"; fi

    # A second start during the run: message 10 and the end.
    start_in_drive "$drive"; pid2=$started_pid
    if box=$(wait_window '^Веларис$'); then
        press_return "$box"
        wait_exit "$pid2"; status=$?
        [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && pass "second start refused (status $status)" \
            || fail "second start: status $status"
    else
        fail "no message for a second start"; kill -9 "$pid2" 2>/dev/null
    fi

    kill -9 "$pid"; wait "$pid" 2>/dev/null
    if [ -f "$marker" ] && [ "$(stat -c %s "$marker")" -eq 0 ]; then pass "a killed run leaves a marker of length 0"
    else fail "marker after kill: $(ls -l "$drive/TEST")"; fi
else
    fail "no start page"; cat "$drive/out.log"; kill -9 "$pid" 2>/dev/null
fi

if [ -f "$here/run_e2e_run.sh" ]; then
    # shellcheck source=/dev/null
    . "$here/run_e2e_run.sh"
fi

echo "e2e: $failures failure(s)"
[ "$failures" -eq 0 ]
