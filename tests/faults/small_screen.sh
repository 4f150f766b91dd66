#!/usr/bin/env bash
# Screens smaller than the window. On 400x300 the window still opens, and once maximised it fits
# the screen and plays: a press moves the target, Escape gives the verdict. On 160x120 the
# maximised play area is narrower than a circle, so every place drawn for the target is 0: it
# stands at the area's edge and a game there runs to its verdict. Each ends with status 0 on F12.
# Usage: small_screen.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"

prepare_x_test

# Starts a screen of the given size and the program on it, and maximises its window; sets
# screen_width, screen_height, window and the play area's "x y width height" on the screen.
start_maximised() {
    screen=$1
    start_x_session "$work" "$screen"
    IFS=x read -r screen_width screen_height _ <<<"$screen"
    "${bound_to_test[@]}" "$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(game_window)
    [ -n "$window" ] || fail "$screen: no window appeared"
    local designed_width designed_height
    read -r _ _ designed_width designed_height < <(window_geometry "$window")
    focus_window "$window"
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    fills_screen() {
        local x y w h
        read -r x y w h < <(framed_geometry "$window")
        [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] &&
            [ $((y + h)) -le "$screen_height" ] && [ $((w * 10)) -ge $((screen_width * 9)) ]
    }
    wait_for fills_screen ||
        fail "$screen: the maximised window does not fit the screen: $(framed_geometry "$window")"
    local x y w h
    read -r x y w h < <(window_geometry "$window")
    local column=$((designed_width * 150 / 500))
    local menu=$((designed_height - designed_width * 350 / 500))
    area=("$x" "$((y + menu))" "$((w - column))" "$((h - menu))")
}

# Whether any of the target shows in the maximised play area; sets target_x and target_y.
target_in_area() {
    read -r blue target_x target_y < <(blue_pixels "${area[@]}")
    [ "$blue" -gt 0 ]
}

# Stops the game, closes its verdict and quits with F12, which must end the program cleanly.
finish() {
    xdotool key Escape
    wait_for box_open || fail "$screen: Escape gave no verdict"
    xdotool key Return
    wait_for no_box_open || fail "$screen: the verdict did not close"
    wait_for has_focus "$window" || fail "$screen: the window did not get the keyboard back"
    quit_with_f12
    ! grep -q 'Sanitizer' "$work/game.log" || fail "$screen: the sanitizers reported a fault"
    stop_x_session
}
box_open() { [ "$(open_boxes "$window")" -gt 0 ]; }
no_box_open() { [ "$(open_boxes "$window")" -eq 0 ]; }

start_maximised 400x300x24
xdotool key a Return
wait_for target_in_area || fail "$screen: Enter showed no target"
first_x=$target_x first_y=$target_y
xdotool mousemove --sync "$target_x" "$target_y" click 1
target_moved() {
    target_in_area && { [ "$target_x" -ne "$first_x" ] || [ "$target_y" -ne "$first_y" ]; }
}
wait_for target_moved || fail "$screen: a press on the target did not move it"
finish
echo "$screen: the window opens, fits once maximised and plays"

start_maximised 160x120x24
[ "${area[2]}" -lt 30 ] ||
    fail "$screen: the play area is ${area[2]} pixels wide, not narrower than a circle"
xdotool key Return
wait_for target_in_area || fail "$screen: Enter showed no target"
[ "$target_x" -lt $((area[0] + area[2])) ] || fail "$screen: the target is not at the area's edge"
xdotool mousemove --sync "$target_x" "$target_y" click --repeat 3 --delay 100 1
finish
echo "$screen: a play area ${area[2]} pixels wide shows the target at its edge and plays"
