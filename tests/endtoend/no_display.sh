#!/usr/bin/env bash
# Where no display can be opened, X11 or Wayland, the program says so in one line and ends with
# status 1, instead of aborting with a core dump. Usage: no_display.sh path/to/Guizzoli
set -euo pipefail
game=$1

source "$(cd "$(dirname "$0")" && pwd)/../support/unserved_display.sh"

# A runtime directory where no compositor listens.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

failures=0
expect_plain_refusal() {
    local case=$1
    shift
    local output status=0
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
        -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$runtime" "$@" "$game" 2>&1) || status=$?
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
expect_plain_refusal "a Wayland display nobody serves" WAYLAND_DISPLAY=guizzoli-nobody
expect_plain_refusal "a Wayland session without a compositor" XDG_SESSION_TYPE=wayland \
    DISPLAY="$(unserved_display)"
expect_plain_refusal "Wayland asked for, no compositor" QT_QPA_PLATFORM=wayland
expect_plain_refusal "Wayland asked for, no runtime directory" QT_QPA_PLATFORM=wayland \
    XDG_RUNTIME_DIR=
[ "$failures" -eq 0 ]
