#!/usr/bin/env bash
# Every compositor the tests start, and everything started with it (its X server, window manager,
# session bus and XWayland), ends with its test when a timeout kills the test outright: a test
# shell starts it, is killed with SIGKILL, which runs no clean-up, and every process the shell
# had started below it must be gone within thirty seconds.
#
# A process may end only because another did (Mutter leaves when its X server goes), so each one
# the shell started itself must be bound to it in its own right: everything below the shell is
# stopped before the kill, and each such process must then be gone (bound with KILL) or hold the
# TERM its binding sent. Continued, all of them meet their signals at the same moment, as they
# would had nothing been stopped. Usage: ended_with_their_test.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"

if [ "${1:-}" = --start ]; then
    # The killed test: starts the compositor $2, lists its scratch folder in $3, then waits to
    # be killed, reading a FIFO that nobody writes to.
    source "$here/../support/game.sh"
    source "$here/../support/session_bus.sh"
    source "$here/../support/compositors.sh"
    prepare_x_test
    echo "$work" >"$3.work"
    case $2 in
    weston) start_weston ;;
    weston-headless) start_weston headless ;;
    mutter-x11) start_mutter_x11 ;;
    mutter) start_nested_mutter ;;
    kwin) start_nested_kwin xwayland ;;
    *) fail "no compositor named $2" ;;
    esac
    echo started >"$3"
    mkfifo "$work/never"
    read -r _ <>"$work/never"
    exit 1
fi

prepare_x_test

# "pid start-time" of every process below $1; the start time tells a process from a later one
# given the same id.
descendants() {
    ps -e -o pid=,ppid= | awk -v top="$1" '
        { parent[$1] = $2 }
        END {
            for (pid in parent) {
                for (up = parent[pid]; up in parent && up != top; up = parent[up]) {}
                if (up == top) print pid
            }
        }' | while read -r pid; do echo "$pid $(started_at "$pid")"; done
}
started_at() { awk '{ sub(/.*\) /, ""); print $20 }' "/proc/$1/stat" 2>/dev/null; }

# Whether process $1, started at $2, still runs: not gone, nor a zombie waiting for whoever
# adopted it, nor its id given to another.
still_runs() {
    local state
    state=$(awk '{ sub(/.*\) /, ""); print $1 }' "/proc/$1/stat" 2>/dev/null) &&
        [ "$state" != Z ] && [ "$(started_at "$1")" = "$2" ]
}

# Whether process $1 has a TERM waiting, sent to it or to its whole thread group.
term_pending() {
    local term=$((1 << (15 - 1))) mask
    for mask in $(awk '/^(SigPnd|ShdPnd):/ { print $2 }' "/proc/$1/status" 2>/dev/null); do
        if (((16#$mask & term) != 0)); then return 0; fi
    done
    return 1
}

# Whether stopped process $1, started at $2, answered its binding: killed, or holding the TERM.
answered_binding() { ! still_runs "$1" "$2" || term_pending "$1"; }

# Sends signal $1 to every process listed in $2 that still runs.
signal_all() {
    local pid start
    while read -r pid start; do
        ! still_runs "$pid" "$start" || kill "-$1" "$pid" 2>/dev/null || true # it may end now
    done <"$2"
}

# Whether every thread of every process listed in $1 that still runs has stopped: until then a
# thread could still take a signal sent to its process.
all_stopped() {
    local pid start
    while read -r pid start; do
        if still_runs "$pid" "$start" &&
            ! awk '{ sub(/.*\) /, "") } $1 != "T" { exit 1 }' "/proc/$pid"/task/*/stat; then
            return 1
        fi
    done <"$1"
}

# Whether none of the processes listed in $1 still runs.
all_ended() {
    local pid start
    while read -r pid start; do
        ! still_runs "$pid" "$start" || return 1
    done <"$1"
}

for compositor in weston weston-headless mutter-x11 mutter kwin; do
    started=$work/$compositor
    # Bound and ended like any server, should this test fail before it kills that one.
    "${bound_to_test[@]}" bash "$0" --start "$compositor" "$started" >"$started.log" 2>&1 &
    test_pid=$!
    end_with_session "$test_pid"
    test_started() { [ -s "$started" ] || ! running "$test_pid"; }
    WAIT_SECONDS=$long_wait_seconds wait_for test_started ||
        fail "$compositor did not start in $long_wait_seconds s"
    if ! running "$test_pid"; then
        cat "$started.log" >&2
        fail "$compositor did not start"
    fi
    descendants "$test_pid" >"$started.processes"
    while read -r pid _; do cat "/proc/$pid/comm" 2>/dev/null || true; done <"$started.processes" \
        >"$started.names" # a short-lived helper may have ended already
    grep -q -x -E 'weston|mutter|kwin_wayland' "$started.names" ||
        fail "$compositor: not among the processes of its test: $(paste -s -d' ' "$started.names")"
    # What the shell started itself, listed before the kill leaves them to another parent.
    ps -o pid= --ppid "$test_pid" | while read -r pid; do echo "$pid $(started_at "$pid")"; done \
        >"$started.children"
    signal_all STOP "$started.processes"
    if ! wait_for all_stopped "$started.processes"; then
        signal_all CONT "$started.processes" # a stopped server would hold up its clean-up
        fail "$compositor: its processes did not stop"
    fi
    kill -KILL "$test_pid"
    end_process "$test_pid"
    while read -r pid start; do
        # A process being killed is not gone at once: its memory, and so its name, may already be.
        WAIT_QUIET=1 wait_for answered_binding "$pid" "$start" && continue
        fail_case "$compositor: process $pid was not bound to its test:" \
            "$(tr '\0' ' ' <"/proc/$pid/cmdline")"
    done <"$started.children"
    signal_all CONT "$started.processes"
    if wait_for all_ended "$started.processes"; then
        echo "$compositor: its $(wc -l <"$started.processes") processes ended with its test"
    else
        while read -r pid start; do
            still_runs "$pid" "$start" || continue
            fail_case "$compositor: process $pid outlived its test:" \
                "$(tr '\0' ' ' <"/proc/$pid/cmdline")"
            kill -KILL "$pid" 2>/dev/null || true # no later test is to meet it
        done <"$started.processes"
    fi
    rm -rf "$(cat "$started.work")"
done

[ "$failures" -eq 0 ]
