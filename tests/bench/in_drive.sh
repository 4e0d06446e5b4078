#!/bin/sh
# in_drive.sh DRIVE COMMAND [ARGS...]: runs the command with its current folder DRIVE/work, in a
# private mount namespace where DRIVE is the root of its own mount (so the program's \TEST is
# DRIVE/TEST, never the real /TEST). Status 77 where no private mount namespace is allowed.
drive=$1
shift
mkdir -p "$drive/TEST" "$drive/work"
inner='d=$0; mount --bind "$d" "$d" && cd "$d/work" && exec "$@"'
if unshare --user --map-root-user --mount true 2>/dev/null; then
    exec unshare --user --map-root-user --mount sh -c "$inner" "$drive" "$@"
elif unshare --mount true 2>/dev/null; then
    exec unshare --mount sh -c "$inner" "$drive" "$@"
fi
echo "in_drive.sh: this machine allows no private mount namespace (unshare)" >&2
exit 77
