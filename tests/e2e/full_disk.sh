#!/usr/bin/env bash
# --pdf onto a disk too small for the sheet: status 1, one line naming the cause, no file left,
# and an older file of that name byte for byte as it was. The disk is the small file system that
# ctest mounts (QUARVEL_SMALL_DISK); without root there is none, and the test is skipped.
# Usage: full_disk.sh <path to quarvel>
. "$(dirname "$0")/lib.sh"
exe=$1
disk=${QUARVEL_SMALL_DISK:?QUARVEL_SMALL_DISK names the small file system}
if ! mountpoint -q "$disk"; then
    echo "SKIP: no small file system at $disk (mounting it needs root)"
    exit 77
fi
e2e_scratch_home
rm -rf "${disk:?}"/*

# Runs --pdf FILE Citrine with no display; sets status and err.
write_pdf() {
    set +e
    env -u DISPLAY "$exe" --pdf "$1" Citrine >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    status=$?
    set -e
    err=$(cat "$E2E_TMP/err")
    [ "$status" -eq 1 ] || fail "--pdf $1 onto a full disk: status $status"
    [ ! -s "$E2E_TMP/out" ] || fail "--pdf $1 wrote on stdout: $(cat "$E2E_TMP/out")"
    [ "$err" = "quarvel: cannot write $1: No space left on device" ] ||
        fail "--pdf $1 onto a full disk said: $err"
}

echo "-- a new file"
write_pdf "$disk/x.pdf"
[ -z "$(ls -A "$disk")" ] || fail "left behind: $(ls -lA "$disk")"

echo "-- over an older file"
head -c 6000 /dev/urandom >"$disk/old.pdf"
cp "$disk/old.pdf" "$E2E_TMP/old.pdf"
write_pdf "$disk/old.pdf"
cmp "$disk/old.pdf" "$E2E_TMP/old.pdf" || fail "the older file was changed"
[ "$(ls -A "$disk")" = old.pdf ] || fail "left behind: $(ls -lA "$disk")"
rm -f "$disk/old.pdf"
echo PASS
