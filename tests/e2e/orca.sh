#!/usr/bin/env bash
# What a blind user hears: GNOME's screen reader Orca reads the real program while the keys of a
# keyboard-only session are typed, and its debug log says what it spoke. No audio device is needed.
# Needs: Xvfb, openbox, wmctrl, xdotool, orca, gsettings (libglib2.0-bin) with the dconf backend,
# dbus, at-spi2-core.
# Usage: orca.sh <path to quarvel>
. "$(dirname "$0")/lib.sh"
exe=$(readlink -f "${1:?usage: orca.sh <path to the quarvel executable>}")
for tool in Xvfb openbox wmctrl xdotool dbus-run-session orca gsettings; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh --tests)"
done

e2e_scratch_home
e2e_start_xvfb
# No audio: Orca is not to start a speech server, whose start can hang without a sound device;
# what it would have said is in its debug log all the same.
export SPEECHD_CMD=/bin/false
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QUARVEL_TITLE E2E_TMP
unset NO_AT_BRIDGE DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
openbox >"$E2E_TMP/openbox.log" 2>&1 &
wait_until 20 wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

# Orca refuses to start while another Orca of the same user runs: runs of this test wait for
# each other, and a screen reader of the user's own is reported.
exec {lock}>"${TMPDIR:-/tmp}/quarvel-e2e-orca.$(id -u).lock"
flock -w 900 "$lock" || fail "another run of this test held the lock for 15 minutes"
for pid in $(pgrep -u "$(id -u)" -x orca); do
    # One gone meanwhile, or ended and waiting to be reaped, runs no more.
    state=$(ps -o stat= -p "$pid") || continue
    [[ $state == Z* ]] || fail "another Orca runs for this user; stop it first"
done
# The bus daemons say what they start on stderr; only the test's own lines matter.
set +e
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca.py" "$exe" 2>&1 |
    grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon'
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || cp "$E2E_TMP/orca-debug.log" "${TMPDIR:-/tmp}/quarvel-orca-debug.log" || true
exit "$status"
