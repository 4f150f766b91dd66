# shellcheck shell=bash
# Shell functions for playing the game as a Wayland client through a compositor that runs as a
# window on a private X server (compositors.sh), and for reading its protocol trace
# (WAYLAND_DEBUG=client) to know that the input arrived and what the game made of it: its
# toplevels, its boxes, the keyboard. The X server lends the compositor a keyboard and a mouse;
# the compositor passes them on in its own time, and only once the X pointer has entered its
# window.
#
# Variables a test sets: $trace, the client's trace (start_traced_game sets it); output_window,
# the compositor's output window on the X screen, and left, top, width and height, its inside
# there; outside_x and outside_y, a point of the X screen beyond that window. Source x_session.sh
# and game.sh first.

support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# The client's trace so far, in the one form every pattern here and in the tests is written
# for, whichever libwayland wrote it (see wayland_trace.awk); or the end of the test when it
# cannot be read: read as no line, it would make every check that something did not arrive, or
# is not so, hold.
trace_lines() {
    local lines
    lines=$(awk -f "$support_dir/wayland_trace.awk" "$trace") ||
        fail "the Wayland trace $trace cannot be read"
    printf '%s\n' "$lines"
}

# The client's first toplevel, its main window, is up, has the keyboard and is active, so that
# its shortcuts act on the keys sent from now on.
main_window_active() { trace_lines | awk -f "$support_dir/wayland_window_active.awk"; }

# How many lines of the trace match a pattern.
count() {
    grep -c -e "$1" <<<"$(trace_lines)" || [ $? -eq 1 ] # grep's 1: no line matched
}
grew() { [ "$(count "$1")" -gt "$2" ]; }

# Starts the game on the compositor, its output and its Wayland requests and events traced to
# $1, which becomes $trace, with the NAME=VALUE settings after it for its environment and no X
# display unless they give one; waits until its main window is active. The pointer is first
# taken away from the compositor's screen, so that photographs show the window alone. Under
# LeakSanitizer the list of suppressions it applied would end up in the output.
start_traced_game() {
    trace=$1
    shift
    # Made here, not by the game's shell, which may not have opened it yet when the trace is
    # first read: a missing trace is one that cannot be read, and fails the test.
    : >"$trace"
    move_pointer "$outside_x" "$outside_y"
    launch_game "$trace" -- env -u DISPLAY WAYLAND_DEBUG=client \
        LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0" "$@"
    wait_for main_window_active || fail "no Wayland window of the game became active"
}

# The toplevels the game made, in order: its main window first.
toplevels() {
    trace_lines |
        sed -n 's/.*-> xdg_surface@[0-9]*\.get_toplevel(new id \(xdg_toplevel@[0-9]*\)).*/\1/p'
}

# Whether the keyboard has entered the game's surfaces $1 times at least.
keyboard_entered() { [ "$(count '^\[ *[0-9.]*\] wl_keyboard@[0-9]*\.enter(')" -ge "$1" ]; }

# Whether a box has opened with the keyboard: the game has made more than $1 toplevels, and the
# keyboard has entered its surfaces $2 times at least.
dialog_open() { [ "$(toplevels | wc -l)" -gt "$1" ] && keyboard_entered "$2"; }

# Whether $1 of the game's toplevels have gone at least and the main window is active again.
dialog_closed() { [ "$(count 'xdg_toplevel@[0-9]*\.destroy()')" -ge "$1" ] && main_window_active; }

# Sends input with xdotool, once, and waits until the trace shows it arrived. Sent again after a
# while, it would reach twice a client that was only slow to take it in, as one stalled by the
# sanitizers on a loaded machine is.
deliver() {
    local arrival=$1 before
    shift
    before=$(count "$arrival")
    xdotool "$@"
    wait_for grew "$arrival" "$before" || fail "the compositor never delivered: xdotool $*"
}

# Presses a key, given with its Linux key code.
press() { deliver "wl_keyboard@[0-9]*\.key([0-9]*, [0-9]*, $2, 1)" key "$1"; }

# Presses the left button where the pointer is.
click_left() { deliver 'wl_pointer@[0-9]*\.button([0-9]*, [0-9]*, 272, 1)' click 1; }

# Brings the pointer onto a point of the X screen from outside the compositor's output, as a
# player's pointer comes in, and waits until the compositor has passed it on to the client: the
# compositor passes on no pointer input before the pointer has entered its window. Where the
# client's surface already had the pointer, the compositor reports a motion rather than an
# enter, as the pointer leaving the compositor's window is not always passed on as a leave.
point_at() {
    local arrived='^\[ *[0-9.]*\] wl_pointer@[0-9]*\.\(enter\|motion\)(' before
    in_area "$1" "$2" "$left" "$top" "$width" "$height" ||
        fail "the point $1,$2 lies outside the compositor's output at $left,$top ${width}x$height"
    move_pointer "$outside_x" "$outside_y"
    before=$(count "$arrived")
    move_pointer "$1" "$2"
    wait_for grew "$arrived" "$before" || fail "the pointer never reached the client's window"
}

# "count x y" of the target on the compositor's screen, or on the part "x y width height" of
# the X screen given: the pixels of the largest patch of pure blue, the target's disc when one
# is shown (the blue digits are far smaller), and a point of it on the X screen. The smaller the
# part, the sooner the answer.
target_on_output() {
    local x=${1:-$left} y=${2:-$top}
    local seen
    seen=$("$(x_tool find_circles)" "$output_window" $((x - left)) $((y - top)) "${3:-$width}" \
        "${4:-$height}") || fail "the compositor's window $output_window cannot be read"
    cut -d' ' -f1-3 <<<"$seen"
}

# Whether the target shows on the compositor's screen, or on the part of it given as
# target_on_output takes it; sets target_x and target_y to a point of it.
target_shown_on_output() {
    local area
    read -r area target_x target_y < <(target_on_output "$@") && [ "$area" -gt 300 ]
}

# Waits for the target to show elsewhere than at the point $1,$2, where it was pressed, on the
# compositor's screen or the part "x y width height" of the X screen given after, as target_moves
# does in a window (WAIT_SECONDS at most); sets target_x and target_y.
target_moved_on_output() {
    local x=${3:-$left} y=${4:-$top}
    target_moves_in "$output_window" "$((x - left)) $((y - top)) ${5:-$width} ${6:-$height}" \
        "$1" "$2" 300 "$((${WAIT_SECONDS:-$GUIZZOLI_PATIENCE_SECONDS} * 1000))"
}
