#!/usr/bin/env bash
# While Quarvel runs, neither the installer (over an older build) nor the uninstaller touches a
# file: silently they end with a non-zero status; interactively a box says Quarvel is running and
# offers Retry and Cancel. Cancel leaves every file and key as it was; Retry, once Quarvel has
# ended, goes on to the end.
# QUARVEL_SHOTS=DIR keeps a screenshot of the box there.
#   running_copy.sh INSTALLER OLDER_INSTALLER
installer=$(realpath "$1")
older=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
own_prefix
wine_desktop
setup="Quarvel $QUARVEL_VERSION Setup"
# The uninstaller is the older build's until this one is installed.
older_uninstall="Quarvel $(installer_version "$older") Uninstall"
uninstall="Quarvel $QUARVEL_VERSION Uninstall"
running="Quarvel is running. Close it, then click Retry"
"$wine" "$older" /S || fail "the older installer failed"
older_state=$(installation)

start_quarvel() {
    "$wine" "$exe" >"$E2E_TMP/quarvel.log" 2>&1 &
    quarvel=$!
    e2e_wait_window "$QUARVEL_TITLE" 60 >/dev/null || fail "Quarvel did not start"
}

# Nothing of the installation has changed since Quarvel started, and Quarvel still runs.
unchanged() {
    local now
    now=$(installation)
    [ "$now" = "$older_state" ] ||
        fail "$1 changed the installation: $(diff <(echo "$older_state") <(echo "$now"))"
    e2e_alive "$quarvel" || fail "Quarvel ended"
}

# The box over the page of window $1: it says Quarvel is running and offers Retry and Cancel.
running_box() {
    local box
    box=$(wait_text "$running" 60) || fail "no box says Quarvel is running: $(window_texts)"
    local title=${box%%$'\t'*}
    [ "$title" = "$1" ] || fail "the box is titled \"$title\""
    window_texts | grep -qxF "$title"$'\tButton\t&Retry\t0' || fail "the box offers no Retry"
    window_texts | grep -qxF "$title"$'\tButton\tCancel\t0' || fail "the box offers no Cancel"
}

# Cancels in the box over window $1; the page then says the work was aborted, and closing it ends
# the program with a non-zero status.
cancel_in_box() {
    local job=$1
    press "$2" Escape
    wait_text "$3" 30 >/dev/null || fail "no \"$3\" page: $(window_texts)"
    press "$2" Return
    e2e_wait_gone "$job" 30 || fail "it did not end"
    if wait "$job"; then fail "it ended with status 0"; fi
}

start_quarvel

step "silent install"
status=0
"$wine" "$installer" /S || status=$?
[ "$status" != 0 ] || fail "the silent install ended with status 0"
unchanged "the silent install"

step "silent uninstall"
status=0
uninstall_waiting "$app_dir" /S || status=$?
[ "$status" != 0 ] || fail "the silent uninstall ended with status 0"
unchanged "the silent uninstall"

step "install, Cancel in the box"
"$wine" "$installer" >"$E2E_TMP/setup.log" 2>&1 &
job=$!
wait_text "Welcome to $setup" >/dev/null || fail "no welcome page: $(window_texts)"
press "$setup" Return
running_box "$setup"
[ -n "${QUARVEL_SHOTS:-}" ] && mkdir -p "$QUARVEL_SHOTS" &&
    import -window root "$QUARVEL_SHOTS/installer-running-copy.png"
cancel_in_box "$job" "$setup" "Installation Aborted"
unchanged "Cancel in the installer's box"

step "uninstall, Cancel in the box"
uninstall_waiting "$app_dir" >"$E2E_TMP/uninstall.log" 2>&1 &
job=$!
wait_text "Uninstall Quarvel $(installer_version "$older")" >/dev/null ||
    fail "no confirm page: $(window_texts)"
press "$older_uninstall" Return
running_box "$older_uninstall"
[ -n "${QUARVEL_SHOTS:-}" ] && import -window root "$QUARVEL_SHOTS/uninstaller-running-copy.png"
cancel_in_box "$job" "$older_uninstall" "Uninstallation Aborted"
unchanged "Cancel in the uninstaller's box"

step "install, Retry once Quarvel has ended"
"$wine" "$installer" >"$E2E_TMP/setup.log" 2>&1 &
job=$!
wait_text "Welcome to $setup" >/dev/null || fail "no welcome page: $(window_texts)"
press "$setup" Return
running_box "$setup"
kill "$quarvel"
e2e_wait_gone "$quarvel" 30 || fail "Quarvel did not end"
press "$setup" Return
wait_text "Completing $setup" >/dev/null || fail "no finish page: $(window_texts)"
press "$setup" space # "Run Quarvel" unticked
! ticked "Run Quarvel" || fail "\"Run Quarvel\" is still ticked"
press "$setup" Return
e2e_wait_gone "$job" 30 || fail "the installer did not end"
wait "$job" || fail "the installer ended with status $?"
cmp -s "$app_dir/Quarvel.exe" "$(dirname "$installer")/stage/Quarvel.exe" ||
    fail "Quarvel.exe was not replaced"
"$wine" reg query "$uninstall_key" /v DisplayVersion | grep -qF "$QUARVEL_VERSION" ||
    fail "the entry does not name version $QUARVEL_VERSION"
sleep 2
[ -z "$(quarvel_processes)" ] || fail "Quarvel started with \"Run Quarvel\" unticked"

step "uninstall, Retry once Quarvel has ended"
start_quarvel
uninstall_waiting "$app_dir" >"$E2E_TMP/uninstall.log" 2>&1 &
job=$!
wait_text "Uninstall Quarvel $QUARVEL_VERSION" >/dev/null || fail "no confirm page: $(window_texts)"
press "$uninstall" Return
running_box "$uninstall"
kill "$quarvel"
e2e_wait_gone "$quarvel" 30 || fail "Quarvel did not end"
press "$uninstall" Return
wait_text "Completing $uninstall" >/dev/null || fail "no finish page: $(window_texts)"
press "$uninstall" Return
e2e_wait_gone "$job" 30 || fail "the uninstaller did not end"
wait "$job" || fail "the uninstaller ended with status $?"
expect_uninstalled
echo PASS
