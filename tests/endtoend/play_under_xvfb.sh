#!/usr/bin/env bash
# Plays the built game on a private X server as a player would: the window appears under its
# caption, Enter shows the blue target, a real click on it counts, F1's box stands centred with
# its frame, and F12 ends the program with status 0. Usage: play_under_xvfb.sh path/to/Guizzoli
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

# F1's box stands in the middle of the 1024x768 screen with the frame the window manager gave
# it, within 2 pixels, once framed: a box placed before its frame stands half a title bar high.
xdotool key F1
box_framed() {
    box=$(xdotool search --onlyvisible --name '^Guizzoli$' | grep -vx "$window" | head -n 1)
    [ -n "$box" ] && xprop -id "$box" _NET_FRAME_EXTENTS | grep -q '='
}
wait_for box_framed || fail "F1 showed no framed box"
box_centred() {
    local x y w h
    read -r x y w h < <(framed_geometry "$box")
    off_x=$((2 * x + w - 1024)) off_y=$((2 * y + h - 768)) # twice the distance from the centre
    [ "${off_x#-}" -le 4 ] && [ "${off_y#-}" -le 4 ]
}
wait_for box_centred || fail "F1's box is off the screen's centre by $off_x/2, $off_y/2 pixels: $(framed_geometry "$box")"
echo "F1's box is centred with its frame: off by $off_x/2, $off_y/2 pixels"
xdotool key Return
box_gone() { ! xdotool search --onlyvisible --name '^Guizzoli$' | grep -qvx "$window"; }
wait_for box_gone || fail "Enter did not close F1's box"
focus_window "$window"

quit_with_f12
echo "F12 ended the program with status 0"
