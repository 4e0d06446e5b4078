#!/usr/bin/env bash
# scripts/try where no window can be opened: without DISPLAY, and with a DISPLAY that cannot be
# opened, it says so in one line naming Xvfb, exits non-zero and neither builds nor starts.
#   try_no_display.sh
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$top/scripts/packages.sh"

# scripts/try first installs what is missing; a test must not, so it is skipped instead.
for p in $(packages_in runtime build try); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
        { echo "try_no_display: skipped: $p is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number no X server listens on.
n=7301
while [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done

failures=0
check() {  # name, env arguments...
    local name=$1; shift
    local status
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" TRY_DIR="$work/drive" \
        timeout 60 "$top/scripts/try" >"$work/out" 2>&1
    status=$?
    local lines
    lines=$(wc -l <"$work/out")
    if [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$lines" -eq 1 ] &&
       grep -q '^try: no display.*Xvfb' "$work/out" && [ ! -e "$work/drive" ]; then
        echo "ok: $name: status $status, $(cat "$work/out")"
    else
        echo "FAIL: $name: status $status, $lines lines, drive folder made: $([ -e "$work/drive" ] && echo yes || echo no)"
        cat "$work/out"
        failures=$((failures + 1))
    fi
    rm -rf "$work/drive"
}

check "no DISPLAY"
check "a display that cannot be opened" DISPLAY=":$n"
if ! dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'install ok installed'; then
    check "a Wayland display without XWayland or Qt's Wayland platform" WAYLAND_DISPLAY="wayland-h$n" \
        XDG_SESSION_TYPE=wayland
fi
[ "$failures" -eq 0 ]
