#!/usr/bin/env bash
# Drags the window's bottom-right corner outwards, several times, as a player trying to enlarge
# it would, on a desktop that serves the game through X11:
#   openbox          the test window manager, on an Xvfb of the desktops' size
#   mutter-x11       GNOME's Mutter as the X11 window manager
#   mutter-wayland   Mutter as a Wayland compositor, the game on its XWayland
#   kwin-wayland     Plasma's KWin as a Wayland compositor, the game on its XWayland
# The window can be maximised but not resized: after each drag it must be back at its designed
# size and place on the X server, and the screen must show it exactly as before the drags,
# one layout and nothing stale beside it (a window manager that drops the program's request to
# snap back, while its own resize runs, leaves the X window grown around the designed layout).
# Usage: drag_corner.sh DESKTOP path/to/Guizzoli
set -Eeuo pipefail
desktop=$1 game=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/compositors.sh"

prepare_x_test
trap 'echo "FAILED: line $LINENO: $BASH_COMMAND" >&2' ERR
case $desktop in
openbox)
    start_x_session "$work" "${desktop_screen}x24"
    screen_display=$DISPLAY xwayland_display=$DISPLAY screen_left=0 screen_top=0
    IFS=x read -r screen_width screen_height <<<"$desktop_screen"
    ;;
mutter-x11) start_mutter_x11 ;;
mutter-wayland) start_nested_mutter ;;
kwin-wayland) start_nested_kwin xwayland ;;
*) fail "no desktop named $desktop" ;;
esac
# The pointer rests in the far corner of the desktop's screen, where no window is: a nested
# compositor draws its cursor where the pointer last was on that screen, and it must stay out of
# the photographs.
rest_x=$((screen_left + screen_width - 1)) rest_y=$((screen_top + screen_height - 1))
export DISPLAY=$xwayland_display
session_environment=(DISPLAY="$DISPLAY")
[ "$desktop" = mutter-x11 ] || [ "$desktop" = openbox ] || session_environment+=(WAYLAND_DISPLAY=guizzoli)

start_game "$work/game.log" "${session_environment[@]}"
[ "$width x $height" = "500 x 368" ] || fail "the window came up ${width}x$height inside, not 500x368"
read -r frame_x frame_y frame_w frame_h < <(framed_geometry "$window")
echo "$desktop: the window with its frame at $frame_x,$frame_y ${frame_w}x$frame_h, inside at $left,$top"

# The part of the screen a drag reaches, photographed to the file $1: the window with its frame,
# and as far again beyond its corner as the drag goes, with room to spare. The frame is blacked
# out: it is the desktop's, which may draw it otherwise once the window has been resized (KWin's
# rounded corners). What is left is the window's inside, where a layout laid out for a larger
# window would show, and the screen beyond the frame, where a grown window's stale pixels would.
photograph_region() {
    DISPLAY=$screen_display import -window root -crop \
        "$((frame_w + 120))x$((frame_h + 100))+$((screen_left + frame_x))+$((screen_top + frame_y))" \
        +repage miff:- |
        image - \( +clone -crop "${width}x$height+$((left - frame_x))+$((top - frame_y))" +repage \) \
            \( -clone 0 -fill black -draw "rectangle 0,0 $((frame_w - 1)),$((frame_h - 1))" \) \
            -delete 0 +swap -geometry "+$((left - frame_x))+$((top - frame_y))" -composite "$1"
}
# How many pixels of the photographs $1 and $2 differ by more than a desktop background's
# dithering, which Mutter draws afresh each time.
pixels_apart() {
    local apart status=0
    # compare exits 1 when the photographs differ, 2 when it cannot read them.
    apart=$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1) || status=$?
    [ "$status" -le 1 ] || fail "the photographs $1 and $2 cannot be compared: $apart"
    awk '{ printf "%d", $1 }' <<<"$apart"
}
# Whether the screen shows that part as in the photograph $1: a compositor brings its screen up
# to date a little after the X server.
region_as_in() {
    photograph_region "$work/now.png"
    [ "$(pixels_apart "$1" "$work/now.png")" = 0 ]
}
# Whether the window is at its designed size and place on the X server, frame included.
at_designed_size() {
    [ "$(window_geometry "$window")" = "$left $top 500 368" ] &&
        [ "$(framed_geometry "$window")" = "$frame_x $frame_y $frame_w $frame_h" ]
}

DISPLAY=$screen_display move_pointer "$rest_x" "$rest_y"
answering
# The screen settles once the window is shown: the reference is a photograph that the next one
# agrees with.
settled() {
    photograph_region "$work/before.png"
    region_as_in "$work/before.png"
}
wait_for settled || fail "the screen did not settle around the window"

for drag in 1 2 3 4 5 6; do
    answering
    drag_window_corner "$window"
    DISPLAY=$screen_display move_pointer "$rest_x" "$rest_y"
    if ! wait_for at_designed_size; then
        fail_case "drag $drag: the window stayed at $(window_geometry "$window") inside," \
            "$(framed_geometry "$window") with its frame"
        continue
    fi
    if ! wait_for region_as_in "$work/before.png"; then
        fail_case "drag $drag: the screen around the window differs from before the drags" \
            "in $(pixels_apart "$work/before.png" "$work/now.png") pixels"
        continue
    fi
    echo "drag $drag: the window came back to its designed size, drawn as before"
done

[ "$failures" -eq 0 ]
