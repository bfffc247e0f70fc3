#!/usr/bin/env bash
# Installs what is missing, builds Quarvel twice (with GCC, and with Clang under AddressSanitizer
# and UndefinedBehaviorSanitizer), warnings being errors in both, and runs every test in both
# builds. The first also builds the Debian package and tests it. Then the Windows build, tested
# under Wine (scripts/windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --tests

jobs=$(nproc)
status=0

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DQUARVEL_WERROR=ON -DQUARVEL_PACKAGE_TEST=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs") || status=1

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DQUARVEL_WERROR=ON -DQUARVEL_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-sanitize && ctest --output-on-failure -j "$jobs") || status=1
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

QUARVEL_WERROR=ON scripts/windows.sh || status=1

exit $status
