#!/usr/bin/env bash
# Builds Quarvel and its benchmarks if needed, then prints every speed and memory figure with its
# budget: the pick chains and memory growth in-process, and start-up against the floor program
# under a private X server. Exits non-zero when a budget is missed. ctest only keeps it running
# (bench_smoke).
#   bench/run.sh [start-ups of each program, default 21]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-21}
build=${QUARVEL_BENCH_BUILD:-build-bench}

tmp=$(mktemp -d /tmp/quarvel-bench.XXXXXX)
xvfb=""
cleanup() {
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
    else
        build_step "configuring $build" cmake -S . -B "$build" -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_BENCH=ON
    fi
    build_step "the build in $build" cmake --build "$build" -j "$(nproc)" --target "$@"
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

linux_figures
