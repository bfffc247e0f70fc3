#!/usr/bin/env bash
# Installing over an installed Quarvel, an older build or the same one, replaces it in its own
# folder, the one its Add/Remove Programs entry names, whatever /D= says; /D= chooses the folder of
# a first install. One entry remains, with the new version, and the uninstaller takes it all away.
#   upgrade.sh INSTALLER OLDER_INSTALLER
installer=$(realpath "$1")
older=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
own_prefix
older_version=$(installer_version "$older")
folder='C:\Apps\Quarvel'
app_dir="$drive_c/Apps/Quarvel"
default_dir="$drive_c/Program Files/Quarvel"

# Every Add/Remove Programs entry named Quarvel, in either registry view.
entries() {
    local view
    for view in 'HKLM\Software' 'HKLM\Software\WOW6432Node'; do
        "$wine" reg query "$view\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null |
            tr -d '\r' | grep -E '^ +DisplayName +REG_SZ +Quarvel$' || true
    done
}

# The one installation in $app_dir: the program $1 as version $2, its uninstaller, its Start-menu
# entry and one Add/Remove Programs entry for that folder and version.
installed() {
    cmp -s "$app_dir/Quarvel.exe" "$1" || fail "$app_dir/Quarvel.exe is not $1"
    [ -f "$app_dir/Uninstall.exe" ] || fail "no uninstaller in $app_dir"
    [ ! -e "$default_dir" ] || fail "files in Program Files: $(ls -A "$default_dir")"
    strings -a "$start_menu_entry" | grep -qxF "$folder\\Quarvel.exe" ||
        fail "the Start-menu entry does not start $folder\\Quarvel.exe"
    [ "$(entries | wc -l)" = 1 ] || fail "not one Add/Remove Programs entry: $(entries)"
    local entry
    entry=$("$wine" reg query "$uninstall_key" | tr -d '\r')
    for field in "DisplayVersion    REG_SZ    $2" "InstallLocation    REG_SZ    $folder" \
        "UninstallString    REG_SZ    \"$folder\\Uninstall.exe\""; do
        grep -qF "$field" <<<"$entry" || fail "the entry lacks $field: $entry"
    done
}

step "an older build, first installed where /D= says"
"$wine" "$older" /S "/D=$folder" || fail "the older installer failed"
installed "$(dirname "$older")/stage/Quarvel.exe" "$older_version"

step "this build over it"
"$wine" "$installer" /S || fail "the upgrade failed"
installed "$(dirname "$installer")/stage/Quarvel.exe" "$QUARVEL_VERSION"

step "this build over itself, /D= naming another folder"
before=$(stat -c %z "$app_dir/Quarvel.exe")
sleep 1
"$wine" "$installer" /S '/D=C:\Elsewhere' || fail "installing again failed"
[ ! -e "$drive_c/Elsewhere" ] || fail "installed into C:\\Elsewhere as well"
[ "$(stat -c %z "$app_dir/Quarvel.exe")" != "$before" ] || fail "Quarvel.exe was not written again"
installed "$(dirname "$installer")/stage/Quarvel.exe" "$QUARVEL_VERSION"

step "uninstalled, nothing is left"
uninstall_waiting "$app_dir" /S || fail "the uninstaller failed"
[ ! -e "$app_dir" ] || fail "left behind: $(ls -A "$app_dir")"
[ ! -e "$start_menu_entry" ] || fail "the Start-menu entry is left"
[ -z "$(entries)" ] || fail "an Add/Remove Programs entry is left: $(entries)"
echo PASS
