#!/usr/bin/env bash
# Where no display can be opened, the program says so in one line and ends with status 1,
# instead of aborting with a core dump. Usage: no_display.sh path/to/Guizzoli
set -euo pipefail
game=$1

unserved_display() {
    local number=90
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    echo ":$number"
}

failures=0
expect_plain_refusal() {
    local case=$1
    shift
    local output status=0
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game" 2>&1) || status=$?
    if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] ||
        ! grep -q 'display' <<<"$output"; then
        echo "$case: status $status, output:" >&2
        printf '%s\n' "$output" >&2
        failures=$((failures + 1))
    else
        echo "$case: $output"
    fi
}

expect_plain_refusal "no display set"
expect_plain_refusal "X11 asked for, no display set" QT_QPA_PLATFORM=xcb
expect_plain_refusal "a display nobody serves" DISPLAY="$(unserved_display)"
[ "$failures" -eq 0 ]
