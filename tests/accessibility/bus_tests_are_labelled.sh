#!/usr/bin/env bash
# Every test whose script starts the accessibility bus, or adds it to a desktop's session,
# carries the accessibility label, so that `ctest -L accessibility` runs all of them and
# `ctest -LE accessibility`, on a machine without at-spi2-core, none. The tests are read as ctest
# lists them in the build folder given, each by the script its command runs; a script that
# serves two tests must be labelled in both.
#
#     bus_tests_are_labelled.sh <build folder>
set -euo pipefail
build_dir=$1
tests_dir=$(cd "$(dirname "$0")/.." && pwd)

commands_of() {
    ctest --test-dir "$build_dir" -N -V "$@" | sed -n 's/^[0-9]*: Test command: //p'
}
every_command=$(commands_of)
labelled_commands=$(commands_of -L accessibility)
# A call of the helper, not its definition: the name alone on its line.
mapfile -t starting < <(grep -rlE '^\s*(start|add)_accessibility_bus\s*$' "$tests_dir" --include='*.sh')

found=0
unlabelled=()
for script in "${starting[@]}"; do
    runs=$(grep -cF "\"$script\"" <<<"$every_command" || true)
    labelled=$(grep -cF "\"$script\"" <<<"$labelled_commands" || true)
    found=$((found + runs))
    [ "$labelled" -eq "$runs" ] || unlabelled+=("${script#"$tests_dir"/}")
done
# A reading that found no test starting the bus would prove nothing of the labels.
[ "$found" -gt 0 ] || { echo "FAILED: no test found that starts the accessibility bus" >&2; exit 1; }
if [ ${#unlabelled[@]} -gt 0 ]; then
    echo "FAILED: tests start the accessibility bus without the accessibility label: ${unlabelled[*]}" >&2
    exit 1
fi
echo "$found tests start the accessibility bus, each labelled accessibility"
