#!/usr/bin/env bash
# Starts Debian's Orca, headless and without a speech server, on a private accessibility bus and X
# server, then the built game, and plays it with the keyboard while checking what Orca would say
# (heard_with_orca.py); F12 then ends the program with status 0. Orca writes each line it would
# speak to its debug log, which it buffers unless the log is a terminal: it runs under script(1).
# Usage: heard_with_orca.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/accessibility_bus.sh"

# Whether Orca has registered for the bus's events and entered its event loop, by the last line
# each version logs before it: Orca 43 "Starting registry", Orca 48 "Starting Atspi main event
# loop".
orca_listening() {
    grep -qE 'ORCA: Starting (registry|Atspi main event loop)' "$1"
}

prepare_x_test
# Orca refuses to start while another Orca runs on the machine, in whichever root: a second test
# waits its turn on a lock in /dev/shm, which every root made here shares, instead of failing.
exec {orca_lock}>/dev/shm/guizzoli-orca.lock
flock -w 300 "$orca_lock" || fail "another Orca test kept the machine's Orca for 300 s"
# Orca's own test for another: a process of this user's named orca, which may still be ending
# after the test that started it has gone.
no_other_orca() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
wait_for no_other_orca || fail "another Orca still runs"
start_x_session "$work"
start_accessibility_bus
mkdir "$work/orca"
"${bound_to_test[@]}" script -qfec "exec orca -u '$work/orca' --debug-file /dev/tty" \
    "$work/orca.log" >/dev/null 2>&1 &
end_with_session $!
wait_for orca_listening "$work/orca.log" ||
    { tail -n 20 "$work/orca.log" >&2; fail "Orca did not start"; }
start_game "$work/game.log"

/usr/bin/python3 "$here/heard_with_orca.py" "$work/orca.log" "$window" \
    "$here/../support/give_keys.sh" ||
    fail "Orca said otherwise"
quit_with_f12
echo "F12 ended the program with status 0"
