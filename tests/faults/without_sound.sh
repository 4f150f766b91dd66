#!/usr/bin/env bash
# Where the desktop's sounds cannot be played, the game plays on without them: no sound service,
# no audio device, no sound theme. In each case a wrong press and a game's end still give their
# boxes, no other window appears, and F12 ends the program with status 0.
# Usage: without_sound.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"

prepare_x_test
start_x_session "$work"
mkdir "$work/no-themes"

# The program's windows on the screen: its main window and its boxes, and anything else it might
# open, whatever the title.
windows_shown() { wmctrl -l | wc -l; }
one_box_over_the_window() { [ "$(windows_shown)" -eq 2 ] && [ "$(open_boxes)" -eq 1 ]; }
only_the_window() { [ "$(windows_shown)" -eq 1 ] && has_focus "$window"; }

play_case() {
    case=$1
    shift
    # A case that failed leaves its game behind.
    [ -z "$game_pid" ] || end_process "$game_pid"
    game_log=$work/game-$((++cases)).log
    start_game "$game_log" "$@"

    give_keys a Return
    wait_for target_shown || { fail_case "$case: Enter showed no target"; return; }
    # A right press asks for the beep, then reproaches.
    press_in_play_area "$target_x" "$target_y" 3
    wait_for one_box_over_the_window || {
        fail_case "$case: a right press gave not just its box"
        return
    }
    close_box
    wait_for only_the_window || { fail_case "$case: the reproach left another window"; return; }
    # Stopping the game asks for its verdict's sound, then gives the verdict.
    give_keys Escape
    wait_for one_box_over_the_window || {
        fail_case "$case: the game's end gave not just its verdict"
        return
    }
    close_box
    wait_for only_the_window || { fail_case "$case: the verdict left another window"; return; }

    quit_with_f12
    if ! sanitizers_quiet "$game_log"; then
        fail_case "$case: the sanitizers reported a fault"
        return
    fi
    echo "$case: played to a verdict, ended with status 0"
}

cases=0
play_case "no sound service" CANBERRA_DRIVER=none-such
# An ALSA with no device defined is a machine without a sound card.
play_case "no audio device" CANBERRA_DRIVER=alsa ALSA_CONFIG_PATH=/dev/null
play_case "no sound theme" XDG_DATA_DIRS="$work/no-themes" XDG_DATA_HOME="$work/no-themes"
[ "$failures" -eq 0 ]
