#!/usr/bin/env bash
# The real program started on each hostile settings file of tests/support/HostileSettings.h: the
# main window must come up within a few seconds, and afterwards the file must hold exactly what it
# held, or the same with only the remembered date replaced by today's.
# Usage: hostile_settings.sh <path to quarvel> <path to settings_cases>
. "$(dirname "$0")/lib.sh"
exe=$1
cases=$2
app=$(basename "$exe")
app=${app%.*}
bound=8 # seconds to the main window, generous for the sanitizer build on a busy machine
e2e_scratch_home
e2e_start_xvfb
# Today's date as the C locale's user sees it remembered (see reminder_locale.sh).
export LANG=C.UTF-8 LC_ALL=C.UTF-8

count=$("$cases" count)
for ((i = 0; i < count; i++)); do
    name=$("$cases" name "$i")
    export XDG_CONFIG_HOME="$E2E_TMP/case$i/config"
    "$cases" plant "$i" "$XDG_CONFIG_HOME" "$app" || fail "$name: could not plant the case"
    today=$(LC_ALL=C date +'%-d %b %Y')
    started=$(date +%s%N)
    "$exe" >"$E2E_TMP/case$i.log" 2>&1 &
    pid=$!
    e2e_wait_window "$QUARVEL_TITLE" "$bound" >/dev/null ||
        fail "$name: no main window within $bound s; $(cat "$E2E_TMP/case$i.log")"
    shown=$((($(date +%s%N) - started) / 1000000))
    kill "$pid"
    e2e_wait_gone "$pid" 10 || fail "$name: the program did not end"
    "$cases" check "$i" "$XDG_CONFIG_HOME" "$app" "$today" ||
        fail "$name: the settings file is not as expected"
    printf '%-50s main window after %5d ms, file as expected\n' "$name" "$shown"
done

echo "PASS"
