#!/usr/bin/env bash
# The executable carries its version record, readable without running it.
# Usage: version_record.sh path/to/Guizzoli
set -euo pipefail
record=$(readelf -p .guizzoli.version "$1")
for field in "FileVersion=1.4.0.0" "ProductVersion=1.4.0.0" "CompanyName=Morvane" \
    "FileDescription=Guizzoli" "Language=Italian (1040)"; do
    grep -qF "$field" <<<"$record" || { echo "missing: $field" >&2; echo "$record" >&2; exit 1; }
done
echo "$record"
