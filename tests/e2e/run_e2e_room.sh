#!/usr/bin/env bash
# End-to-end test of the room that keeps the results and the configuration from the pupils (the
# README's "A room that keeps results and configuration from the pupils"): \TEST root's and the
# pupils' group's with the set-group-ID and sticky bits (3775), the configuration root's (0644),
# the result file made beforehand by the teacher (root:pupils, 0664) and append-only
# (chattr +a). The real binary under Xvfb, under two pupils' user ids:
# - both pupils' runs append, whole, one after the other;
# - the second pupil cannot empty, cut, delete, rename or take over the results, nor delete,
#   rename or replace the configuration, and the files stay as they were;
# - a run with ShowHelpMaterial = 0, which would delete the earlier results, reports at each of
#   its three tries that they could not be deleted and appends its lines: nothing is lost;
#   with the result file at 0620 the pupils cannot read it and the run still appends;
# - a marker left by another pupil, even one the run cannot open, does not stop a start; one that
#   a pupil empties stops every start (message 10) until the teacher deletes it.
# Needs the superuser (other user ids, a private mount) and a file system that takes the
# append-only attribute; skipped (status 77) without.
#   run_e2e_room.sh VELARIS WRITE-CONFIG
set -uo pipefail
velaris=$(realpath "$1")
writeconfig=$(realpath "$2")

# shellcheck source=e2e_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
accounts_setup e2e-room
need_tools e2e-room chattr lsattr

touch "$work/probe"
if ! chattr +a "$work/probe" 2>/dev/null; then
    echo "e2e-room: skipped: the file system of $work does not take chattr +a"
    exit 77
fi
chattr -a "$work/probe"

tests=$drive/TEST
config=$tests/TAMRESKA.CFG
result=$tests/TAMRESKA01.CSV
marker=$tests/TAMRESKA.0AS

# The room, as the README sets it up.
pupil_settings 1 >"$work/settings.txt"
"$writeconfig" "$config" "$work/settings.txt" || fail "write-config"
chown "0:$pupils" "$tests"
chmod 3775 "$tests"
chown 0:0 "$config"
chmod 0644 "$config"
install -o 0 -g "$pupils" -m 0664 /dev/null "$result"
chattr +a "$result"

start_xvfb "$work"

pupil_run "$first_uid" "Ivan Petrov" 3 "10b"
pupil_run "$second_uid" "Maria Ivanova" 12 "11a"
check_lines "both runs are appended whole" "$result" \
    "$(run_lines 10b 3 "Ivan Petrov"; run_lines 11a 12 "Maria Ivanova")"
[ "$(stat -c %u "$marker" 2>/dev/null)" = "$first_uid" ] \
    && pass "the second start took over the first pupil's marker, which it cannot delete" \
    || fail "the marker: $(ls -ln "$tests")"

# What the second pupil tries on the results and the configuration.
as_pupil() { setpriv --reuid="$second_uid" --regid="$second_uid" --groups="$pupils" "$@"; }
cannot() {  # what command...
    local what=$1
    shift
    if as_pupil "$@" 2>/dev/null; then fail "a pupil can $what"; else pass "a pupil cannot $what"; fi
}
cp "$result" "$work/result-before"
cp "$config" "$work/config-before"
pupil_settings 1 | sed 's/^ShowHelpMaterial = 1$/ShowCorrectAnswer = 1\nTrainingMode = 1/' \
    >"$work/cheat.txt"
as_pupil "$writeconfig" "$tests/MINE.CFG" "$work/cheat.txt" \
    || fail "a pupil cannot write a file of their own in TEST"
cannot "empty the results" sh -c ': >"$0"' "$result"
cannot "cut the results" truncate -s 0 "$result"
cannot "delete the results" rm -f "$result"
cannot "rename the results" mv "$result" "$tests/OLD.CSV"
cannot "keep the results to themselves" chmod 0600 "$result"
cannot "lift the append-only attribute" chattr -a "$result"
cannot "delete the configuration" rm -f "$config"
cannot "rename the configuration" mv "$config" "$tests/OLD.CFG"
cannot "write a configuration over it" "$writeconfig" "$config" "$work/cheat.txt"
cannot "move a configuration of their own over it" mv "$tests/MINE.CFG" "$config"
cmp -s "$result" "$work/result-before" && lsattr "$result" | grep -q '^[^ ]*a' \
    && [ "$(stat -c '%a %u:%g' "$result")" = "664 0:$pupils" ] \
    && pass "the results are as they were, append-only" \
    || fail "the results changed: $(ls -ln "$result"; lsattr "$result")"
cmp -s "$config" "$work/config-before" && [ "$(stat -c '%a %u:%g' "$config")" = "644 0:0" ] \
    && pass "the configuration is as it was" || fail "the configuration changed: $(ls -ln "$config")"
as_pupil cat "$result" >/dev/null 2>&1 && pass "a pupil can read the results at 0664" \
    || fail "a pupil cannot read the results at 0664"

# At 0620 (set before the append-only attribute, which forbids a change of mode even to root)
# the pupils cannot read the results; the program only appends to them.
chattr -a "$result" && chmod 0620 "$result" && chattr +a "$result"
cannot "read the results at 0620" cat "$result"

# The first pupil's marker is writable for the group: the second pupil can empty it, which
# stands for a run going on. Every start is then refused (message 10), and only the teacher can
# delete it.
as_first() { setpriv --reuid="$first_uid" --regid="$first_uid" --groups="$pupils" "$@"; }
as_pupil sh -c ': >"$0"' "$marker" || fail "a pupil cannot empty another pupil's marker"
cannot "delete another pupil's marker" rm -f "$marker"
if pupil_start "$second_uid"; then
    fail "a start with an emptied marker is not refused"
    kill -9 "$pid" 2>/dev/null
else
    wait_exit "$pid"; status=$?
    [ "$start_boxes" -eq 1 ] && [ "$status" -ne 0 ] && [ "$status" -ne 124 ] \
        && pass "an emptied marker refuses the start (one message, status $status)" \
        || fail "an emptied marker: $start_boxes message(s), status $status"
fi
pid=
rm -f "$marker"

# A marker that the first pupil keeps to themselves does not stop a start: the run goes on
# without one.
as_first sh -c 'printf " \r\n" >"$0" && chmod 0600 "$0"' "$marker" \
    || fail "a pupil cannot make a marker of their own"
# ShowHelpMaterial = 0: the earlier results would be deleted at the start-up, at the
# registration and at the end; each try is reported and the run's lines are appended.
pupil_settings 0 >"$work/settings.txt"
"$writeconfig" "$config" "$work/settings.txt" || fail "write-config"
pupil_run "$second_uid" "Petar Georgiev" 7 "9v" "1 1 1"
check_lines "with ShowHelpMaterial = 0 every run is kept, the new one appended whole" "$result" \
    "$(run_lines 10b 3 "Ivan Petrov"; run_lines 11a 12 "Maria Ivanova"; run_lines 9v 7 "Petar Georgiev")"
[ "$(stat -c '%a %s %u' "$marker")" = "600 3 $first_uid" ] \
    && pass "the marker the run could not open is untouched" \
    || fail "the marker: $(ls -ln "$marker")"

echo "e2e-room: $failures failure(s)"
[ "$failures" -eq 0 ]
