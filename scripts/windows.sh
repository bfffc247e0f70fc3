#!/usr/bin/env bash
# Builds Quarvel for 64-bit Windows on this Debian or Ubuntu machine and tests it under Wine:
# the cached static Qt (made the first time, see windows-qt.sh), the program, its installer and
# a portable zip into dist/, then the unit and window tests under Wine and the installer, the
# installed program and its uninstaller end to end.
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
status=0
installer=$(ls dist/*-setup.exe)
# What users download stays small: at most 8 MiB.
[ "$(stat -c %s "$installer")" -le $((8 * 1024 * 1024)) ] ||
    { echo "windows.sh: $installer is larger than 8 MiB" >&2; status=1; }
[ "$(unzip -Z1 dist/*-portable.zip)" = Quarvel.exe ] ||
    { echo "windows.sh: the portable zip holds more or less than Quarvel.exe" >&2; status=1; }

# One Wine prefix for the unit tests, made afresh; the end-to-end test makes its own.
export WINEPREFIX
WINEPREFIX="$(mktemp -d /tmp/quarvel-wine.XXXXXX)"
trap 'tests/windows/wine.sh --stop; rm -rf "$WINEPREFIX"' EXIT
tests/windows/wine.sh --boot
# Wine hands no QT_ variable on to its programs, so the tests' platform and fonts (those of the
# Linux tests) go into the prefix's own environment.
tests/windows/wine.sh reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null
tests/windows/wine.sh reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /f >/dev/null \
    /d "$(tests/windows/wine.sh winepath -w /usr/share/fonts/truetype/dejavu | tr -d '\r')"
# An access key in a window test has, about once in ten runs under Wine, not reached its button;
# the Linux runs of the same tests stay strict, and a test that fails twice fails the run.
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --repeat until-pass:2) || status=1
tests/windows/e2e_wine.sh "$installer" "$build/src/generated/QuarvelConfig.h" || status=1
exit $status
