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

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
