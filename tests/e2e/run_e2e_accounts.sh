#!/usr/bin/env bash
# End-to-end test of a computer room where each pupil logs in with an account of their own: the
# real binary under Xvfb, started under two user ids one after the other, with \TEST writable for
# the pupils' group (set-group-ID, mode 2775). The first pupil's run makes the result file and
# leaves its marker; the second pupil's start is not refused, and the whole run appends its lines
# to the same file. Needs the superuser (other user ids, a private mount); skipped (status 77)
# without.
#   run_e2e_accounts.sh VELARIS WRITE-CONFIG
set -uo pipefail
velaris=$(realpath "$1")
writeconfig=$2

if [ "$(id -u)" -ne 0 ] || ! unshare --mount true 2>/dev/null; then
    echo "e2e-accounts: skipped: other user ids and a private mount need the superuser"
    exit 77
fi

# shellcheck source=e2e_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
need_tools e2e-accounts Xvfb xdotool setpriv iconv

pupils=47100                 # the pupils' group
first_uid=47101
second_uid=47102

# Below the current folder (the build tree), not in /tmp, which may be a RAM disk where the
# program writes nothing. The pupils' accounts must reach it.
work=$(mktemp -d "$(pwd)/e2e-accounts.XXXXXX")
chmod 0755 "$work"
xvfb_pid=
pid=
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if ! setpriv --reuid="$first_uid" --regid="$first_uid" --clear-groups test -x "$work"; then
    echo "e2e-accounts: skipped: another account cannot reach $work"
    exit 77
fi

# Five answered questions end the run by themselves (no going back), which leaves the marker
# with its line: the next pupil's start has to deal with another account's marker.
cat >"$work/settings.txt" <<'EOF'
RandomQuestionOrder = 1
ShuffleOptions = 1
RequireRegistration = 1
ShowHelpMaterial = 1
MandatoryQuestions = 5
AutoFinishAtMandatory = 1
ResultFileNumber = 1
ResultFileKind = 1
text 54 = TAMRESKA
text 58 = 1.27
grade 71 = "50    Среден (3.00)"
grade 72 = "75    Отличен (6.00)"
EOF

drive=$work/drive
mkdir -p "$drive/TEST" "$drive/work"
chmod 0755 "$drive" "$drive/work"
"$writeconfig" "$drive/TEST/TAMRESKA.CFG" "$work/settings.txt" || fail "write-config"
chown "0:$pupils" "$drive/TEST"
chmod 2775 "$drive/TEST"
result=$drive/TEST/TAMRESKA01.CSV
marker=$drive/TEST/TAMRESKA.0AS

start_xvfb "$work"

# Every message box of the program ("Веларис") that comes up within TRIES tenths of a second:
# answered with OK and reported.
dismiss_boxes() {  # what [tries]
    local box
    while box=$(wait_window '^Веларис$' "${2:-1}"); do
        fail "$1: a message came up"
        xdotool windowfocus --sync "$box" 2>/dev/null
        xdotool key Return
        sleep 0.5
    done
}

# pupil_run UID NAME NUMBER CLASS: one pupil's whole run under that user id (in the pupils'
# group), from the start page through five answered questions to the end of the test.
pupil_run() {
    local uid=$1 name=$2 number=$3 class=$4 home=$work/home-$1
    mkdir -p "$home"
    chown "$uid:$uid" "$home"
    local inner="mount --bind \"\$0\" \"\$0\" && cd \"\$0/work\" && exec setpriv --reuid=$uid"
    inner+=" --regid=$uid --groups=$pupils env HOME=$home \"\$1\""
    env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS \
        unshare --mount sh -c "$inner" "$drive" "$velaris" >"$work/out-$uid.log" 2>&1 &
    pid=$!
    if ! win=$(wait_window 'Версия 1\.27$' 150); then
        dismiss_boxes "start of the run of uid $uid"
        fail "uid $uid: no start page: $(cat "$work/out-$uid.log")"
        kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=
        return
    fi
    pass "uid $uid: the start is not refused"
    fill_registration "$name" "$number" "$class"
    click_at 10000 7050 1100 400                           # Въведи
    dismiss_boxes "registration of uid $uid" 20
    for _ in 1 2 3 4 5; do
        click_at 1200 950 200 250                          # Otgowor(1) inside Frame1
        click_at 4450 6600 690 400                         # next
    done
    dismiss_boxes "end of the run of uid $uid" 20
    wait_exit "$pid"; local status=$?
    pid=
    [ "$status" -eq 0 ] && pass "uid $uid: the run ends with status 0" \
        || fail "uid $uid: the run ended with status $status"
}

# The result file as text.
lines() { iconv -f WINDOWS-1251 -t UTF-8 "$result" | tr -d '\r'; }

pupil_run "$first_uid" "Ivan Petrov" 3 "10b"
if [ -f "$result" ] && [ "$(stat -c %u "$result")" -eq "$first_uid" ]; then
    pass "the first run made the result file ($(stat -c '%A %u:%g' "$result"))"
else
    fail "no result file of the first run: $(ls -ln "$drive/TEST")"
fi
[ -f "$marker" ] && [ "$(stat -c %s "$marker")" -eq 3 ] \
    && pass "the first run left its marker ($(stat -c '%A %u:%g' "$marker"))" \
    || fail "marker after the first run: $(ls -ln "$drive/TEST")"
before=$(stat -c %s "$result" 2>/dev/null || echo 0)

pupil_run "$second_uid" "Maria Ivanova" 12 "11a"
after=$(stat -c %s "$result" 2>/dev/null || echo 0)
[ "$after" -gt "$before" ] && pass "the second run appended $((after - before)) bytes" \
    || fail "the second run appended nothing: the file stayed at $after bytes"
# Both runs whole, one after the other: start line, summary line, five question lines each.
expected='^TAMRESKA,10b,3,Ivan Petrov, Дата ,
^% успеваемост: ,
^TAMRESKA,10b,3,Ivan Petrov, [0-9]*,
^TAMRESKA,10b,3,Ivan Petrov, [0-9]*,
^TAMRESKA,10b,3,Ivan Petrov, [0-9]*,
^TAMRESKA,10b,3,Ivan Petrov, [0-9]*,
^TAMRESKA,10b,3,Ivan Petrov, [0-9]*,
^TAMRESKA,11a,12,Maria Ivanova, Дата ,
^% успеваемост: ,
^TAMRESKA,11a,12,Maria Ivanova, [0-9]*,
^TAMRESKA,11a,12,Maria Ivanova, [0-9]*,
^TAMRESKA,11a,12,Maria Ivanova, [0-9]*,
^TAMRESKA,11a,12,Maria Ivanova, [0-9]*,
^TAMRESKA,11a,12,Maria Ivanova, [0-9]*,'
got=$(lines 2>/dev/null)
mismatch=
if [ "$(echo "$got" | wc -l)" -ne 14 ]; then
    mismatch=yes
else
    for i in $(seq 14); do
        echo "$got" | sed -n "${i}p" | grep -q "$(echo "$expected" | sed -n "${i}p")" || mismatch=yes
    done
fi
[ -z "$mismatch" ] && pass "the result file holds both runs whole" \
    || fail "the result file: $(echo; echo "$got")"
[ -f "$marker" ] && [ "$(stat -c %s "$marker")" -eq 3 ] \
    && pass "the second run's marker ($(stat -c '%A %u:%g' "$marker"))" \
    || fail "marker after the second run: $(ls -ln "$drive/TEST")"

echo "e2e-accounts: $failures failure(s)"
[ "$failures" -eq 0 ]
