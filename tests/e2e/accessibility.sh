#!/usr/bin/env bash
# What a screen reader gets: the real program in a private X server, read through the
# accessibility tree (AT-SPI) of a private D-Bus session. Needs: Xvfb, xdotool, at-spi2-core,
# python3-pyatspi, dbus.
# Usage: accessibility.sh <path to quarvel>
. "$(dirname "$0")/lib.sh"
exe=$(readlink -f "${1:?usage: accessibility.sh <path to the quarvel executable>}")
for tool in Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "pyatspi is missing (python3-pyatspi)"

e2e_scratch_home
e2e_start_xvfb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QUARVEL_TITLE
unset NO_AT_BRIDGE DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The bus daemons say what they start on stderr; only the test's own lines matter.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility.py" "$exe" 2>&1 |
    grep -v -e '^dbus-daemon' -e 'SpiRegistry daemon'
exit "${PIPESTATUS[0]}"
