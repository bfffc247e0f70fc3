#!/usr/bin/env bash
# Ends the end-to-end tests under Wine: the silent uninstall leaves no file, no Start-menu entry
# and no Add/Remove Programs entry; then the prefix goes.
source "$(dirname "$0")/lib.sh"
[ -d "$app_dir" ] || fail "nothing installed to uninstall"

step "silent uninstall"
"$wine" 'C:\Program Files\Quarvel\Uninstall.exe' /S
expect_uninstalled
"$wine" --stop
rm -rf "$WINEPREFIX"
echo PASS
