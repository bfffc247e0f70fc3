# Shared by the end-to-end tests of the Windows build under Wine. Each test sources it and works in
# the prefix that the wine_installed fixture installed Quarvel into (QUARVEL_E2E_PREFIX); the tests
# of that prefix take turns. Sets up what the Linux end-to-end tests' lib.sh does, and ends every
# Wine process of the prefix on the way out.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../e2e/lib.sh"
wine="$here/wine.sh"
export WINEPREFIX=${QUARVEL_E2E_PREFIX:?QUARVEL_E2E_PREFIX names the prefix of the installed program}
drive_c="$WINEPREFIX/drive_c"
app_dir="$drive_c/Program Files/Quarvel"
exe='C:\Program Files\Quarvel\Quarvel.exe'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvel'
settings_key='HKCU\Software\VB and VBA Program Settings\Quarvel\Settings'
# The user's local application data, where the program keeps its lock.
local_app_data="$drive_c/users/$(id -un)/AppData/Local"

e2e_scratch_home
trap '"$wine" --stop; e2e_cleanup' EXIT

step() { echo "--- $*"; }

# A private X server with a window manager, for the tests that open windows.
wine_desktop() {
    e2e_start_xvfb 1024x768x24
    openbox >"$E2E_TMP/openbox.log" 2>&1 &
}

# The Windows form of a host path.
windows_path() {
    "$wine" winepath -w "$1" | tr -d '\r'
}
