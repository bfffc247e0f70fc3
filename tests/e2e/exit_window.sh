#!/usr/bin/env bash
# Closing the main window, by each way a user has, brings up the exit window on top of other
# programs' windows while the program runs on; leaving the exit window ends the program.
# Runs the real executable in a private X server with a window manager (for Alt+F4, the close
# request and the stacking of windows). Needs: Xvfb, openbox, wmctrl, xdotool, x11-utils.
# In the sanitizer build the program runs LeakSanitizer's check on its way out and ends with a
# failure status on a leak, so every exit below must end with status 0.
. "$(dirname "$0")/lib.sh"

exe=$(readlink -f "${1:?usage: exit_window.sh <path to the quarvel executable>}")
[[ -x $exe ]] || fail "$exe is not an executable"
for tool in Xvfb openbox wmctrl xdotool xprop xwininfo xmessage; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (apt-get install xvfb openbox wmctrl xdotool x11-utils)"
done

e2e_scratch_home
export NO_AT_BRIDGE=1
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
e2e_start_xvfb

pid=
fail() {
    echo "FAIL: $*" >&2
    echo "--- program output" >&2
    cat "$E2E_TMP/quarvel.log" >&2 2>/dev/null || true
    exit 1
}

openbox >"$E2E_TMP/openbox.log" 2>&1 &
wait_until 20 wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

# Another program's window, to hold the keyboard focus and to be stacked against.
xmessage -name quarvel-e2e-other -geometry 360x120+0+0 "another program" >/dev/null 2>&1 &
wait_until 20 xdotool search --onlyvisible --classname quarvel-e2e-other >/dev/null ||
    fail "the other program's window did not come up"
other=$(xdotool search --onlyvisible --classname quarvel-e2e-other | head -n1)

visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# True once the process has ended (a zombie until we collect it) or is gone.
process_ended() {
    [[ ! -e /proc/$pid ]] || [[ $(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -c1) == Z ]]
}
# Processes of this program that this test started and that still run.
program_processes() {
    local p
    for p in /proc/[0-9]*; do
        [[ $(readlink "$p/exe" 2>/dev/null) == "$exe" ]] || continue
        tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "HOME=$HOME" && echo "${p#/proc/}"
    done
}

main=
start_program() {
    "$exe" >>"$E2E_TMP/quarvel.log" 2>&1 &
    pid=$!
    has_windows() { [[ -n $(visible_windows) ]]; }
    wait_until 20 has_windows || fail "the main window did not come up"
    main=$(visible_windows | head -n1)
    [[ $(visible_windows | wc -l) -eq 1 ]] || fail "more than the main window came up"
}

exit_window=
# After the main window was asked to close: the exit window replaces it and the program runs on.
# With a second argument, the window that must keep the keyboard focus.
expect_exit_window() {
    local how=$1 keeps_focus=${2:-}
    exit_window_shown() {
        ! viewable "$main" && [[ $(visible_windows | wc -l) -eq 1 ]] &&
            [[ $(visible_windows) != "$main" ]]
    }
    wait_until 10 exit_window_shown || fail "$how: no exit window in place of the main window"
    exit_window=$(visible_windows)
    [[ $(xdotool getwindowname "$exit_window") == "$QUARVEL_TITLE" ]] ||
        fail "$how: the window shown is not the exit window"
    sleep 1
    process_ended && fail "$how: the program ended instead of showing the exit window"
    viewable "$exit_window" || fail "$how: the exit window went away by itself"
    xprop -id "$exit_window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
        fail "$how: the exit window is not kept above other windows"
    if [[ -n $keeps_focus ]]; then
        # It came up without taking the keyboard from the program that had it.
        [[ $(xdotool getwindowfocus -f) == "$keeps_focus" ]] ||
            fail "$how: the exit window took the keyboard focus"
    fi
    # Bringing another program forward does not cover it.
    xdotool windowactivate --sync "$other" || fail "$how: could not activate the other program"
    sleep 0.3
    above "$exit_window" "$other" || fail "$how: the exit window is below another program's window"
}

expect_program_gone() {
    local how=$1 status=0
    wait_until 10 process_ended || fail "$how: the program still runs after leaving the exit window"
    wait "$pid" || status=$?
    [[ $status -eq 0 ]] || fail "$how: the program ended with status $status"
    pid=
    [[ -z $(program_processes) ]] || fail "$how: a process of the program remains"
    echo "ok - $how"
}

# 1. File > Exit from the keyboard; leave by clicking Exit.
start_program
xdotool windowactivate --sync "$main" || fail "could not activate the main window"
xdotool key alt+f
sleep 0.5
xdotool key x
expect_exit_window "File > Exit"
# Exit sits at 400,184 (83 x 25) in the window's fixed layout.
xdotool mousemove --window "$exit_window" 441 196 click 1
expect_program_gone "File > Exit, then the Exit button"

# 2. A close request while another program has the keyboard; leave by closing the exit window.
start_program
# A click on the welcome text (nothing to open there) makes the program's last user action newer
# than the other program's activation: a window shown the ordinary way would now be given focus.
xdotool mousemove --window "$main" 20 100 click 1
sleep 0.3
xdotool windowactivate --sync "$other" || fail "could not activate the other program"
wmctrl -i -c "$main"
expect_exit_window "close request" "$other"
wmctrl -i -c "$exit_window"
expect_program_gone "close request, then closing the exit window"

# 3. Alt+F4 on the main window; leave by Alt+F4 on the exit window.
start_program
xdotool windowactivate --sync "$main" || fail "could not activate the main window"
xdotool key alt+F4
expect_exit_window "Alt+F4"
xdotool windowactivate --sync "$exit_window" || fail "could not activate the exit window"
xdotool key alt+F4
expect_program_gone "Alt+F4, then Alt+F4 on the exit window"

# 4. The exit window's own access key for Exit.
start_program
xdotool windowactivate --sync "$other" || fail "could not activate the other program"
wmctrl -i -c "$main"
expect_exit_window "close request again"
xdotool windowactivate --sync "$exit_window" || fail "could not activate the exit window"
xdotool key alt+x
expect_program_gone "close request again, then Alt+X"
