#!/usr/bin/env bash
# The game's sounds reach a real sound server: a private PulseAudio with a null sink, which
# libcanberra reaches through its PulseAudio backend as it would a desktop's PipeWire or
# PulseAudio. The game is played under Xvfb to every kind of sound: a right press on the target
# (the beep, "bell"), a game of 5 hits or fewer (the beep), a stopped game of 6 to 19 hits
# (Chord, "dialog-warning") and a won game that sets both records (Tada, "complete", three times).
#
# What the server was given is observed on the server's side, through its stream events: its log
# records each new stream with the stream's properties, among them the theme event's id and the
# process that asked for it. The server writes that
# before it answers the client, and libcanberra's play call waits for the answer, so when a box
# shows, the sound the program asked for before opening it is already in the log. After each box
# opens, the log must hold exactly the sounds due so far, in order, all from the game's process.
#
# Usage: sounds_on_a_sound_server.sh path/to/Guizzoli path/to/guizzoli_find_target
set -euo pipefail
game=$1
find_target=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/sound_server.sh"

prepare_x_test
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../lsan.supp}
dpkg-query -W -f='${Status}' libcanberra-pulse 2>/dev/null | grep -q 'ok installed' ||
    fail "libcanberra-pulse is not installed: libcanberra cannot reach a sound server"
start_sound_server "$work" || fail "no sound server"
start_x_session "$work"

# A home and runtime folder of its own: libpulse keeps its cookie and links there.
mkdir -m 700 "$work/home" "$work/runtime"
open_game_window "$work/game.log" -u XDG_CONFIG_HOME HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime"
play_width=$((width * 350 / 500))

target_shown() {
    read -r blue target_x target_y < <("$find_target" "$left" "$top" "$play_width" "$height")
    [ "$blue" -gt 100 ]
}

# Presses the target with the left button until it has been seen to move $1 times: only a hit
# moves it at Facile. A target that has not moved a second after a press is pressed again where
# it is: either the game had not yet taken the first press, and the second falls on the empty
# place it left, or the target came back to the same place, and the second press is a hit.
# Either way no hit is counted that was not made. Sets presses to the presses made.
hit_target() {
    local seen=0 pressed_x pressed_y
    presses=0
    target_moved() {
        target_shown && { [ "$target_x" -ne "$pressed_x" ] || [ "$target_y" -ne "$pressed_y" ]; }
    }
    wait_for target_shown || fail "no target in the play area"
    while [ "$seen" -lt "$1" ]; do
        xdotool mousemove --sync "$target_x" "$target_y" click 1
        pressed_x=$target_x pressed_y=$target_y presses=$((presses + 1))
        if WAIT_TRIES=20 wait_for target_moved; then
            seen=$((seen + 1))
        else
            target_shown || fail "the target left the play area"
        fi
    done
}

# The sounds due so far, in order, each as the theme names it.
due=()
box_open() { [ "$(open_boxes "$window")" -eq 1 ]; }
window_alone() { [ "$(open_boxes "$window")" -eq 0 ] && has_focus "$window"; }

# Waits for the next box and checks that the server has had, by then, the sound given before it;
# then closes the box.
box_after_sound() {
    local what=$1 event=$2 expected heard box
    due+=("$event")
    wait_for box_open || fail "$what: no box opened"
    expected=$(printf "%s $game_pid\n" "${due[@]}")
    heard=$(streams_heard)
    [ -n "$heard" ] ||
        fail "$what: no stream reached the sound server; libcanberra did not reach it"
    if [ "$heard" != "$expected" ]; then
        printf 'The server had, as event and process:\n%s\n' "$heard" >&2
        printf 'when %s showed its box; it should have had:\n%s\n' "$what" "$expected" >&2
        fail "$what: its sound did not reach the server before its box"
    fi
    echo "$what: '$event' reached the server before its box"
    box=$(xdotool search --onlyvisible --name '^Guizzoli$' | grep -vx "$window")
    wait_for has_focus "$box" || fail "$what: the box did not get the keyboard"
    xdotool key Return
    box_closed() { ! xdotool search --onlyvisible --name '^Guizzoli$' | grep -qx "$box"; }
    wait_for box_closed || fail "$what: the box did not close"
}

back_to_the_window() { wait_for window_alone || fail "the window did not get the keyboard back"; }

# Facile: the target stays where it is until it is hit. Each game is played well within its
# countdown, and stopped with Esc.
xdotool key a Return
wait_for target_shown || fail "Enter showed no target"
xdotool mousemove --sync "$target_x" "$target_y" click 3
box_after_sound "a right press on the target" bell
back_to_the_window
xdotool key Escape
box_after_sound "a stopped game of no hit" bell
back_to_the_window

xdotool key Return
hit_target 6
[ "$presses" -le 19 ] || fail "$presses presses for 6 hits: too many to be sure of 6 to 19"
xdotool key Escape
box_after_sound "a stopped game of 6 hits" dialog-warning
back_to_the_window

xdotool key Return
hit_target 21
xdotool key Escape
box_after_sound "a won game's praise" complete
box_after_sound "the record of hits" complete
box_after_sound "the record of score" complete
back_to_the_window

quit_with_f12
echo "every sound reached the sound server from the game, in order, each before its box"
