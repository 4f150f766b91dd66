#!/usr/bin/env bash
# Builds and runs every test, each compilation once for what it alone proves:
#  - Release (-O3), warnings as errors: every test, from the rules to the desktops' compositors,
#    and the Debian package, built the way Debian builds it (-O2, with its build-time tests),
#    checked, installed with its autopkgtest and removed (with sudo when you are not root);
#  - Debug under AddressSanitizer and UndefinedBehaviorSanitizer: every test that runs the
#    program's own code, on X11, on Wayland and on one desktop's compositor;
#  - MinSizeRel (-Os), warnings as errors: the program compiled, as optimisers warn differently;
#  - the rules compiled to WebAssembly by Debian's emscripten, their tests run under Node.js;
#  - the package built again, elsewhere and otherwise, and compared byte for byte.
# Tests that need a display start their own servers. `scripts/test-fast.sh` is the quick loop.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

jobs=$(nproc)
configure_and_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DGUIZZOLI_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
}
run_suite() {
    configure_and_build "$@"
    ctest --test-dir "$1" --output-on-failure -j "$jobs"
}

run_suite build/release -DCMAKE_BUILD_TYPE=Release
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DGUIZZOLI_SANITIZE=ON
configure_and_build build/type-MinSizeRel -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF
run_suite build/wasm -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
scripts/reproducible.sh build/release/debian-package
