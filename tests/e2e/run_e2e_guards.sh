#!/usr/bin/env bash
# End-to-end tests of the start gate under a race: the real binary, twice, under Xvfb, in a
# private drive folder (as run_e2e.sh). The first start is held up by strace for a few seconds
# between its look at the run marker and its open of the marker; a second start runs meanwhile.
# Only one of the two may run.
#   run_e2e_guards.sh VELARIS WRITE-CONFIG
set -uo pipefail
velaris=$1
writeconfig=$2
here=$(cd "$(dirname "$0")" && pwd)
samples=$(cd "$here/../../samples" && pwd)

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "e2e-guards: $tool is missing"; exit 1; }
done
command -v strace >/dev/null || { echo "e2e-guards: skipped: strace is missing"; exit 77; }

work=$(mktemp -d "$(pwd)/e2e-guards.XXXXXX")
ns=(unshare --mount)
if unshare --user --map-root-user --mount true 2>/dev/null; then
    ns=(unshare --user --map-root-user --mount)
elif ! unshare --mount true 2>/dev/null; then
    echo "e2e-guards: skipped: this machine allows no private mount namespace (unshare)"
    rmdir "$work"
    exit 77
fi
if ! "${ns[@]}" strace -o /dev/null -e trace=none true 2>/dev/null; then
    echo "e2e-guards: skipped: strace cannot trace here"
    rmdir "$work"
    exit 77
fi

xvfb_pid=
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=e2e_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
start_xvfb "$work"

# Starts the program with its current folder inside the drive folder $1, its output in $2; any
# further words are put before the program (a tracer). Sets started_pid.
started_pid=
start_in_drive() {
    local drive=$1 log=$2
    shift 2
    mkdir -p "$drive/TEST" "$drive/work"
    local inner="mount --bind \"\$0\" \"\$0\" && cd \"\$0/work\" && exec \"\$@\""
    "${ns[@]}" sh -c "$inner" "$drive" "$@" "$velaris" >"$log" 2>&1 &
    started_pid=$!
    disown "$started_pid"  # its end is watched through its processes, not reported as a job
    pids+=("$started_pid")
}

windows_named() {  # pattern -> the number of visible windows with such a name
    xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l
}

# --- Two starts, the first stalled between its look at the marker and its open of it ---------
drive=$work/race
mkdir -p "$drive/TEST"
"$writeconfig" "$drive/TEST/TAMRESKA.CFG" "$samples/practice.txt" || fail "write-config"
marker=$drive/TEST/TAMRESKA.0AS
stall=8
# The look at the marker is traced (so the test knows the first start has made it); every open
# of the marker waits $stall seconds before it happens.
start_in_drive "$drive" "$work/first.log" strace -f -qq -o "$work/first.trace" \
    -e trace=openat,stat,newfstatat,statx,lstat -e inject=openat:delay_enter=${stall}s \
    -P "$marker"
first=$started_pid
for _ in $(seq 300); do
    grep -q 'TAMRESKA.0AS' "$work/first.trace" 2>/dev/null && break
    sleep 0.1
done
if ! grep -q 'TAMRESKA.0AS' "$work/first.trace" 2>/dev/null; then
    fail "the first start never looked at the marker"; cat "$work/first.log"
else
    looked=$(date +%s)
    start_in_drive "$drive" "$work/second.log"
    second=$started_pid
    for _ in $(seq 300); do
        [ "$(windows_named 'Версия 1\.27$')" -ge 1 ] && break
        sleep 0.1
    done
    if [ "$(( $(date +%s) - looked ))" -ge "$stall" ]; then
        echo "e2e-guards: skipped: the second start took longer than the stall"
        exit 77
    fi
    [ -f "$marker" ] && [ "$(stat -c %s "$marker")" -eq 0 ] && pass "the second start runs and holds the marker" \
        || fail "marker while the second start runs: $(ls -l "$drive/TEST")"

    # The first start comes out of its stall: the marker is held, so message 10 and the end. A
    # first start that went on would show a second start page instead.
    refused=
    for _ in $(seq 300); do
        box=$(xdotool search --onlyvisible --name '^Веларис$' 2>/dev/null | head -n1)
        if [ -n "$box" ]; then
            refused=$(xdotool getwindowname "$box")
            xdotool windowfocus --sync "$box" 2>/dev/null
            xdotool key Return
            break
        fi
        [ "$(windows_named 'Версия 1\.27$')" -ge 2 ] && break
        sleep 0.2
    done
    velaris_pid=$(pgrep -P "$first" | head -n1)
    if [ -n "$refused" ]; then
        pass "the first start is refused with a message"
        status=124
        for _ in $(seq 100); do
            [ -n "$velaris_pid" ] && kill -0 "$velaris_pid" 2>/dev/null || { status=0; break; }
            sleep 0.1
        done
        [ "$status" -eq 0 ] && pass "the first start ends" || fail "the first start did not end"
    else
        fail "the first start runs beside the second ($(windows_named 'Версия 1\.27$') start pages shown)"
    fi
    kill -0 "$second" 2>/dev/null && pass "the second start still runs" || fail "the second start ended"
    [ -f "$marker" ] && [ "$(stat -c %s "$marker")" -eq 0 ] && pass "the marker is left to the second start" \
        || fail "marker after the refusal: $(ls -l "$drive/TEST")"
fi

echo "e2e-guards: $failures failure(s)"
[ "$failures" -eq 0 ]
