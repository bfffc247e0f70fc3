#!/usr/bin/env bash
# A second copy of the installed program is refused even where its lock file cannot be made: a
# file where its folder goes, or the local application data folder read-only (the read-only file
# system that ctest mounts there; root writes to anything else).
source "$(dirname "$0")/lib.sh"
wine_desktop
folder="$local_app_data/Quarvel"

# Starts two copies: the first must open its window, the second be refused with the box.
two_starts() {
    "$wine" "$exe" >"$E2E_TMP/first.log" 2>&1 &
    local first=$!
    local main
    main=$(e2e_wait_window "$QUARVEL_TITLE" 60) || fail "$1: no main window"
    "$wine" "$exe" >"$E2E_TMP/second.log" 2>&1 &
    local second=$!
    local box
    box=$(e2e_wait_window Quarvel 30) || fail "$1: the second copy was not refused"
    xdotool windowactivate --sync "$box" key Return
    e2e_wait_gone "$second" 30 || fail "$1: the second copy did not end"
    e2e_alive "$first" || fail "$1: the first copy ended"
    [ "$(xdotool search --onlyvisible --name "^$QUARVEL_TITLE\$" | wc -l)" = 1 ] ||
        fail "$1: more than one main window"
    grep -q "starting without the check" "$E2E_TMP/first.log" "$E2E_TMP/second.log" &&
        fail "$1: a copy started unguarded: $(cat "$E2E_TMP"/*.log)"
    "$wine" --stop
    e2e_wait_gone "$first" 30 || fail "$1: the first copy did not end"
}

step "a file where the folder goes"
rm -rf "$folder"
echo "not a folder" >"$folder"
two_starts "a file in the folder's place"
rm -f "$folder"

step "the local application data folder read-only"
if [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$local_app_data"
    mount -t tmpfs -o ro,size=64k quarvel-read-only "$local_app_data"
    trap 'umount "$local_app_data" 2>/dev/null || true; "$wine" --stop; e2e_cleanup' EXIT
    two_starts "a read-only folder"
    umount "$local_app_data"
else
    echo "skipped: mounting a read-only folder needs root"
fi
echo PASS
