#!/usr/bin/env bash
# The real program in a real X server: it starts once per user, refuses a second copy, survives a
# killed copy, and says so plainly when there is no display at all.
# Usage: main_window.sh <path to quarvel> [folder for screenshots]
. "$(dirname "$0")/lib.sh"
exe=$1
shots=${2:-}
e2e_scratch_home

echo "-- no display"
set +e
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$exe" 2>&1)
status=$?
set -e
[ "$status" -ne 0 ] || fail "started without a display"
[ "$status" -lt 128 ] || fail "died of a signal ($status) without a display"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "expected one line, got: $out"
printf '%s\n' "$out" | grep -qi "display" || fail "the line does not mention the display: $out"

e2e_start_xvfb

echo "-- first copy"
"$exe" >"$E2E_TMP/first.log" 2>&1 &
first=$!
main=$(e2e_wait_window "$QUARVEL_TITLE") || fail "the main window did not map"
if [ -n "$shots" ]; then
    mkdir -p "$shots"
    sleep 0.5
    import -window root "$shots/main-window.png" 2>/dev/null || true
fi

echo "-- second copy"
"$exe" >"$E2E_TMP/second.log" 2>&1 &
second=$!
box=$(e2e_wait_window "Quarvel") || fail "the second copy showed no message box"
[ -z "$(xdotool search --onlyvisible --name "^$QUARVEL_TITLE\$" | grep -v "^$main\$" || true)" ] ||
    fail "the second copy showed a main window"
e2e_alive "$second" || fail "the second copy ended before its message was answered"
xdotool windowfocus --sync "$box" key Return
e2e_wait_gone "$second" 10 || fail "the second copy did not end after OK"
wait "$second" && status=0 || status=$?
[ "$status" -eq 0 ] || fail "the second copy ended with status $status"
e2e_alive "$first" || fail "the first copy ended"
xdotool search --onlyvisible --name "^$QUARVEL_TITLE\$" | grep -qx "$main" || fail "the main window went away"

echo "-- a killed copy does not block the next start"
kill -9 "$first"
e2e_wait_gone "$first" 10 || fail "kill -9 did not end the first copy"
"$exe" >"$E2E_TMP/third.log" 2>&1 &
third=$!
e2e_wait_window "$QUARVEL_TITLE" >/dev/null || fail "no main window after a killed copy"
kill -9 "$third"

echo "PASS"
