#!/usr/bin/env bash
# Plays the built game on a private X server as a player would: the window appears under its
# caption, Enter shows the blue target, a real click on it counts one hit (read as the player
# reads it, over the accessibility bus of the session), F1's box stands centred with its frame,
# and F12 ends the program with status 0. Usage: play_under_xvfb.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/accessibility_bus.sh"

prepare_x_test
start_accessibility_bus
start_x_session "$work"
start_game "$work/game.log"

wait_for window_painted || fail "the window never showed its counters' blue digits"
! target_shown 1 || fail "a blue circle before the game started"

# Facile, so that the target moves only when it is hit; then Enter starts the game.
give_keys a Return
wait_for target_shown || fail "Enter showed no blue target"
echo "target at $target_x,$target_y"
reads_on_the_bus counter Centri 0

press_in_play_area "$target_x" "$target_y"
target_moves "$target_x" "$target_y" || fail "the click did not move the target"
reads_on_the_bus counter Centri 1
echo "the hit counted: Centri shows 1"

# F1's box stands in the middle of the 1024x768 screen with the frame the window manager gave
# it, within 2 pixels, once framed: a box placed before its frame stands half a title bar high.
give_keys F1
box_framed() {
    box=$(shown_boxes | tail -n 1)
    [ -n "$box" ] && framed_with_title_bar "$box"
}
wait_for box_framed || fail "F1 showed no framed box"
wait_for box_centred_on_screen 1024 768 ||
    fail "F1's box is off the screen's centre by $box_off_x/2, $box_off_y/2 pixels:" \
        "$(framed_geometry "$box")"
echo "F1's box is centred with its frame: off by $box_off_x/2, $box_off_y/2 pixels"
close_box

quit_with_f12
echo "F12 ended the program with status 0"
