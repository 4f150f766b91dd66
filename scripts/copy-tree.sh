#!/usr/bin/env bash
# Copies this tree, as it is, into a folder: uncommitted changes included, without the build
# folders. Where the tree is built elsewhere, from the copy, nothing of a build here goes along.
#
#     scripts/copy-tree.sh <folder>
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
destination=$1

mkdir -p "$destination"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked and new files alike, but none deleted since, nor any git is told to ignore, such
    # as build/.
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        grep -zvxF -f <(git ls-files -z --deleted | tr '\0' '\n') |
        tar --null -T - -cf -) | tar -C "$destination" -xf -
else
    # An unpacked source package: it is the tree already.
    tar -C "$source_dir" --exclude=./build --exclude='./obj-*' -cf - . | tar -C "$destination" -xf -
fi
