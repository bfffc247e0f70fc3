#!/usr/bin/env bash
# Builds Quarvel for 64-bit Windows on this Debian or Ubuntu machine and tests it under Wine:
# the cached static Qt (made the first time, see windows-qt.sh), the program, its installer and
# a portable zip into dist/, then every test of the Windows build: the unit and window tests under
# Wine, the packages' checks, and the installer, the installed program and its uninstaller end to
# end (tests/windows/).
# QUARVEL_WERROR=ON makes warnings errors, as the test command and CI ask.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --windows

qt="$(scripts/windows-qt.sh)"
build="build-windows"
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/windows/wine.sh;--qtest" \
    -DCMAKE_BUILD_TYPE=Release -DQUARVEL_WERROR="${QUARVEL_WERROR:-OFF}"
cmake --build "$build" -j "$(nproc)"
rm -rf dist
mkdir -p dist
cp "$build"/dist/*.exe "$build"/dist/*.zip dist/
ls -l dist
cd "$build" && ctest --output-on-failure -j "$(nproc)"
