#!/usr/bin/env bash
# Plays the built game on a private X server as a player would: the window appears under its
# caption, Enter shows the blue target, a real click on it counts, F1's box stands centred with
# its frame, and F12 ends the program with status 0. Usage: play_under_xvfb.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"

prepare_x_test
start_x_session "$work"
start_game "$work/game.log"

# The command column is the window's right part, 150 of its 500 units, beside the play area.
read -r area_x column_top play_width _ < <(play_area)
column_left=$((area_x + play_width))
unit() { echo $(($1 * width / 500)); }

! target_shown 1 || fail "a blue circle before the game started"

# Facile, so that the target moves only when it is hit; then Enter starts the game.
give_keys a Return
wait_for target_shown || fail "Enter showed no blue target"
echo "target at $target_x,$target_y"

centri_region="$(unit 86)x$(unit 29)+$((column_left + $(unit 64)))+$((column_top + $(unit 114)))"
import -window root -crop "$centri_region" +repage "$work/centri-before.png"

press_in_play_area "$target_x" "$target_y"
target_moves "$target_x" "$target_y" || fail "the click did not move the target"

import -window root -crop "$centri_region" +repage "$work/centri-after.png"
changed=$(compare -metric AE "$work/centri-before.png" "$work/centri-after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 0 ] || fail "the hits display did not change"
echo "the hit counted: $changed pixels of the hits display changed"

# F1's box stands in the middle of the 1024x768 screen with the frame the window manager gave
# it, within 2 pixels, once framed: a box placed before its frame stands half a title bar high.
give_keys F1
box_framed() {
    box=$(shown_boxes | tail -n 1)
    [ -n "$box" ] && xprop -id "$box" _NET_FRAME_EXTENTS | grep -q '='
}
wait_for box_framed || fail "F1 showed no framed box"
wait_for box_centred_on_screen 1024 768 ||
    fail "F1's box is off the screen's centre by $box_off_x/2, $box_off_y/2 pixels:" \
        "$(framed_geometry "$box")"
echo "F1's box is centred with its frame: off by $box_off_x/2, $box_off_y/2 pixels"
close_box

quit_with_f12
echo "F12 ended the program with status 0"
