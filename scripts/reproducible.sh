#!/usr/bin/env bash
# Builds the Debian packages again and requires the same bytes as an earlier build: the second
# build in a folder of another name and depth, later, with another umask, locale, time zone and
# number of jobs, and without its build-time tests, which run in the first and change nothing
# that is packaged. Where two packages differ, diffoscope says how.
#
#     scripts/reproducible.sh [folder of packages built before]
#
# The test command gives the packages its package test built (build/release/debian-package);
# without a folder, both builds are made here.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if [ $# -gt 0 ]; then
    first=$1
else
    first=$out/first
    (umask 0022 && LC_ALL=C.UTF-8 TZ=UTC DEB_BUILD_OPTIONS=nocheck scripts/package.sh "$first") \
        >/dev/null
fi
second=$out/second/elsewhere
(umask 0002 && LC_ALL=C LANGUAGE=it TZ=Etc/GMT-14 DEB_BUILD_OPTIONS=nocheck \
    scripts/package.sh "$second" -J1) >/dev/null

same=0
different=0
for package in "$first"/*.deb; do
    [ -f "$package" ] || continue
    name=$(basename "$package")
    if cmp -s "$package" "$second/$name"; then
        echo "same bytes: $name"
        same=$((same + 1))
    else
        echo "DIFFERENT: $name" >&2
        [ ! -f "$second/$name" ] || diffoscope "$package" "$second/$name" >&2 || true
        different=$((different + 1))
    fi
done
[ "$same" -gt 0 ] || { echo "no packages were built in $first" >&2; exit 1; }
[ "$different" -eq 0 ]
