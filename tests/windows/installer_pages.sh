#!/usr/bin/env bash
# The installer and the uninstaller page by page, as a user clicks through them: the welcome page,
# the folder, the progress and the finish page with "Run Quarvel" ticked, which starts the program
# once; the uninstaller's confirm and finish pages. Both carry the program's icon.
# QUARVEL_SHOTS=DIR keeps screenshots of the installer's welcome and finish pages there.
#   installer_pages.sh INSTALLER OLDER_INSTALLER
installer=$(realpath "$1")
source "$(dirname "$0")/lib.sh"
own_prefix
wine_desktop
setup="Quarvel $QUARVEL_VERSION Setup"
uninstall="Quarvel $QUARVEL_VERSION Uninstall"
shot() {
    if [ -n "${QUARVEL_SHOTS:-}" ]; then
        mkdir -p "$QUARVEL_SHOTS"
        import -window root "$QUARVEL_SHOTS/$1.png"
    fi
}

# The program's icon in every size, and no other, among the icons of the Windows program $1.
program_icon() {
    local name ours theirs=""
    ours=$(for png in "$here"/../../src/icons/quarvel-*.png; do md5sum <"$png"; done | sort)
    for name in $(wrestool -l --type=3 "$1" | sed -n 's/.*--name=\([0-9]*\) .*/\1/p'); do
        theirs+="$(wrestool -x --raw --type=3 --name="$name" "$1" | md5sum)"$'\n'
    done
    [ "$(sort <<<"${theirs%$'\n'}")" = "$ours" ] || fail "$1 does not carry the program's icon"
}

step "the installer's icon"
program_icon "$installer"

step "welcome, folder, progress, finish"
"$wine" "$installer" >"$E2E_TMP/setup.log" 2>&1 &
job=$!
wait_text "Welcome to $setup" >/dev/null || fail "no welcome page: $(window_texts)"
shot installer-welcome
press "$setup" Return
wait_text "Choose Install Location" >/dev/null || fail "no folder page: $(window_texts)"
window_texts | grep -qP "^$setup\\s*\\tEdit\\tC:\\\\Program Files\\\\Quarvel\\t" ||
    fail "the folder proposed is not C:\\Program Files\\Quarvel: $(window_texts)"
press "$setup" Return
wait_text "Completing $setup" 120 >/dev/null || fail "no finish page: $(window_texts)"
ticked "Run Quarvel" || fail "no ticked \"Run Quarvel\": $(window_texts)"
shot installer-finish
press "$setup" Return
e2e_wait_gone "$job" 30 || fail "the installer did not end"
wait "$job" || fail "the installer ended with status $?"
[ -f "$app_dir/Quarvel.exe" ] || fail "no Quarvel.exe in Program Files"

step "\"Run Quarvel\" started it once"
main=$(e2e_wait_window "$QUARVEL_TITLE" 60) || fail "Quarvel did not start"
sleep 5
[ "$(quarvel_processes | wc -l)" = 1 ] || fail "not one Quarvel: $(quarvel_processes)"
[ "$(xdotool search --onlyvisible --name "^$QUARVEL_TITLE\$" | wc -l)" = 1 ] ||
    fail "more than one main window"
! xdotool search --onlyvisible --name '^Quarvel$' >/dev/null || fail "a second copy was refused"
kill "$(quarvel_processes)"
wait_until 30 test -z "$(quarvel_processes)" || fail "Quarvel did not end"

step "the uninstaller's icon"
program_icon "$app_dir/Uninstall.exe"

step "confirm, progress, finish"
uninstall_waiting "$app_dir" >"$E2E_TMP/uninstall.log" 2>&1 &
job=$!
wait_text "Uninstall Quarvel $QUARVEL_VERSION" >/dev/null || fail "no confirm page: $(window_texts)"
shot uninstaller-confirm
press "$uninstall" Return
wait_text "Completing $uninstall" 120 >/dev/null || fail "no finish page: $(window_texts)"
shot uninstaller-finish
press "$uninstall" Return
e2e_wait_gone "$job" 30 || fail "the uninstaller did not end"
wait "$job" || fail "the uninstaller ended with status $?"
expect_uninstalled
echo PASS
