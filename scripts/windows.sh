#!/usr/bin/env bash
# Builds Quarvel for 64-bit Windows on this Debian or Ubuntu machine and tests it under Wine (the
# windows preset): the cached static Qt (made the first time, see windows-qt.sh), the program, its
# installer and a portable zip, copied into dist/, and every test of the Windows build: the unit
# and window tests under Wine, the packages' checks, and the installer, the installed program and
# its uninstaller end to end (tests/windows/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --windows

QUARVEL_WINDOWS_QT="$(scripts/windows-qt.sh)"
export QUARVEL_WINDOWS_QT
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
cmake --preset windows
cmake --build --preset windows
rm -rf dist
mkdir -p dist
cp build-windows/dist/*.exe build-windows/dist/*.zip dist/
ls -l dist
ctest --preset windows
