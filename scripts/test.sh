#!/usr/bin/env bash
# Installs what is missing, then builds and tests every configuration of CMakePresets.json: GCC
# (with the Debian package's test and the benchmark's short run) and Clang under AddressSanitizer
# and UndefinedBehaviorSanitizer, warnings being errors in both, then the Windows build under Wine
# (scripts/windows.sh). Every configuration runs even when one before it failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests

export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
status=0
cmake --workflow --preset gcc || status=1
cmake --workflow --preset asan || status=1
scripts/windows.sh || status=1
exit $status
