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
# Usage: sounds_on_a_sound_server.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/sound_server.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/accessibility_bus.sh"

prepare_x_test
dpkg-query -W -f='${Status}' libcanberra-pulse 2>/dev/null | grep -q 'ok installed' ||
    fail "libcanberra-pulse is not installed: libcanberra cannot reach a sound server"
start_sound_server "$work" || fail "no sound server"
# A home and runtime folder of its own, where libpulse keeps its cookie and links, made with the
# accessibility bus, over which the won game is played.
start_accessibility_bus
start_x_session "$work"
start_game "$work/game.log" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    -- env -u XDG_CONFIG_HOME

# The sounds due so far, in order, each as the theme names it.
due=()
one_box_open() { [ "$(open_boxes)" -eq 1 ]; }

# Waits for the next box and checks that the server has had, by then, the sound given before it;
# then closes the box.
box_after_sound() {
    local what=$1 event=$2 expected heard
    due+=("$event")
    wait_for one_box_open || fail "$what: no box opened"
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
    close_shown_box
}

back_to_the_window() {
    wait_for no_box_open || fail "a box stayed open"
    wait_for has_focus "$window" || fail "the window did not get the keyboard back"
}

# Facile: the target stays where it is until it is hit. Each game is played well within its
# countdown, and stopped with Esc.
give_keys a Return
wait_for target_shown || fail "Enter showed no target"
press_in_play_area "$target_x" "$target_y" 3
box_after_sound "a right press on the target" bell
back_to_the_window
give_keys Escape
box_after_sound "a stopped game of no hit" bell
back_to_the_window

give_keys Return
hit_target 6
reads_on_the_bus counter Centri 6
give_keys Escape
box_after_sound "a stopped game of 6 hits" dialog-warning
back_to_the_window

give_keys Return
wait_for target_shown || fail "Enter showed no target"
hit_on_the_bus 21
give_keys Escape
box_after_sound "a won game's praise" complete
box_after_sound "the record of hits" complete
box_after_sound "the record of score" complete
back_to_the_window

quit_with_f12
echo "every sound reached the sound server from the game, in order, each before its box"
