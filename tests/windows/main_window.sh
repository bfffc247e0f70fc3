#!/usr/bin/env bash
# The installed program's windows under Wine, with openbox: the main window, the reminder's date in
# the registry, a second copy refused, a maker's link handed to the browser, and the exit window
# kept on top that ends the program.
# QUARVEL_SHOTS=DIR keeps screenshots of the main and exit windows there.
source "$(dirname "$0")/lib.sh"

# Wine hands web addresses to xdg-open; this one writes them down.
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_TMP/opened"
STANDIN
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"
wine_desktop
"$wine" reg delete "$settings_key" /f >/dev/null 2>&1 || true

step "first start"
"$wine" "$exe" >"$E2E_TMP/first.log" 2>&1 &
first=$!
main=$(e2e_wait_window "$QUARVEL_TITLE" 60) || fail "no window \"$QUARVEL_TITLE\""
wait_until 10 "$wine" reg query "$settings_key" >/dev/null 2>&1 || fail "no reminder value"
"$wine" reg export "$settings_key" 'C:\reminder.reg' /y >/dev/null
# The key "Duration" and today's date in the prefix's short date form (en-US), each scrambled and
# stored through the ANSI code page as earlier copies stored them.
date=$(python3 "$here/reminder_value.py" "$drive_c/reminder.reg") ||
    fail "no reminder date: $(iconv -f UTF-16 -t UTF-8 "$drive_c/reminder.reg")"
[ "$date" = "$(date +%-m/%-d/%Y)" ] || fail "the reminder's date is $date, not today"
[ -n "${QUARVEL_SHOTS:-}" ] && mkdir -p "$QUARVEL_SHOTS" &&
    import -window root "$QUARVEL_SHOTS/main-window.png"

step "second start refused"
"$wine" "$exe" >"$E2E_TMP/second.log" 2>&1 &
second=$!
box=$(e2e_wait_window Quarvel 30) || fail "no \"Application is already running\" box"
xdotool windowactivate --sync "$box" key Return
e2e_wait_gone "$second" 30 || fail "the second copy did not end"
e2e_alive "$first" || fail "the first copy ended"

step "a maker's link"
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key o
wait_until 30 test -s "$E2E_TMP/opened" || fail "no address reached the browser"
[ "$(cat "$E2E_TMP/opened")" = "http://$(e2e_config MAIN_HOST)/quarvel/quarvel-help.html" ] ||
    fail "wrong address: $(cat "$E2E_TMP/opened")"

step "exit window"
xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
exit_window=$(e2e_wait_window "$QUARVEL_TITLE" 30) || fail "no exit window"
# Kept above other windows, as the window manager is told.
wait_until 10 sh -c "xprop -id $exit_window _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
    fail "the exit window is not kept on top: $(xprop -id "$exit_window" _NET_WM_STATE)"
[ -n "${QUARVEL_SHOTS:-}" ] && import -window root "$QUARVEL_SHOTS/exit-window.png"
wmctrl -ic "$exit_window"
e2e_wait_gone "$first" 30 || fail "the program did not end from the exit window"
echo PASS
