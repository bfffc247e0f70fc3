#!/usr/bin/env bash
# Builds Quarvel and its benchmarks if needed, then prints every speed and memory figure with its
# budget. Exits non-zero when a budget is missed. ctest only keeps it running (bench_smoke).
#   bench/run.sh [RUNS]            the Linux build: the pick chains and memory growth in-process,
#                                  and start-up against the floor program under a private X server
#   bench/run.sh --windows [RUNS]  the Windows build under Wine: the installed Quarvel.exe's
#                                  start-up against the floor's, and the sizes of what users get
# RUNS is the number of start-ups of each program, 21 unless given.
set -euo pipefail
cd "$(dirname "$0")/.."

windows=false
if [ "${1:-}" = --windows ]; then
    windows=true
    shift
fi
runs=${1:-21}
build=${QUARVEL_BENCH_BUILD:-build-bench}
windows_build=${QUARVEL_WINDOWS_BUILD:-build-windows}

tmp=$(mktemp -d /tmp/quarvel-bench.XXXXXX)
xvfb=""
prefix=""
cleanup() {
    if [ -n "$prefix" ]; then
        WINEPREFIX=$prefix tests/windows/wine.sh --stop
    fi
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

missing() {
    echo "bench/run.sh: $1 is missing (package $2)" >&2
    exit 2
}

# Runs one step of the build; when it fails, shows why in the tool's own words: from the first
# failed command on (the compiler's error), or CMake's error, or else the whole log.
build_step() {
    local what=$1
    shift
    "$@" >"$tmp/build.log" 2>&1 && return 0
    echo "bench/run.sh: $what failed:" >&2
    if grep -q '^FAILED: ' "$tmp/build.log"; then
        sed -n '/^FAILED: /,$p' "$tmp/build.log" >&2
    elif grep -q '^CMake Error' "$tmp/build.log"; then
        sed -n '/^CMake Error/,$p' "$tmp/build.log" >&2
    else
        cat "$tmp/build.log" >&2
    fi
    exit 2
}

# The benchmark's targets exist only with QUARVEL_BENCH; an existing build keeps its build type.
build_linux() {
    if [ -f "$build/build.ninja" ]; then
        build_step "configuring $build" cmake -S . -B "$build" -DQUARVEL_BENCH=ON
    elif [ "$build" = build-bench ]; then
        build_step "configuring $build" cmake --preset bench
    else
        build_step "configuring $build" cmake -S . -B "$build" -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_BENCH=ON
    fi
    build_step "the build in $build" cmake --build "$build" -j "$(nproc)" --target "$@"
}

# The Windows build is made by scripts/windows.sh; here it gains the floor program.
build_windows() {
    if [ ! -f "$windows_build/build.ninja" ]; then
        echo "bench/run.sh: no Windows build in $windows_build; scripts/windows.sh makes it" >&2
        exit 2
    fi
    build_step "configuring $windows_build" cmake -S . -B "$windows_build" -DQUARVEL_BENCH=ON
    build_step "the build in $windows_build" cmake --build "$windows_build" -j "$(nproc)" \
        --target quarvel_floor windows_dist
}

start_xvfb() {
    command -v Xvfb >/dev/null || missing Xvfb xvfb
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
        >"$tmp/xvfb.log" 2>&1 &
    xvfb=$!
    local display=""
    read -r -t 20 display <&"$fd" || {
        echo "Xvfb did not start: $(cat "$tmp/xvfb.log")" >&2
        exit 2
    }
    exec {fd}>&-
    export DISPLAY=":$display"
}

# A scratch home: the program starts with a clean settings store and lock, so the first start
# records the reminder date and asks nothing, and the user's own are never touched.
scratch_home() {
    export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

linux_figures() {
    build_linux quarvel quarvel_floor bench_picks bench_startup
    scratch_home
    local status=0
    echo "== pick chains and memory (offscreen, in-process)"
    # The offscreen platform's one complaint about size hints is noise here.
    "$build/bench/bench_picks" 2> >(grep -v propagateSizeHints >&2) || status=1

    echo "== start-up (private Xvfb)"
    start_xvfb
    "$build/bench/bench_startup" --runs "$runs" "$build/src/quarvel" "$build/bench/quarvel_floor" ||
        status=1
    return $status
}

size_line() {
    stat -c %s "$2" |
        awk -v name="$1" '{ printf "  %-34s %9d bytes (%.2f MiB)\n", name, $1, $1 / 1048576 }'
}

# The installer run silently into a fresh private prefix, as a user's first install; the floor
# is copied beside it into Program Files, so that both load from the same drive.
windows_figures() {
    build_linux bench_startup
    build_windows
    [ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null || command -v wine >/dev/null ||
        missing Wine wine64
    local installer zip floor_dir app_dir wine=tests/windows/wine.sh status=0
    installer=$(echo "$windows_build"/dist/Quarvel-*-setup.exe)
    zip=$(echo "$windows_build"/dist/Quarvel-*-portable.zip)
    if [ ! -f "$installer" ] || [ ! -f "$zip" ]; then
        echo "bench/run.sh: $windows_build/dist lacks the installer or the zip" >&2
        exit 2
    fi
    scratch_home
    start_xvfb
    prefix="$tmp/wine"
    export WINEPREFIX=$prefix
    mkdir -p "$WINEPREFIX"
    "$wine" --boot
    app_dir="$WINEPREFIX/drive_c/Program Files/Quarvel"
    if ! "$wine" "$installer" /S || [ ! -f "$app_dir/Quarvel.exe" ]; then
        echo "bench/run.sh: $(basename "$installer") /S installed no Quarvel.exe" >&2
        exit 2
    fi
    floor_dir="$WINEPREFIX/drive_c/Program Files/Quarvel floor"
    mkdir -p "$floor_dir"
    cp "$windows_build/bench/quarvel_floor.exe" "$floor_dir/"

    echo "== start-up under Wine (private Xvfb and prefix)"
    "$build/bench/bench_startup" --wine "$PWD/$wine" --runs "$runs" \
        'C:\Program Files\Quarvel\Quarvel.exe' 'C:\Program Files\Quarvel floor\quarvel_floor.exe' ||
        status=1
    echo "== sizes"
    size_line "Quarvel.exe (installed)" "$app_dir/Quarvel.exe"
    size_line "$(basename "$installer")" "$installer"
    size_line "$(basename "$zip")" "$zip"
    size_line "quarvel_floor.exe" "$floor_dir/quarvel_floor.exe"
    return $status
}

if $windows; then
    windows_figures
else
    linux_figures
fi
