#!/usr/bin/env bash
# The executable carries its version record, readable without running it: one field a line,
# each exactly as written here and none besides, in any order.
# Usage: version_record.sh path/to/Guizzoli
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

objcopy -O binary --only-section=.guizzoli.version "$1" "$work/section"
[ -s "$work/section" ] || { echo "the executable has no .guizzoli.version section" >&2; exit 1; }
# The section holds the record as one string, ended by its NUL.
tr -d '\0' <"$work/section" | sort >"$work/record"
sort >"$work/expected" <<'RECORD'
FileVersion=1.4.0.0
ProductVersion=1.4.0.0
CompanyName=Morvane
FileDescription=Guizzoli
Language=Italian (1040)
RECORD
diff -u --label expected --label record "$work/expected" "$work/record" >&2 ||
    { echo "the version record is not the one expected" >&2; exit 1; }
cat "$work/record"
