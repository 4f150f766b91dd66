#!/usr/bin/env bash
# Builds the Debian source and binary packages from this tree, in a folder of the caller's: a
# copy of the tree is built there, so that dpkg-buildpackage, which writes its packages beside the
# tree it builds, leaves nothing outside that folder. The build's output goes to build.log there.
#
#     scripts/package.sh <folder> [dpkg-buildpackage option...]
#
# The tree is copied as it is, uncommitted changes included, without its build folders.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=$1
shift

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tree=$out/guizzoli-$version
"$source_dir/scripts/copy-tree.sh" "$tree"

(cd "$tree" && dpkg-buildpackage -us -uc -J"$(nproc)" "$@") >"$out/build.log" 2>&1 || {
    tail -n 100 "$out/build.log" >&2
    echo "dpkg-buildpackage failed; its whole output is in $out/build.log" >&2
    exit 1
}
ls "$out"/*.changes
