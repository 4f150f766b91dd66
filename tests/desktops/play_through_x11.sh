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
# Usage: play_through_x11.sh DESKTOP path/to/Guizzoli path/to/guizzoli_ping_window [folder for screenshots]
set -Eeuo pipefail
desktop=$1 game=$2 ping_window=$3 shots=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/desktops.sh"

prepare_x_test
trap 'echo "FAILED: line $LINENO: $BASH_COMMAND" >&2' ERR
case $desktop in
mutter-x11) start_mutter_x11 ;;
mutter-wayland) start_nested_mutter ;;
kwin-wayland) start_nested_kwin xwayland ;;
*) fail "no desktop named $desktop" ;;
esac
# From here on the X11 tools speak to the desktop's X server; only photographs come from the
# server that shows its screen.
export DISPLAY=$xwayland_display
session_environment=(DISPLAY="$DISPLAY")
[ "$desktop" = mutter-x11 ] || session_environment+=(WAYLAND_DISPLAY=guizzoli)

# "count x y" of the pure blue pixels in the game's play area, as the program last drew its
# window: how many, and the middle of the rectangle that holds them, on the screen. The window's
# own picture, not the compositor's screen, which a busy compositor brings up to date late.
blue_in_play_area() {
    local count box
    import -window "$window" "$work/window.miff"
    read -r count box < <(convert "$work/window.miff" -crop "$((width * 350 / 500))x${height}+0+0" +repage \
        -fill black +opaque '#0000FF' -fill white -opaque '#0000FF' \
        -format '%[fx:int(mean * w * h + 0.5)] %@\n' info:) || true
    [[ ${box:-} =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || { echo 0 0 0; return; }
    echo "$count" $((left + BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) $((top + BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
}

# The one box of the game on the screen, once there is one.
the_box() { xdotool search --onlyvisible --name '^Guizzoli$' 2>/dev/null | grep -vx "$window" | head -n 1; }
box_open() { box=$(the_box) && [ -n "$box" ]; }
no_box_open() { [ "$(open_boxes "$window")" -eq 0 ]; }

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

# Whether the window manager has framed a window with a title bar of its own: the frame's top,
# where the title stands, is as high as a line of text at least.
framed_with_title_bar() {
    local top_extent
    top_extent=$(xprop -id "$1" _NET_FRAME_EXTENTS | awk -F'[=,]' 'NF == 5 { print $4 + 0 }')
    [ "${top_extent:-0}" -ge 16 ]
}

# Checks the box that is open: framed by the desktop, kept above the window, centred on the
# screen with its frame within 2 pixels each way, drawn, asking for close among minimise,
# maximise and close, and offered what it asks for (KWin adds minimise). $1 names it in the
# messages.
check_box() {
    local what=$1 x y w h dx dy asked actions
    wait_for framed_with_title_bar "$box" || fail "$what: the desktop gave the box no title bar"
    xprop -id "$box" WM_TRANSIENT_FOR | grep -q "window id # $(printf '0x%x' "$window")$" ||
        fail_case "$what: the box does not belong to the window"
    box_centred() {
        read -r x y w h < <(framed_geometry "$box")
        dx=$((2 * x + w - 1280)) dy=$((2 * y + h - 1024)) # twice the offset from the centre
        [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ]
    }
    WAIT_TRIES=100 wait_for box_centred ||
        fail_case "$what: the box, frame included, is at $x,$y ${w}x$h: its centre is off the screen's by $((dx / 2)),$((dy / 2))"
    echo "$what: the box with its frame is at $x,$y ${w}x$h, its centre $(((2 * x + w) / 2)),$(((2 * y + h) / 2))"
    # The box's face is light once the program has drawn it; a compositor shows a window black
    # until then.
    box_drawn() {
        import -window "$box" "$work/box.miff"
        [ "$(convert "$work/box.miff" -colorspace gray -format '%[fx:mean > 0.5]' info:)" = 1 ]
    }
    WAIT_TRIES=100 wait_for box_drawn || fail_case "$what: the box was never shown drawn"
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

# Closes the open box with Return and waits for the keyboard to come back to the window, and for
# the program to have taken that in: keys sent before it has would find no active window.
close_box() {
    xdotool key Return
    wait_for no_box_open || fail "Return did not close the box"
    wait_for has_focus "$window" || fail "the window did not get the keyboard back"
    "$ping_window" "$window" || fail "the program did not answer from its event loop"
}

open_game_window "$work/game.log" "${session_environment[@]}"
"$ping_window" "$window" || fail "the program did not answer from its event loop"
read -r x y w h < <(framed_geometry "$window")
echo "$desktop: the window with its frame at $x,$y ${w}x$h, inside at $left,$top ${width}x$height"
[ "$x,$y" = 173,125 ] || fail_case "the window with its frame is at $x,$y, not at 173,125"
framed_with_title_bar "$window" || fail_case "the desktop gave the window no title bar"
echo "the window's actions: $(allowed_actions "$window" | tr '\n' ' ')"
[ -z "$shots" ] || photograph "$shots/idle.png"

xdotool key F1
wait_for box_open || fail "F1 showed no box"
check_box "F1"
[ -z "$shots" ] || photograph "$shots/information.png"
close_box

# Facile, where the target stays until it is hit; a hit, and the countdown runs out.
xdotool key a Return
target_shown() { read -r blue target_x target_y < <(blue_in_play_area) && [ "$blue" -gt 100 ]; }
# Each look reads the window's picture: a few dozen looks are seconds enough.
WAIT_TRIES=60 wait_for target_shown || fail "Enter showed no blue target"
first_x=$target_x first_y=$target_y
# The desktop's screen and its X server share coordinates, whichever server shows the screen.
# The press comes once the program has taken in the pointer's arrival over the target.
xdotool mousemove --sync "$target_x" "$target_y"
"$ping_window" "$window" || fail "the program did not answer from its event loop"
xdotool click 1
target_moved() { target_shown && { [ "$target_x" -ne "$first_x" ] || [ "$target_y" -ne "$first_y" ]; }; }
WAIT_TRIES=60 wait_for target_moved || fail "a click on the target did not move it"
[ -z "$shots" ] || photograph "$shots/game.png"
WAIT_TRIES=1200 wait_for box_open || fail "the game gave no verdict"
check_box "the verdict"
[ -z "$shots" ] || photograph "$shots/verdict.png"
close_box
echo "a game played to its verdict"

wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
fills_screen() { [ "$(framed_geometry "$window")" = "0 0 1280 1024" ]; }
wait_for fills_screen || fail_case "maximised, the window with its frame is at $(framed_geometry "$window")"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
designed() {
    read -r x y w h < <(framed_geometry "$window")
    [ "$x,$y" = 173,125 ] && [ "$(window_geometry "$window")" = "$left $top 500 368" ]
}
wait_for designed ||
    fail_case "restored, the window is at $(framed_geometry "$window") with its frame, inside $(window_geometry "$window")"
echo "maximised it filled the screen, restored it took its designed size and place"

quit_with_f12
echo "F12 ended the program with status 0"

# A second run: a game, F1's box over it, and the window closed from the title bar's menu.
open_game_window "$work/game-closed.log" "${session_environment[@]}"
"$ping_window" "$window" || fail "the program did not answer from its event loop"
xdotool key Return F1
wait_for box_open || fail "F1 showed no box during the game"
xprop -root -spy _NET_CLIENT_LIST >"$work/clients" 2>/dev/null &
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
