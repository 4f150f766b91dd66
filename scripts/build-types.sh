#!/usr/bin/env bash
# Builds the build types the test command does not, as a user or a packager may choose them, each
# with its tests and warnings as errors, and runs the tests that need no X server: optimisers
# warn differently at each level, and every type must keep building. The test command covers
# Release and Debug.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
for type in RelWithDebInfo MinSizeRel None; do
    dir=build/type-$type
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DGUIZZOLI_WERROR=ON
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --label-exclude display
done
