#!/usr/bin/env bash
# Ends the end-to-end tests under Wine: the silent uninstall leaves no file, no Start-menu entry
# and no Add/Remove Programs entry; then the prefix goes.
source "$(dirname "$0")/lib.sh"
[ -d "$app_dir" ] || fail "nothing installed to uninstall"

step "silent uninstall"
"$wine" 'C:\Program Files\Quarvel\Uninstall.exe' /S
wait_until 60 test ! -e "$app_dir" || fail "left behind: $(ls -A "$app_dir")"
[ ! -e "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvel.lnk" ] ||
    fail "the Start-menu entry is left"
! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the Add/Remove Programs entry is left"
"$wine" --stop
rm -rf "$WINEPREFIX"
echo PASS
