#!/usr/bin/env bash
# The program takes --help and --version and nothing else, Qt's own options included: each case
# is answered before any display is looked for, so none is offered here and a window could not
# open. Usage: command_line.sh path/to/Guizzoli
set -euo pipefail
game=$1

runtime=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$runtime" "$work"' EXIT

usage='Usage: Guizzoli [--help | --version]'
unknown() { printf 'Guizzoli: unknown argument "%s" (try "Guizzoli --help")' "$1"; }

failures=0
# expect STATUS "FIRST LINE OF STDOUT" "STDERR" ARGUMENT...
expect() {
    local status=$1 out=$2 err=$3
    shift 3
    local actual=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$runtime" timeout 20 "$game" "$@" >"$work/out" 2>"$work/err" ||
        actual=$?
    local first_out
    first_out=$(head -n 1 "$work/out")
    if [ "$actual" -ne "$status" ] || [ "$first_out" != "$out" ] ||
        [ "$(cat "$work/err")" != "$err" ] || { [ -z "$out" ] && [ -s "$work/out" ]; } ||
        [ "$(wc -l <"$work/err")" -gt 1 ]; then
        echo "FAILED: $game $*: status $actual (expected $status)" >&2
        echo "  stdout: $(cat "$work/out")" >&2
        echo "  stderr: $(cat "$work/err")" >&2
        failures=$((failures + 1))
    else
        echo "ok: $* -> $status"
    fi
}

expect 0 "$usage" "" --help
expect 0 "Guizzoli 1.4.0.0" "" --version
expect 0 "$usage" "" --help --version
expect 0 "Guizzoli 1.4.0.0" "" --version --help
expect 2 "" "$(unknown -reverse)" -reverse
expect 2 "" "$(unknown -qwindowtitle)" -qwindowtitle Altro
expect 2 "" "$(unknown -stylesheet)" -stylesheet "$work/style.qss"
expect 2 "" "$(unknown -platform)" -platform offscreen
expect 2 "" "$(unknown --foo)" --foo
expect 2 "" "$(unknown foo)" foo
expect 2 "" "$(unknown -)" -
expect 2 "" "$(unknown --)" --
expect 2 "" "$(unknown -h)" -h
expect 2 "" "$(unknown '')" ""
expect 2 "" "$(unknown --bar)" --help --bar
[ "$failures" -eq 0 ]
