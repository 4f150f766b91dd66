#!/usr/bin/env bash
# Builds the web page into build/web and serves it on this machine alone, printing its address;
# with --build-only it only builds. The same page is also written as one file that plays from the
# disk, build/web-single/guizzoli.html, and its place printed. Only what building the page needs
# is installed, and the build has a folder of its own, without the tests.
#
#     scripts/play-web.sh [--build-only]
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=false
case "${1-}" in
--build-only) build_only=true ;;
'') ;;
*)
    echo "usage: $0 [--build-only]" >&2
    exit 2
    ;;
esac

scripts/install-deps.sh --web
cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DGUIZZOLI_WEB_DIR="$PWD/build/web" -DGUIZZOLI_WEB_FILE="$PWD/build/web-single/guizzoli.html" \
    -DCMAKE_TOOLCHAIN_FILE="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
cmake --build build/web-build -j "$(nproc)" --target web_page web_single_page
echo "The page is in build/web."
echo "As one file, to open from the disk: file://$PWD/build/web-single/guizzoli.html"
$build_only && exit 0

port=${GUIZZOLI_WEB_PORT:-8035}
echo "Guizzoli plays at http://127.0.0.1:$port/ (Ctrl+C ends the server)."
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
