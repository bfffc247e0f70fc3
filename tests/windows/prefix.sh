#!/usr/bin/env bash
# The Wine prefix the unit and window tests run in.
#   prefix.sh boot DIR   makes it afresh, with the platform and fonts of the Linux tests
#   prefix.sh stop DIR   ends its processes and removes it
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export WINEPREFIX=$2
case "$1" in
boot)
    "$here/wine.sh" --stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$here/wine.sh" --boot
    # Wine hands no QT_ variable on to its programs, so the tests' platform and fonts go into the
    # prefix's own environment.
    "$here/wine.sh" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null
    "$here/wine.sh" reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /f >/dev/null \
        /d "$("$here/wine.sh" winepath -w /usr/share/fonts/truetype/dejavu | tr -d '\r')"
    ;;
stop)
    "$here/wine.sh" --stop
    rm -rf "$WINEPREFIX"
    ;;
*)
    echo "usage: prefix.sh boot|stop DIR" >&2
    exit 2
    ;;
esac
