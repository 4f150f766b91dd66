#!/usr/bin/env bash
# Nothing leaves the program: a short game under strace, every sound and box included, writes no
# file of the program's own and connects to nothing but the display and the desktop's services.
# Lists what it tried to write, the sockets it opened and connected, the programs it started, and
# fails on anything not known to be the desktop's own doing.
# Usage: [FOOTPRINT_KEEP=1] nothing_leaves_the_program.sh path/to/Guizzoli (FOOTPRINT_KEEP keeps the
# trace, one file a process, and the program's output)
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/session_bus.sh"

prepare_x_test "${FOOTPRINT_KEEP:-}"
start_x_session "$work"
display_number=${DISPLAY#:}
machine_id=$(cat /etc/machine-id /var/lib/dbus/machine-id 2>/dev/null | head -n 1 || true)

# A home and a runtime folder of the test's own, so that what lands there is seen.
home=$work/home
mkdir "$home"
make_runtime_dir
runtime=$XDG_RUNTIME_DIR

# A desktop session has its session bus, where a desktop's is: the program is given one of its
# own at $XDG_RUNTIME_DIR/bus, the system's session bus without the services it would start on
# demand. Without one, D-Bus would start a bus of its own for the display (where dbus-x11 is
# installed), which strace would follow and wait for as long as the display lives.
start_session_bus "$runtime/bus"

traced_calls=open,openat,openat2,creat,truncate,mkdir,mkdirat,rmdir,unlink,unlinkat
traced_calls+=,rename,renameat,renameat2,link,linkat,symlink,symlinkat
traced_calls+=,socket,connect,bind,listen,execve,execveat

# LeakSanitizer cannot look at a process that is being traced.
start_game "$work/game.log" HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    -- env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
    strace -f -ff -qq -s 512 -o "$work/trace" -e signal=none -e trace="$traced_calls"

# A game with every sound the window makes: a hit, the beep of a wrong press, the information's
# fanfare, the verdict.
give_keys a Return
wait_for target_shown || fail "Enter showed no target"
press_in_play_area "$target_x" "$target_y"
target_moves "$target_x" "$target_y" || fail "a press on the target did not move it"
press_in_play_area "$target_x" "$target_y" 3
wait_for box_open || fail "a right press gave no box"
close_box
give_keys F1
wait_for box_open || fail "F1 gave no box"
close_box
give_keys Escape
wait_for box_open || fail "Escape gave no verdict"
close_box
quit_with_f12

# One line an entry, "kind<TAB>what<TAB>outcome<TAB>count", with the test's folders and the
# display's number written as a desktop would name them.
cat "$work"/trace.* |
    awk -v home="$home" -v runtime="$runtime" -v display="$display_number" \
        -v machine="${machine_id:-none}" -f "$here/trace_entries.awk" |
    sort | uniq -c | awk '{ count = $1; sub(/^ *[0-9]+ /, ""); print $0 "\t" count }' \
    >"$work/footprint"

# The trace recorded the program at work, or an empty one would pass: its start, and its
# connection to the display it played on.
recorded() { grep -qF "$1"$'\t' "$work/footprint"; }
recorded "program"$'\t'"$(basename "$game")"$'\tdone' ||
    fail "the trace did not record the program's start: $(cat "$work/footprint")"
recorded $'connect\t@/tmp/.X11-unix/X<n>\tdone' || recorded $'connect\t/tmp/.X11-unix/X<n>\tdone' ||
    fail "the trace did not record the program reaching its display: $(cat "$work/footprint")"

# What the desktop does on the program's behalf, and why; anything else fails the test.
allowed() {
    local kind=$1 what=$2
    case "$kind:$what" in
    # Files: a child's standard input; Qt making sure its runtime folder is there; libcanberra's
    # cache of where the theme's sounds are; fontconfig's font cache; PulseAudio's cookie, runtime
    # folder and shared memory; the audio devices.
    "write:/dev/null" | "write:\$XDG_RUNTIME_DIR (mkdir)") ;;
    "write:~/.cache (mkdir)" | "write:~/.cache/event-sound-cache.tdb.<machine-id>."*) ;;
    "write:~/.cache/fontconfig"* | "write:~/.config/pulse"* | "write:/dev/shm/pulse-shm-"*) ;;
    "write:\$XDG_RUNTIME_DIR/pulse"*) ;;
    "write:/dev/snd/"*) ;;
    # Sockets on this machine only: the display; glibc's name service cache; D-Bus's system bus,
    # the session's bus and the accessibility bus; the sound servers, the user's and the
    # system-wide one.
    "socket:AF_UNIX") ;;
    "connect:@/tmp/.X11-unix/X<n>" | "connect:/tmp/.X11-unix/X<n>") ;;
    "connect:/var/run/nscd/socket" | "connect:/run/nscd/socket") ;;
    "connect:/run/dbus/system_bus_socket" | "connect:/var/run/dbus/system_bus_socket") ;;
    "connect:\$XDG_RUNTIME_DIR/bus") ;;
    "connect:\$XDG_RUNTIME_DIR/at-spi/bus"* | "connect:@/tmp/.at-spi"*) ;;
    "connect:\$XDG_RUNTIME_DIR/pulse/native" | "connect:\$XDG_RUNTIME_DIR/pipewire-0") ;;
    "connect:/var/run/pulse/native" | "connect:/run/pulse/native") ;;
    # Programs: the program itself, and nothing else: not even a bus of its own.
    "program:$(basename "$game")") ;;
    *) return 1 ;;
    esac
}

failures=0
while IFS=$'\t' read -r kind what result count; do
    verdict=allowed
    allowed "$kind" "$what" || { verdict=UNEXPECTED; failures=$((failures + 1)); }
    printf '%-9s %-8s %s (%s, %s times)\n' "$verdict" "$kind" "$what" "$result" "$count"
done <"$work/footprint"
[ "$failures" -eq 0 ] || fail "$failures unexpected entries"
