# Shared helpers for the end-to-end tests: a private X server and a scratch home per run.
# Source it; it sets up a trap that tears everything down.

set -euo pipefail

E2E_TMP=$(mktemp -d /tmp/quarvel-e2e.XXXXXX)

e2e_cleanup() {
    local pid
    # Only our own jobs still running: a pid already reaped may belong to someone else by now.
    for pid in $(jobs -pr); do
        kill -9 "$pid" 2>/dev/null || true
    done
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The program's version, title and host names as the build configured them: ctest names the
# configured header in QUARVEL_CONFIG_HEADER.
e2e_config() {
    local header=${QUARVEL_CONFIG_HEADER:?QUARVEL_CONFIG_HEADER names the build\'s QuarvelConfig.h}
    sed -n "s/^#define QUARVEL_$1 \"\(.*\)\"\$/\1/p" "$header"
}
if [ -n "${QUARVEL_CONFIG_HEADER:-}" ]; then
    QUARVEL_TITLE=$(e2e_config TITLE)
    QUARVEL_VERSION=$(e2e_config VERSION)
    [ -n "$QUARVEL_TITLE" ] || fail "no title in $QUARVEL_CONFIG_HEADER"
fi

# A fresh home, so the user's own settings and locks are never touched.
e2e_scratch_home() {
    export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Starts Xvfb on a free display (it picks one and tells us) and exports DISPLAY.
e2e_start_xvfb() {
    local size=${1:-1024x768x24}
    local dpi=${2:-96}
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "$size" -dpi "$dpi" -nolisten tcp -noreset \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local display=""
    read -r -t 20 display <&"$fd" || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    exec {fd}>&-
    export DISPLAY=":$display"
}

# Waits until a visible window whose whole name is $1 exists; prints its id.
e2e_wait_window() {
    local name=$1 timeout=${2:-20} id=""
    local end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# Waits until process $1 has ended; returns 1 if it is still there after $2 seconds.
e2e_wait_gone() {
    local pid=$1 timeout=${2:-10}
    local end=$((SECONDS + timeout))
    while kill -0 "$pid" 2>/dev/null; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
    return 0
}

e2e_alive() { kill -0 "$1" 2>/dev/null; }

# Polls a command until it succeeds or $1 seconds run out.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Windows from bottom to top, as the window manager stacks them.
stacking() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'); do
        printf '%d\n' "$id"
    done
}
above() { # is window $1 stacked above window $2?
    local order
    order=$(stacking | grep -nxE "$1|$2" | cut -d: -f2 | tr '\n' ' ')
    [[ $order == "$2 $1 " ]]
}
