#!/usr/bin/env bash
# Runs a Windows program under Debian's 64-bit Wine in $WINEPREFIX, quietly, with no menu entries
# written into the host's desktop and no prompt for Wine's optional Mono and Gecko.
#   wine.sh PROGRAM ARGS...   run it and pass its exit status on
#   wine.sh --qtest TEST ARGS run a QtTest program and print its report: its own output reaches
#                             only a console, and a test run by ctest has none
#   wine.sh --boot            make the prefix $WINEPREFIX
#   wine.sh --serve           keep the prefix's server running until --stop
#   wine.sh --stop            end every process of the prefix
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix}"
export WINEPREFIX WINEARCH=win64 WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
server=/usr/lib/wine/wineserver
[ -x "$server" ] || server=$(command -v wineserver)
case "${1:-}" in
--boot)
    "$wine" wineboot --init >/dev/null 2>&1
    "$server" -w
    ;;
--serve)
    "$server" -p
    ;;
--stop)
    "$server" -k 2>/dev/null || true
    ;;
--qtest)
    shift
    report=$(mktemp /tmp/quarvel-qtest.XXXXXX)
    trap 'rm -f "$report"' EXIT
    status=0
    "$wine" "$@" -o "$report,txt" || status=$?
    tr -d '\r' <"$report"
    exit $status
    ;;
*)
    exec "$wine" "$@"
    ;;
esac
