#!/usr/bin/env bash
# Builds and runs every test: once in the optimised Release build, once under AddressSanitizer
# and UndefinedBehaviorSanitizer. Both treat warnings as errors. Tests that need a real X server
# start their own Xvfb. The Release suite also builds the Debian source package and runs its
# autopkgtest, which installs the package on this machine and removes it, with sudo when you are
# not root.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite build/release -DCMAKE_BUILD_TYPE=Release -DGUIZZOLI_WERROR=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
    run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DGUIZZOLI_SANITIZE=ON -DGUIZZOLI_WERROR=ON
