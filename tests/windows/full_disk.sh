#!/usr/bin/env bash
# The installed program writing onto a disk too small for what it writes (the small file system
# that ctest mounts, seen from Wine): --pdf fails with status 1, one line naming the cause, no file
# left and an older file kept byte for byte; a terminal answer into a full file is no success.
source "$(dirname "$0")/lib.sh"
disk=${QUARVEL_SMALL_DISK_HOST:?QUARVEL_SMALL_DISK_HOST names the small file system}
if ! mountpoint -q "$disk"; then
    echo "SKIP: no small file system at $disk (mounting it needs root)"
    exit 77
fi
rm -rf "${disk:?}"/*

write_pdf() {
    local target
    target=$(windows_path "$disk/$1")
    set +e
    "$wine" "$exe" --pdf "$target" Citrine >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    status=$?
    set -e
    err=$(tr -d '\r' <"$E2E_TMP/err")
    [ "$status" -eq 1 ] || fail "--pdf $1 onto a full disk: status $status"
    [ "$(wc -l <<<"$err")" -eq 1 ] && [[ $err == "Quarvel.exe: cannot write $target: "* ]] ||
        fail "--pdf $1 onto a full disk said: $err"
}

step "a new file"
write_pdf x.pdf
[ -z "$(ls -A "$disk")" ] || fail "left behind: $(ls -lA "$disk")"

step "over an older file"
head -c 6000 /dev/urandom >"$disk/old.pdf"
cp "$disk/old.pdf" "$E2E_TMP/old.pdf"
write_pdf old.pdf
cmp -s "$disk/old.pdf" "$E2E_TMP/old.pdf" || fail "the older file was changed"
[ "$(ls -A "$disk")" = old.pdf ] || fail "left behind: $(ls -lA "$disk")"

step "a terminal answer into a full file"
head -c 1M /dev/zero >"$disk/filler" 2>/dev/null || true
for option in --version --help "--find=insomnia"; do
    set +e
    "$wine" "$exe" "$option" >"$disk/answer.txt" 2>/dev/null
    status=$?
    set -e
    [ "$status" -ne 0 ] || fail "$option into a full file ended with status 0"
done
rm -rf "${disk:?}"/*
echo PASS
