#!/usr/bin/env bash
# Screens smaller than the window. On 400x300 the window still opens, and once maximised it fits
# the screen and plays: a press moves the target, Escape gives the verdict. On 160x120 the
# maximised play area is narrower than a circle, so every place drawn for the target is 0: it
# stands at the area's edge, where presses on it count as hits, and a game there runs to its
# verdict. Each ends with status 0 on F12. Usage: small_screen.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/accessibility_bus.sh"

prepare_x_test

# Starts a screen of the given size and the program on it, on a session with an accessibility
# bus from which the verdicts are read, and maximises its window, which must then fit the
# screen; sets window and area, the play area's "x y width height".
start_maximised() {
    screen=$1
    # The screen first: the bus's registry takes the DISPLAY it is started with, and an earlier
    # screen's number may be given again to this one while the registry comes up.
    start_x_session "$work" "$screen"
    start_accessibility_bus
    start_game "$work/game.log"
    maximise_window
    read -r -a area < <(play_area)
}

# Stops the game with Escape, expects the verdict $1 and closes its box.
stop_for_verdict() {
    give_keys Escape
    wait_for box_open || fail "$screen: Escape gave no verdict"
    reads_on_the_bus alert "$1"
    close_box
}

# Quits with F12, which must end the program cleanly, and ends the screen.
finish() {
    quit_with_f12
    no_sanitizer_report "$work/game.log"
    stop_x_session
}

start_maximised 400x300x24
give_keys a Return
wait_for target_shown || fail "$screen: Enter showed no target"
press_in_play_area "$target_x" "$target_y"
target_moves "$target_x" "$target_y" ||
    fail "$screen: a press on the target did not move it"
stop_for_verdict "Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!"
finish
echo "$screen: the window opens, fits once maximised and plays"

start_maximised 160x120x24
[ "${area[2]}" -lt 30 ] ||
    fail "$screen: the play area is ${area[2]} pixels wide, not narrower than a circle"
# At Facile, where no decoy stands over the target, a game of six hits or more on the target at
# the area's edge, as their verdict tells. Only the place across is 0: a hit moves the target up
# or down.
give_keys a Return
wait_for target_shown 1 || fail "$screen: Enter showed no target"
# Where the target and the play area stand, read from the bus: the picture shows only what the
# area leaves unclipped, which lies inside the area wherever the target stands. A place counts
# from the inside of the area's sunken frame, two pixels wide, and is drawn from the area's whole
# height, frame included: the target may reach two pixels past the area's bottom, never more.
read -r ax ay aw ah < <(place_on_the_bus panel "Area di gioco")
read -r tx ty tw th < <(place_on_the_bus "push button" Bersaglio)
[ "$tx" -eq $((ax + 2)) ] && [ "$ty" -ge $((ay + 2)) ] && [ $((ty + th)) -le $((ay + ah + 2)) ] ||
    fail "$screen: the target stands at $tx,$ty ${tw}x$th, not at the left edge inside the" \
        "play area at $ax,$ay ${aw}x$ah, frame included"
# A hit may move the target so little that it still covers the pressed point: pressed again, it
# counts again. Six hits or more in at most nineteen presses give the one verdict.
hit_target 6 1
[ "$presses" -le 19 ] || fail "$presses presses for 6 hits: too many to be sure of 6 to 19"
stop_for_verdict "Devi essere più veloce; ritenta"
echo "$screen: a play area ${area[2]} pixels wide shows the target at its edge, where presses" \
    "hit it, and plays"
finish
