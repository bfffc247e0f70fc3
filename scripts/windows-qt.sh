#!/usr/bin/env bash
# Builds Qt 6.4.2 for 64-bit Windows, static, from Debian's own qt6-base source with Debian's
# MinGW-w64, once: the result is cached outside the checkout, in a folder named after Qt's version
# and a hash of this script's options, and reused by every later run. Prints the folder on stdout.
# Debian's Qt supplies the host tools (moc, rcc, uic).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

qt_version=6.4.2
cache_root="${QUARVEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quarvel}"
triple=x86_64-w64-mingw32
toolchain="$(cd "$here/../cmake" && pwd)/mingw-w64-x86_64.cmake"
host_cmake_dir="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"

# Only what Quarvel uses: Core, Gui, Widgets, PrintSupport, Test and the windows and offscreen
# platforms. Debian's +dfsg source lacks wintab, hence no tablet events; OpenGL stays at its
# default (dynamic), since turning it off breaks the Windows platform plugin in 6.4.2.
options=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF -DFEATURE_testlib_selfcover=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_freetype=ON -DFEATURE_fontconfig=OFF -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF -DFEATURE_glib=OFF
    -DFEATURE_optimize_size=ON
)
# The key covers the toolchain file too: another compiler or flag there means another Qt.
key="$({ printf '%s\n' "$qt_version" "$triple" "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)"
prefix="$cache_root/qt-$qt_version-$triple-$key"

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

"$here/deps.sh" --windows >&2

work="$cache_root/qt-build-$key"
rm -rf "$work"
mkdir -p "$work"
cd "$work"

# apt-get source needs deb-src entries for the suites the machine already uses.
if ! apt-get source --print-uris qt6-base 2>/dev/null | grep -qF .dsc; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    list=/etc/apt/sources.list.d/quarvel-deb-src.sources
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$list" >/dev/null
    elif [ -f /etc/apt/sources.list.d/ubuntu.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/ubuntu.sources | $sudo tee "$list" >/dev/null
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            $sudo tee /etc/apt/sources.list.d/quarvel-deb-src.list >/dev/null
    fi
    $sudo apt-get -o DPkg::Lock::Timeout=900 update -q >&2
fi
apt-get source -q qt6-base >&2
src="$(find . -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)"
[ -n "$src" ] || { echo "windows-qt.sh: no qt6-base $qt_version source" >&2; exit 1; }

cmake -S "$src" -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    "${options[@]}" >&2
cmake --build build -j "$(nproc)" >&2
cmake --install build >&2
touch "$prefix/.complete"
cd /
rm -rf "$work"
echo "$prefix"
