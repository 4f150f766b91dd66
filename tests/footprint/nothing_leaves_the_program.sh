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
source "$here/../endtoend/x_session.sh"

work=$(mktemp -d)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    stop_x_session
    [ -n "${FOOTPRINT_KEEP:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

unset QT_QPA_PLATFORM # the real X server, not the offscreen stand-in
start_x_session "$work"
display_number=${DISPLAY#:}
machine_id=$(cat /etc/machine-id 2>/dev/null || cat /var/lib/dbus/machine-id 2>/dev/null || echo none)

# A home and a runtime folder of the test's own, so that what lands there is seen.
home=$work/home
runtime=$work/runtime
mkdir "$home"
mkdir -m 700 "$runtime"

# LeakSanitizer cannot look at a process that is being traced.
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -ff -qq -s 512 -o "$work/trace" -e signal=none \
    -e trace=open,openat,openat2,creat,truncate,mkdir,mkdirat,rmdir,unlink,unlinkat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,socket,connect,bind,listen,execve,execveat \
    "$game" >"$work/game.log" 2>&1 &
game_pid=$!

fail() {
    echo "FAILED: $*" >&2
    cat "$work/game.log" >&2
    exit 1
}
window=$(game_window)
[ -n "$window" ] || fail "no window captioned Guizzoli appeared"
xdotool windowactivate --sync "$window"
read -r left top width height < <(window_geometry "$window")
box_open() { [ "$(open_boxes "$window")" -gt 0 ]; }
no_box_open() { [ "$(open_boxes "$window")" -eq 0 ]; }
target_shown() { read -r blue target_x target_y < <(blue_pixels "$left" "$top" "$((width * 350 / 500))" "$height") && [ "$blue" -gt 100 ]; }
close_box() { xdotool key Return && wait_for no_box_open; }

# A game with every sound the window makes: a hit, the beep of a wrong press, the information's
# fanfare, the verdict.
xdotool key a Return
wait_for target_shown || fail "Enter showed no target"
xdotool mousemove --sync "$target_x" "$target_y" click 1
wait_for target_shown
xdotool mousemove --sync "$target_x" "$target_y" click 3
wait_for box_open || fail "a right press gave no box"
close_box
xdotool key F1
wait_for box_open || fail "F1 gave no box"
close_box
xdotool key Escape
wait_for box_open || fail "Escape gave no verdict"
close_box
xdotool key F12
gone() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_for gone || fail "F12 did not end the program"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# One line a call: "kind<TAB>what<TAB>outcome", with the test's folders and the display's number
# written as a desktop would name them.
cat "$work"/trace.* | awk -v home="$home" -v runtime="$runtime" -v display="$display_number" -v machine="$machine_id" '
    function outcome(line) {
        if (line ~ /= -1 [A-Z]+/) { match(line, /= -1 [A-Z]+/); return substr(line, RSTART + 5, RLENGTH - 5) }
        return "done"
    }
    function named(path) {
        gsub(/^"|"$/, "", path)
        if (index(path, runtime) == 1) path = "$XDG_RUNTIME_DIR" substr(path, length(runtime) + 1)
        if (index(path, home) == 1) path = "~" substr(path, length(home) + 1)
        gsub("/tmp/.X11-unix/X" display "$", "/tmp/.X11-unix/X<n>", path)
        gsub(machine, "<machine-id>", path)
        return path
    }
    function first_path(line) { match(line, /"[^"]*"/); return substr(line, RSTART, RLENGTH) }
    {
        call = $0; sub(/^[0-9]+ +/, "", call)
        name = call; sub(/\(.*/, "", name)
    }
    name ~ /^(open|openat|openat2)$/ && call ~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/ {
        print "write\t" named(first_path(call)) "\t" outcome(call); next
    }
    name ~ /^(creat|truncate|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat)$/ {
        print "write\t" named(first_path(call)) " (" name ")\t" outcome(call); next
    }
    name == "socket" { family = call; sub(/^socket\(/, "", family); sub(/,.*/, "", family); print "socket\t" family "\t" outcome(call); next }
    name == "connect" || name == "bind" {
        address = call
        if (match(call, /sun_path=@?"[^"]*"/)) { address = substr(call, RSTART + 9, RLENGTH - 9); abstract = (address ~ /^@/); sub(/^@/, "", address); address = (abstract ? "@" : "") named(address) }
        else if (match(call, /\{[^}]*\}/)) address = substr(call, RSTART, RLENGTH)
        print name "\t" address "\t" outcome(call); next
    }
    name == "listen" { print "listen\t" call "\t" outcome(call); next }
    name ~ /^execve/ { program = first_path(call); gsub(/"/, "", program); sub(/.*\//, "", program); print "program\t" program "\t" outcome(call) }
' | sort | uniq -c | awk '{ count = $1; sub(/^ *[0-9]+ /, ""); print $0 "\t" count }' >"$work/footprint"

# What the desktop does on the program's behalf, and why; anything else fails the test.
allowed() {
    local kind=$1 what=$2 game_name
    game_name=$(basename "$game")
    case "$kind:$what" in
    "write:/dev/null") ;;                                         # a child's standard input
    "write:\$XDG_RUNTIME_DIR (mkdir)") ;;                         # Qt making sure it is there
    "write:~/.cache (mkdir)") ;;                                  # libcanberra's cache folder
    "write:~/.cache/event-sound-cache.tdb.<machine-id>."*) ;;     # where the theme's sounds are
    "write:~/.cache/fontconfig"*) ;;                              # fontconfig's font cache
    "write:~/.config/pulse"*) ;;                                  # PulseAudio's client cookie
    "write:/dev/snd/"* | "write:/dev/shm/pulse-shm-"*) ;;         # the audio device, the sound server
    "socket:AF_UNIX") ;;                                          # sockets on this machine only
    "connect:@/tmp/.X11-unix/X<n>" | "connect:/tmp/.X11-unix/X<n>") ;; # the display
    "connect:/var/run/nscd/socket" | "connect:/run/nscd/socket") ;;    # glibc's name service cache
    "connect:/run/dbus/system_bus_socket" | "connect:/var/run/dbus/system_bus_socket") ;; # D-Bus
    "connect:\$XDG_RUNTIME_DIR/bus" | "connect:@/tmp/dbus-"*) ;;  # the session's D-Bus
    "connect:\$XDG_RUNTIME_DIR/at-spi/bus"* | "connect:@/tmp/.at-spi"*) ;; # the accessibility bus
    "connect:\$XDG_RUNTIME_DIR/pulse/native" | "connect:\$XDG_RUNTIME_DIR/pipewire-0") ;; # sound
    "program:$game_name") ;;                                      # the program itself
    "program:dbus-launch") ;; # D-Bus starting a session bus where there is none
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
