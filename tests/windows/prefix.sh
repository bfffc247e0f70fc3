#!/usr/bin/env bash
# The Wine prefix the unit and window tests run in.
#   prefix.sh boot DIR HOLDER   makes it afresh, with the platform and fonts of the Linux tests,
#                               its server and desktop (kept up by the program HOLDER) running
#   prefix.sh stop DIR          ends its processes and removes it
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export WINEPREFIX=$2

# The Windows form of a host path, without Wine: its Z: drive is the host's root.
winepath_of() {
    printf 'Z:%s' "${1//\//\\}"
}
case "$1" in
boot)
    "$here/wine.sh" --stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    fonts=$(winepath_of /usr/share/fonts/truetype/dejavu)
    # What Wine starts here outlives this script, so none of it may hold ctest's output.
    {
        "$here/wine.sh" --boot
        # One server and one desktop for the whole run, started before any test. Otherwise the
        # first two tests, started together, both start the desktop, and now and then one of them
        # hangs or its timers never fire; and the server leaves a few seconds after each last
        # program, racing a test that starts just then.
        "$here/wine.sh" --serve
        "$here/wine.sh" "$3" &
        # Wine hands no QT_ variable on to its programs, so the tests' platform and fonts go into
        # the prefix's own environment.
        "$here/wine.sh" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f
        "$here/wine.sh" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "$fonts" /f
    } </dev/null >"$WINEPREFIX.log" 2>&1 || {
        cat "$WINEPREFIX.log" >&2
        exit 1
    }
    ;;
stop)
    "$here/wine.sh" --stop
    rm -rf "$WINEPREFIX" "$WINEPREFIX.log"
    ;;
*)
    echo "usage: prefix.sh boot|stop DIR" >&2
    exit 2
    ;;
esac
