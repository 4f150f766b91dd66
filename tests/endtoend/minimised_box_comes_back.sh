#!/usr/bin/env bash
# A box the desktop minimises stays open and comes back: under openbox, F1's box minimised by the
# window manager leaves the window's input held, and activating the window shows the box again,
# with the keyboard; closed, it hands the window its keyboard back, and F12 ends the program with
# status 0. Usage: minimised_box_comes_back.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/game_view.sh"

prepare_x_test
start_x_session "$work"
start_game "$work/game.log"

give_keys F1
box_has_keyboard() {
    box=$(shown_boxes | tail -n 1)
    [ -n "$box" ] && has_focus "$box"
}
wait_for box_has_keyboard || fail "F1 showed no box with the keyboard"
minimised=$box

xdotool windowminimize "$minimised"
box_away() { ! box_shown "$minimised"; }
wait_for box_away || fail "openbox did not minimise box $minimised"
echo "openbox minimised box $minimised"

# The player comes back to the window: the box is shown again, and takes the keyboard.
xdotool windowactivate "$window" 2>/dev/null || true
box_back() { box_shown "$minimised" && has_focus "$minimised"; }
wait_for box_back || fail "box $minimised did not come back as the window was activated"
echo "activating the window brought box $minimised back, with the keyboard"

close_box
quit_with_f12
echo "closed, the box gave the window its keyboard back; F12 ended the program with status 0"
