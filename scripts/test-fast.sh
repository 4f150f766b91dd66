#!/usr/bin/env bash
# The quick loop while developing: the Release build brought up to date, then every test that
# needs no display (the rules, the storm, the window offscreen, the command line, the desktop
# files), in parallel. The test command, scripts/test.sh, runs these and everything else.
#
#     scripts/test-fast.sh [ctest option...]      e.g. -R Window to narrow it down
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

dir=build/release
[ -f "$dir/build.ninja" ] ||
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGUIZZOLI_WERROR=ON
cmake --build "$dir" -j "$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" --label-regex '^headless$' "$@"
