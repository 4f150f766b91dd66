# shellcheck shell=bash
# What the game's window shows, read from the X server: its play area as the window stands
# now, the circles in it by their colour, read from the window's own picture, and its message
# boxes, the windows that belong to it by WM_TRANSIENT_FOR. Sourced by game.sh, whose $window,
# width and height (the designed inside) it reads.

# "x y width height" of the play area on the screen, in the window as it is now, maximised or
# not: below the menu bar and left of the command column, which keep their designed sizes (the
# play area is 350 of the window's 500 designed units wide, the column the other 150; below the
# menu bar the window is 350 units high).
play_area() {
    local x y top w h
    read -r x y top w h < <(window_and_play_area)
    echo "$x" $((y + top)) "$w" "$h"
}

# The same inside the window, "0 top width height".
play_area_in_window() {
    local top w h
    read -r _ _ top w h < <(window_and_play_area)
    echo 0 "$top" "$w" "$h"
}

# "x y top width height": the window's place on the screen, and the play area's top, width and
# height in it, from one look at the window: each process counts on a busy machine, where a game
# of twenty-one hits has to fit in its countdown.
window_and_play_area() {
    local x y w h menu=$((height - width * 350 / 500)) column=$((width * 150 / 500))
    read -r x y w h < <(window_geometry "$window")
    echo "$x" "$y" "$menu" $((w - column)) $((h - menu))
}

# Whether the point $1,$2 lies in the rectangle "x y width height" given after it.
in_area() {
    [ "$1" -ge "$3" ] && [ "$1" -lt $(($3 + $5)) ] && [ "$2" -ge "$4" ] && [ "$2" -lt $(($4 + $6)) ]
}

# "count x y count x y" of the target, then of a decoy, in the play area of the window as the
# program last drew it, or in the part "x y width height" of the window given in $1: the pixels
# of the largest patch of each colour and a point of it on the screen, "0 0 0" for a colour not
# shown. Fails when the window cannot be read.
circles() {
    local part=${1:-}
    [ -n "$part" ] || part=$(play_area_in_window)
    # shellcheck disable=SC2086 # the part's four numbers are words
    "$(x_tool find_circles)" "$window" $part || fail "the window $window cannot be read"
}

# Whether the window shows what the program painted: the counters' blue digits, which stand
# beside the play area from the start. Until then a window that shows no circle proves nothing.
window_painted() {
    local blue
    read -r blue _ < <(circles "0 0 $width $height") && [ "$blue" -gt 0 ]
}

# Whether the target shows in the play area, with $1 pixels at least (100 unless given: the
# blue of a whole target is several hundred); sets target_x and target_y to a point of it.
target_shown() {
    local blue
    read -r blue target_x target_y _ < <(circles) && [ "$blue" -ge "${1:-100}" ]
}

# Waits for the target to show elsewhere than at the point $3,$4 of the screen, where it was
# pressed, in the part "x y width height" $2 of the X window $1, with $5 pixels at least and $6
# milliseconds at most, in one process that looks again and again; sets target_x and target_y to
# where the target is then, or was last seen. A window that cannot be read fails the test.
target_moves_in() {
    local status=0 seen
    # shellcheck disable=SC2086 # the part's four numbers are words
    seen=$("$(x_tool find_circles)" "$1" $2 "$3" "$4" "$5" "$6") || status=$?
    [ "$status" -ne 1 ] || fail "the window $1 cannot be read"
    read -r _ target_x target_y _ <<<"$seen"
    [ "$status" -eq 0 ]
}

# The same in the game's play area, for $1,$2, with $3 pixels at least (100 unless given, as
# target_shown) and $4 milliseconds at most (WAIT_SECONDS unless given).
target_moves() {
    target_moves_in "$window" "$(play_area_in_window)" "$1" "$2" "${3:-100}" \
        "${4:-$((${WAIT_SECONDS:-$GUIZZOLI_PATIENCE_SECONDS} * 1000))}"
}

# Whether a decoy shows in the play area; sets decoy_x and decoy_y to a point of it.
decoy_shown() {
    local navy
    read -r _ _ _ navy decoy_x decoy_y < <(circles) && [ "$navy" -gt 0 ]
}

# The game's message boxes, "id state" a line, oldest first; state is "shown" or "hidden" (not
# yet, or no longer, on the screen). A listing that fails ends the test: no box goes unseen.
boxes() {
    local listed
    listed=$("$(x_tool list_boxes)" "$window") ||
        fail "the boxes of window $window cannot be listed"
    echo -n "${listed:+$listed$'\n'}"
}

# The ids of the boxes shown, oldest first.
shown_boxes() { boxes | awk '$2 == "shown" { print $1 }'; }

# How many boxes are shown.
open_boxes() { boxes | grep -c ' shown$' || true; }

# The newest box, shown or on its way to the screen, or nothing.
newest_box() { boxes | tail -n 1 | cut -d' ' -f1; }
# Whether the box $1 is shown; whether it is gone, neither shown nor on its way.
box_shown() { boxes | grep -qx "$1 shown"; }
box_gone() { ! boxes | grep -q "^$1 "; }

box_open() { [ "$(open_boxes)" -gt 0 ]; }
no_box_open() { [ "$(open_boxes)" -eq 0 ]; }

# Whether the newest box, frame included, stands centred on a screen $1 by $2 pixels, within 2
# pixels each way; sets box to it, and box_off_x and box_off_y to twice its distance from the
# centre.
box_centred_on_screen() {
    local x y w h
    box=$(shown_boxes | tail -n 1)
    [ -n "$box" ] || return 1
    read -r x y w h < <(framed_geometry "$box")
    box_off_x=$((2 * x + w - $1)) box_off_y=$((2 * y + h - $2))
    [ "${box_off_x#-}" -le 4 ] && [ "${box_off_y#-}" -le 4 ]
}
