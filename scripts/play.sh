#!/usr/bin/env bash
# Builds the game and starts it: only what building and playing need is installed, and the build
# has a folder of its own, without the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --play
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/play -j "$(nproc)" --target Guizzoli
exec build/play/app/Guizzoli
