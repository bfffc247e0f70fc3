#!/usr/bin/env bash
# A file system of 12 KiB, too small for any sheet, for the tests of what a full disk does; or an
# empty read-only one, for the tests of a folder that cannot be written to even by root.
#   small_disk.sh mount DIR [read-only]   mounts it at DIR (made if need be)
#   small_disk.sh unmount DIR             unmounts it again
# Mounting needs root; without it DIR stays an ordinary folder, and the tests that need the file
# system say they were skipped.
set -u
action=$1
dir=$2
case "$action" in
mount)
    mkdir -p "$dir"
    mountpoint -q "$dir" && umount "$dir"
    if [ "$(id -u)" -ne 0 ]; then
        echo "small_disk.sh: not root, so no small file system at $dir"
        exit 0
    fi
    options=size=12k,mode=1777
    [ "${3:-}" = read-only ] && options=$options,ro
    mount -t tmpfs -o "$options" quarvel-small-disk "$dir"
    ;;
unmount)
    if mountpoint -q "$dir"; then
        umount "$dir"
    fi
    rmdir "$dir" 2>/dev/null || true
    ;;
*)
    echo "usage: small_disk.sh mount DIR [read-only] | unmount DIR" >&2
    exit 2
    ;;
esac
