# Shared by the end-to-end tests of the Windows build under Wine. Each test sources it and works in
# the prefix QUARVEL_E2E_PREFIX: the one that the wine_installed fixture installed Quarvel into,
# where the tests take turns, or one of its own (own_prefix). Sets up what the Linux end-to-end
# tests' lib.sh does, and ends every Wine process of the prefix on the way out.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../e2e/lib.sh"
wine="$here/wine.sh"
export WINEPREFIX=${QUARVEL_E2E_PREFIX:?QUARVEL_E2E_PREFIX names the prefix of the installed program}
drive_c="$WINEPREFIX/drive_c"
app_dir="$drive_c/Program Files/Quarvel"
exe='C:\Program Files\Quarvel\Quarvel.exe'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvel'
start_menu_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarvel.lnk"
settings_key='HKCU\Software\VB and VBA Program Settings\Quarvel\Settings'
# The user's local application data, where the program keeps its lock.
local_app_data="$drive_c/users/$(id -un)/AppData/Local"

e2e_scratch_home
trap '"$wine" --stop; e2e_cleanup' EXIT

step() { echo "--- $*"; }

# Nothing of the installation is left: its folder, its Start-menu entry, its Add/Remove Programs
# entry.
expect_uninstalled() {
    wait_until 60 test ! -e "$app_dir" || fail "left behind: $(ls -A "$app_dir")"
    [ ! -e "$start_menu_entry" ] || fail "the Start-menu entry is left"
    ! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "the Add/Remove Programs entry is left"
}

# A private X server with a window manager, for the tests that open windows.
wine_desktop() {
    e2e_start_xvfb 1024x768x24
    openbox >"$E2E_TMP/openbox.log" 2>&1 &
    # Only a running window manager makes a window active, and keys go to the active window.
    wait_until 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
}

# The Windows form of a host path.
windows_path() {
    "$wine" winepath -w "$1" | tr -d '\r'
}

# For a test with a prefix of its own (QUARVEL_E2E_PREFIX names it): made afresh, gone at the end.
own_prefix() {
    "$wine" --stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$wine" --boot
    trap '"$wine" --stop; e2e_cleanup; rm -rf "$WINEPREFIX"' EXIT
}

# What the visible windows of the prefix show, one control a line: title, class, text, checked
# (window_texts.cpp).
window_texts() {
    "$wine" "${QUARVEL_WINDOW_TEXTS:?QUARVEL_WINDOW_TEXTS names window_texts.exe}" | tr -d '\r'
}

# Waits until a control shows a text that begins with $1; prints its line of window_texts.
wait_text() {
    local line end=$((SECONDS + ${2:-60}))
    while [ $SECONDS -lt $end ]; do
        line=$(window_texts |
            want="$1" awk -F'\t' 'index($3, ENVIRON["want"]) == 1 { print; exit }')
        if [ -n "$line" ]; then
            echo "$line"
            return 0
        fi
        sleep 0.5
    done
    return 1
}

# Whether the check box with the text $1 is ticked.
ticked() {
    window_texts | want="$1" awk -F'\t' '
        $2 == "Button" && $3 == ENVIRON["want"] { ticked = $4 }
        END { exit ticked != 1 }'
}

# Presses keys in the active window once its title is $1: an installer's page or the box over it.
press() {
    local title=$1
    shift
    wait_until 10 sh -c 'xdotool getactivewindow getwindowname | grep -q "^$0"' "$title" ||
        fail "\"$title\" is not the active window: $(xdotool getactivewindow getwindowname)"
    xdotool key --clearmodifiers "$@"
}

# The installation as it stands: each path of its folder and the Start-menu entry with its size,
# times and checksum, and the Add/Remove Programs entry.
installation() {
    local path
    { find "${1:-$app_dir}" "$start_menu_entry" 2>/dev/null || true; } | sort |
        while read -r path; do
            echo "$(stat -c '%n %s %y %z' "$path") $([ -f "$path" ] && md5sum <"$path")"
        done
    "$wine" reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' || true
}

# Runs the installed uninstaller as it runs itself, from a copy outside the folder, but waits for
# it to end and passes its status on. _?= takes the rest of the command line as it stands, quotes
# and all, so the line goes through cmd, unquoted.
#   uninstall_waiting FOLDER [OPTION...]
uninstall_waiting() {
    local folder=$1
    shift
    cp "$folder/Uninstall.exe" "$drive_c/windows/temp/quarvel-uninstall.exe"
    "$wine" cmd /c "C:\\windows\\temp\\quarvel-uninstall.exe $* _?=$(windows_path "$folder")"
}

# The version an installer installs, from its name Quarvel-VERSION-setup.exe.
installer_version() {
    basename "$1" | sed -n 's/^Quarvel-\(.*\)-setup\.exe$/\1/p'
}

# The processes of this prefix that run Quarvel.exe.
quarvel_processes() {
    local pid
    for pid in $(pgrep -f 'Quarvel\.exe'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            echo "$pid"
    done
    true
}
