#!/usr/bin/env bash
# Sets up the end-to-end tests under Wine: a fresh prefix, the installer run silently in it, and
# what it installed: the program and its uninstaller in Program Files, a Start-menu entry, and an
# entry in Add/Remove Programs with its fields.
#   install.sh INSTALLER
installer=$(realpath "$1")
rm -rf "${QUARVEL_E2E_PREFIX:?}"
mkdir -p "$QUARVEL_E2E_PREFIX"
source "$(dirname "$0")/lib.sh"
"$wine" --boot

step "silent install"
"$wine" "$installer" /S || fail "the installer failed"
[ -f "$app_dir/Quarvel.exe" ] || fail "no Quarvel.exe in Program Files"
[ -f "$app_dir/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvel.lnk" ] ||
    fail "no Start-menu entry"
entry=$("$wine" reg query "$uninstall_key" 2>/dev/null | tr -d '\r')
for field in "DisplayName    REG_SZ    Quarvel" "DisplayVersion    REG_SZ    $QUARVEL_VERSION" \
    "Publisher    REG_SZ    Orvanta" "UninstallString" "QuietUninstallString" "DisplayIcon" \
    "EstimatedSize"; do
    grep -qF "$field" <<<"$entry" || fail "Add/Remove Programs lacks $field: $entry"
done
echo PASS
