#!/usr/bin/env bash
# Plays the built game on a private X server as a player would: the window appears under its
# caption, Enter shows the blue target, a real click on it counts, and F12 ends the program with
# status 0. Usage: play_under_xvfb.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"

prepare_x_test
start_x_session "$work"
open_game_window "$work/game.log"

# The play area is the left part of the window, the 150-unit command column the right one;
# below the menu bar the window holds 350 units.
play_width=$((width * 350 / 500))
column_left=$((left + play_width))
column_top=$((top + height - width * 350 / 500))
unit() { echo $(($1 * width / 500)); }

read -r blue _ _ < <(blue_pixels "$left" "$top" "$play_width" "$height")
[ "$blue" -eq 0 ] || fail "a blue circle before the game started"

# Facile, so that the target moves only when it is hit; then Enter starts the game.
xdotool key a Return
target_shown() { read -r blue target_x target_y < <(blue_pixels "$left" "$top" "$play_width" "$height"); [ "$blue" -gt 100 ]; }
wait_for target_shown || fail "Enter showed no blue target"
target_shown
echo "target at $target_x,$target_y ($blue blue pixels)"

centri_region="$(unit 86)x$(unit 29)+$((column_left + $(unit 64)))+$((column_top + $(unit 114)))"
import -window root -crop "$centri_region" +repage "$work/centri-before.png"

xdotool mousemove --sync "$target_x" "$target_y" click 1
target_moved() {
    local x y
    read -r blue x y < <(blue_pixels "$left" "$top" "$play_width" "$height")
    [ "$blue" -gt 100 ] && { [ "$x" -ne "$target_x" ] || [ "$y" -ne "$target_y" ]; }
}
wait_for target_moved || fail "the click did not move the target"

import -window root -crop "$centri_region" +repage "$work/centri-after.png"
changed=$(compare -metric AE "$work/centri-before.png" "$work/centri-after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 0 ] || fail "the hits display did not change"
echo "the hit counted: $changed pixels of the hits display changed"

quit_with_f12
echo "F12 ended the program with status 0"
