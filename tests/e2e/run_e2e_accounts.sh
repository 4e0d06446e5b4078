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

# shellcheck source=e2e_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
accounts_setup e2e-accounts

pupil_settings 1 >"$work/settings.txt"
"$writeconfig" "$drive/TEST/TAMRESKA.CFG" "$work/settings.txt" || fail "write-config"
chown "0:$pupils" "$drive/TEST"
chmod 2775 "$drive/TEST"
result=$drive/TEST/TAMRESKA01.CSV
marker=$drive/TEST/TAMRESKA.0AS

start_xvfb "$work"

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
# Both runs whole, one after the other.
check_lines "the result file holds both runs whole" "$result" \
    "$(run_lines 10b 3 "Ivan Petrov"; run_lines 11a 12 "Maria Ivanova")"
[ -f "$marker" ] && [ "$(stat -c %s "$marker")" -eq 3 ] \
    && pass "the second run's marker ($(stat -c '%A %u:%g' "$marker"))" \
    || fail "marker after the second run: $(ls -ln "$drive/TEST")"

echo "e2e-accounts: $failures failure(s)"
[ "$failures" -eq 0 ]
