#!/usr/bin/env bash
# Plays the built game on a desktop that serves it through X11, started as a player's desktop
# starts it: no platform asked for, DISPLAY naming the desktop's X server and, in a Wayland
# session, WAYLAND_DISPLAY naming the compositor too. The desktop is one of
#   mutter-x11       GNOME's Mutter as the X11 window manager
#   mutter-wayland   Mutter as a Wayland compositor, with its XWayland
#   kwin-wayland     Plasma's KWin as a Wayland compositor, with its XWayland
# The window must stand at its designed place, in the desktop's own frame and title bar; F1's
# box and a verdict's box must be centred on the screen, frame included, asking to be closed
# and neither minimised nor maximised, and offered no maximise (nor minimise, but under KWin,
# whose policy offers it on every dialog); maximise must fill the screen and restore give back the designed size and
# place; a game must play to its verdict and F12 end the program with status 0. Closing the
# window while a box is open must end the program at once, with status 0 and no other window.
# Usage: play_through_x11.sh DESKTOP path/to/Guizzoli [folder for screenshots]
set -Eeuo pipefail
desktop=$1 game=$2 shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/compositors.sh"
source "$here/../support/accessibility_bus.sh"

prepare_x_test
trap 'echo "FAILED: line $LINENO: $BASH_COMMAND" >&2' ERR
case $desktop in
mutter-x11) start_mutter_x11 ;;
mutter-wayland) start_nested_mutter ;;
kwin-wayland) start_nested_kwin xwayland ;;
*) fail "no desktop named $desktop" ;;
esac
# The counters and the boxes' texts are read over the accessibility bus, as a screen reader reads
# them, on the desktop's session bus.
add_accessibility_bus
# From here on the X11 tools speak to the desktop's X server; only photographs come from the
# server that shows its screen.
export DISPLAY=$xwayland_display
session_environment=(DISPLAY="$DISPLAY")
[ "$desktop" = mutter-x11 ] || session_environment+=(WAYLAND_DISPLAY=guizzoli)

# The window manager's actions on a window, one name a line, without _NET_WM_ACTION_.
allowed_actions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //; s/_NET_WM_ACTION_//g' | tr ', ' '\n\n' | grep .
}

# The functions a window asks its window manager to offer in its Motif hints, those of move,
# resize, minimise, maximise and close it asks for, in that order; "all" when it asks for none
# in particular.
motif_functions() {
    local hints flags functions name bit asked=()
    hints=$(xprop -id "$1" -notype _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
    IFS=, read -r flags functions _ <<<"$hints"
    if [ -z "$hints" ] || [ $((flags & 1)) -eq 0 ] || [ $((functions & 1)) -ne 0 ]; then
        echo all
        return
    fi
    for name in resize:2 move:4 minimise:8 maximise:16 close:32; do
        bit=${name#*:}
        [ $((functions & bit)) -eq 0 ] || asked+=("${name%:*}")
    done
    echo "${asked[*]}"
}

# Checks the box that is open: framed by the desktop, kept above the window, centred on the
# screen with its frame within 2 pixels each way, drawn, asking for close among minimise,
# maximise and close, and offered what it asks for (KWin adds minimise). $1 names it in the
# messages.
check_box() {
    local what=$1 x y w h dx dy asked actions
    wait_for framed_with_title_bar "$box" || fail "$what: the desktop gave the box no title bar"
    wait_for box_centred_on_screen 1280 1024 ||
        fail_case "$what: the box, frame included, is at $(framed_geometry "$box"): its centre" \
            "is off the screen's by $((box_off_x / 2)),$((box_off_y / 2))"
    read -r x y w h < <(framed_geometry "$box")
    echo "$what: the box with its frame is at $x,$y ${w}x$h," \
        "its centre $(((2 * x + w) / 2)),$(((2 * y + h) / 2))"
    # The box's face is light once the program has drawn it; a compositor shows a window black
    # until then.
    box_drawn() {
        import -window "$box" "$work/box.miff"
        [ "$(image "$work/box.miff" -colorspace gray -format '%[fx:mean > 0.5]' info:)" = 1 ]
    }
    wait_for box_drawn || fail_case "$what: the box was never shown drawn"
    asked=$(motif_functions "$box")
    if [ "$asked" = all ] || grep -qw -e minimise -e maximise <<<"$asked"; then
        fail_case "$what: the box asks the window manager to offer: $asked"
    fi
    actions=$(allowed_actions "$box")
    echo "$what: the box's actions: $(echo $actions)"
    grep -qx CLOSE <<<"$actions" || fail_case "$what: the box cannot be closed from its title bar"
    if grep -qx -e MAXIMIZE_HORZ -e MAXIMIZE_VERT <<<"$actions"; then
        fail_case "$what: the box can be maximised"
    fi
    # KWin lets every dialog whose main window is shown be minimised, whatever it asks for.
    if [ "$desktop" != kwin-wayland ] && grep -qx MINIMIZE <<<"$actions"; then
        fail_case "$what: the box can be minimised"
    fi
}

start_game "$work/game.log" "${session_environment[@]}"
read -r x y w h < <(framed_geometry "$window")
echo "$desktop: the window with its frame at $x,$y ${w}x$h, inside at $left,$top ${width}x$height"
[ "$x,$y" = 173,125 ] || fail_case "the window with its frame is at $x,$y, not at 173,125"
framed_with_title_bar "$window" || fail_case "the desktop gave the window no title bar"
echo "the window's actions: $(allowed_actions "$window" | tr '\n' ' ')"
[ -z "$shots" ] || photograph "$shots/idle.png"

give_keys F1
wait_for box_open || fail "F1 showed no box"
box=$(shown_boxes | tail -n 1)
check_box "F1"
[ -z "$shots" ] || photograph "$shots/information.png"
close_box

# Facile, where the target stays until it is hit; one hit, and the countdown runs out to the
# verdict of five hits or fewer.
give_keys a Return
# The target is read from the window's own picture, which the program last drew, not from a
# busy compositor's screen, which it brings up to date late. The desktop's screen and its X
# server share coordinates, whichever server shows the screen.
wait_for target_shown || fail "Enter showed no blue target"
press_in_play_area "$target_x" "$target_y"
target_moves "$target_x" "$target_y" || fail "a click on the target did not move it"
reads_on_the_bus counter Centri 1
[ -z "$shots" ] || photograph "$shots/game.png"
WAIT_SECONDS=$long_wait_seconds wait_for box_open || fail "the game gave no verdict"
reads_on_the_bus alert "Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!"
box=$(shown_boxes | tail -n 1)
check_box "the verdict"
[ -z "$shots" ] || photograph "$shots/verdict.png"
close_box
echo "a game played to its verdict"

maximise_window
[ "$(framed_geometry "$window")" = "0 0 1280 1024" ] ||
    fail_case "maximised, the window with its frame is at $(framed_geometry "$window")"
restore_window
read -r x y w h < <(framed_geometry "$window")
[ "$x,$y" = 173,125 ] && [ "$(window_geometry "$window")" = "$left $top 500 368" ] ||
    fail_case "restored, the window is at $(framed_geometry "$window") with its frame, inside $(window_geometry "$window")"
echo "maximised it filled the screen, restored it took its designed size and place"

quit_with_f12
echo "F12 ended the program with status 0"

# A second run: a game, F1's box over it, and the window closed from the title bar's menu.
start_game "$work/game-closed.log" "${session_environment[@]}"
give_keys Return F1
wait_for box_open || fail "F1 showed no box during the game"
"${bound_to_test[@]}" xprop -root -spy _NET_CLIENT_LIST >"$work/clients" 2>/dev/null &
spy_pid=$!
end_with_session "$spy_pid"
spying() { [ -s "$work/clients" ]; }
wait_for spying || fail "the list of windows cannot be watched"
wmctrl -i -c "$window"
expect_clean_end "closing the window while a box was open"
end_process "$spy_pid"
# Every list the window manager published after the close holds at most the window and its box.
awk -F'#' '{ if (split($2, ids, ",") > most) most = split($2, ids, ",") } END { exit most > 2 }' "$work/clients" ||
    fail_case "a window opened after the close: $(cat "$work/clients")"
echo "closing the window while a box was open ended the program with status 0, nothing more shown"

[ "$failures" -eq 0 ]
