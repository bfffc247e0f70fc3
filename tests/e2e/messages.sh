#!/usr/bin/env bash
# A message box stands above the window that raised it and takes the keyboard, under a window
# manager: the main window's complaint, and the exit window's, although that window is kept above
# all others. Needs: Xvfb, openbox, wmctrl, xdotool, x11-utils.
# Usage: messages.sh <path to quarvel>
. "$(dirname "$0")/lib.sh"
exe=$(readlink -f "${1:?usage: messages.sh <path to the quarvel executable>}")
for tool in Xvfb openbox wmctrl xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

e2e_scratch_home
export NO_AT_BRIDGE=1
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
e2e_start_xvfb

openbox >"$E2E_TMP/openbox.log" 2>&1 &
wait_until 20 wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

"$exe" >"$E2E_TMP/quarvel.log" 2>&1 &
pid=$!
main=$(e2e_wait_window "$QUARVEL_TITLE") || fail "the main window did not map"

# The program's message box showing now: its one window titled "Quarvel".
message_box() { xdotool search --all --onlyvisible --pid "$pid" --name '^Quarvel$' 2>/dev/null | head -n1; }
has_message_box() { [[ -n $(message_box) ]]; }
no_message_box() { [[ -z $(message_box) ]]; }

# Waits for the box, checks that it is above window $1 and has the keyboard, then answers it.
expect_box_above() {
    local owner=$1 how=$2 box
    wait_until 10 has_message_box || fail "$how: no message box came up"
    box=$(message_box)
    sleep 0.3
    above "$box" "$owner" || fail "$how: the message box is not above its window"
    [[ $(xdotool getwindowfocus -f) == "$box" ]] || fail "$how: the message box has no keyboard"
    # Enter goes to the box, not to the window beneath it.
    xdotool key Return
    wait_until 10 no_message_box || fail "$how: Enter did not answer the message box"
    echo "ok - $how"
}

echo "-- the main window's complaint"
xdotool windowactivate --sync "$main"
xdotool key alt+n # Next with no search chosen
expect_box_above "$main" "Next without a search"

echo "-- the exit window's complaints"
wmctrl -i -c "$main"
main_gone() { ! xwininfo -id "$main" 2>/dev/null | grep -q 'IsViewable'; }
wait_until 10 main_gone || fail "the main window did not close"
exit_window=$(e2e_wait_window "$QUARVEL_TITLE") || fail "no exit window"
[[ $exit_window != "$main" ]] || fail "the main window did not close"
xprop -id "$exit_window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the exit window is not kept above other windows"
# The user clicks into the first e-mail box (Frame2 at 8,216; the box at 240,24 in it, 225 x 19)
# and types a blank.
xdotool mousemove --window "$exit_window" 350 249 click 1
sleep 0.3
xdotool key space
expect_box_above "$exit_window" "a blank in an e-mail address"
# Refer A Friend Now (128,72 in the frame, 225 x 19) on a form that lacks the addresses.
xdotool mousemove --window "$exit_window" 248 297 click 1
expect_box_above "$exit_window" "submitting an incomplete referral"
kill "$pid"
echo "PASS"
