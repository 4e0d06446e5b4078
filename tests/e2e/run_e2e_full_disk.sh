#!/usr/bin/env bash
# End-to-end test of a result file on a full disk: the real binary under Xvfb on a small
# loop-mounted ext4 file system that is filled up before the pupil registers. The start line
# cannot be written whole; the file must stay byte for byte what it was, also when it is
# append-only (chattr +a) and cannot be cut back. Needs the superuser
# (loop devices) and a private mount namespace; skipped (status 77) without them.
#   run_e2e_full_disk.sh VELARIS WRITE-CONFIG
set -uo pipefail
velaris=$1
writeconfig=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${E2E_FULL_DISK_INSIDE:-}" ]; then
    for tool in Xvfb xdotool mkfs.ext4; do
        command -v "$tool" >/dev/null || { echo "e2e-full-disk: skipped: $tool is missing"; exit 77; }
    done
    if [ "$(id -u)" -ne 0 ] || ! unshare --mount true 2>/dev/null; then
        echo "e2e-full-disk: skipped: loop mounts need the superuser and a private mount namespace"
        exit 77
    fi
    E2E_FULL_DISK_INSIDE=1 exec unshare --mount --propagation private "$0" "$@"
fi

work=$(mktemp -d "$(pwd)/e2e-full-disk.XXXXXX")
drive=$work/drive
mkdir -p "$drive"
xvfb_pid=
pid=
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    umount "$drive" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A new 4 MB ext4 file system on the drive folder.
new_disk() {
    umount "$drive" 2>/dev/null
    rm -f "$work/disk.img"
    truncate -s 4M "$work/disk.img"
    mkfs.ext4 -q -F -m 0 -b 1024 "$work/disk.img" && mount -o loop "$work/disk.img" "$drive"
}
if ! new_disk; then
    echo "e2e-full-disk: skipped: no loop-mounted ext4 here"
    exit 77
fi

# Fills the drive until nothing more goes on it. One file written until the disk is full is not
# always enough (seen on a slower machine: the start line then found room): ext4 may hold blocks
# for a growing file (its preallocation) and give them back after the file is written back and
# closed. Each round writes a new file until the disk is full, writes it back and closes it once
# more; the disk is full when a round can place nothing and no block is free.
fill_disk() {
    local round
    for round in $(seq 20); do
        dd if=/dev/zero of="$drive/FILL.$round" bs=1k 2>/dev/null
        sync
        : >>"$drive/FILL.$round"   # a close once written back releases the file's reserve
        sync
        if [ "$(stat -c %s "$drive/FILL.$round")" -eq 0 ] && [ "$(stat -f -c %a "$drive")" -eq 0 ]; then
            echo "e2e-full-disk: the disk is full after $round round(s)"
            return 0
        fi
    done
    return 1
}

# shellcheck source=e2e_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
start_xvfb "$work"

# full_disk_case WHAT [ATTRIBUTE]: the pupil registers on a full disk; the result file is given
# the attribute (chattr) first. Its start line cannot be written whole: the file must stay byte
# for byte what it was.
full_disk_case() {
    local what=$1
    new_disk || { fail "$what: no new disk"; return; }
    mkdir -p "$drive/TEST" "$drive/work"
    "$writeconfig" "$drive/TEST/TAMRESKA.CFG" "$here/road.txt" || fail "write-config"
    # An earlier run's lines, ending 30 bytes short of a page (and of a block): the start line
    # fits in part, the rest needs a new block.
    result=$drive/TEST/TAMRESKA03.CSV
    printf 'TAMRESKA,9a, 1,Earlier, Date ,01-02-2026\r\n' >"$result"
    head -c $((4096 - 30 - $(stat -c %s "$result") - 2)) /dev/zero | tr '\0' 'x' >>"$result"
    printf '\r\n' >>"$result"
    cp "$result" "$work/before.csv"
    if [ -n "${2:-}" ] && ! chattr "$2" "$result"; then
        echo "e2e-full-disk: $what: skipped: chattr $2 is not taken here"
        return
    fi

    (cd "$drive/work" && exec "$velaris") >"$work/out.log" 2>&1 &
    pid=$!
    if win=$(wait_window 'Версия 1\.27$' 150); then
        fill_registration "Ivan Petrov" 3 "10b"
        # The disk fills up while the start page is shown, just before the pupil registers.
        fill_disk || fail "$what: the disk could not be filled: $(stat -f -c '%a blocks free' "$drive")"
        click_at 10000 7050 1100 400                           # Въведи
        if box=$(wait_window '^Веларис$' 150); then
            pass "$what: the failed write is reported"
            xdotool windowfocus --sync "$box" 2>/dev/null
            xdotool key Return
        else
            fail "$what: no message for the failed write"
        fi
        if cmp -s "$result" "$work/before.csv"; then
            pass "$what: the result file is byte for byte what it was"
        else
            fail "$what: the result file changed ($(stat -f -c '%a blocks free' "$drive")): $(stat -c %s "$result") bytes, was $(stat -c %s "$work/before.csv"); it ends: $(tail -c 60 "$result" | od -c | tail -n 3)"
        fi
    else
        fail "$what: no start page"; cat "$work/out.log"
    fi
    kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=
    chattr -a "$result" 2>/dev/null
}

full_disk_case "a result file"
# Append-only (a room that keeps the results from the pupils): the program cannot cut back what
# it wrote, so nothing may be written that does not fit whole.
full_disk_case "an append-only result file" +a

echo "e2e-full-disk: $failures failure(s)"
[ "$failures" -eq 0 ]
