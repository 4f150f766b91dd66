#!/usr/bin/env bash
# Builds the Debian packages twice from this tree and requires the same bytes: the second build in
# a folder of another name and depth, later, with another umask, locale, time zone and number of
# jobs. Where two packages differ, diffoscope says how.
#
#     scripts/reproducible.sh [folder to keep both builds in]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

if [ $# -gt 0 ]; then
    out=$1
    mkdir -p "$out"
else
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
first=$out/first
second=$out/second/elsewhere

(umask 0022 && LC_ALL=C.UTF-8 TZ=UTC scripts/package.sh "$first" -J1) >/dev/null
(umask 0002 && LC_ALL=C LANGUAGE=it TZ=Etc/GMT-14 scripts/package.sh "$second" -J"$(nproc)") >/dev/null

same=0
different=0
for package in "$first"/*.deb; do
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
[ "$same" -gt 0 ] || { echo "no packages were built" >&2; exit 1; }
[ "$different" -eq 0 ]
