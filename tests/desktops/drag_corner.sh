#!/usr/bin/env bash
# Drags the window's bottom-right corner outwards, several times, as a player trying to enlarge
# it would, on a desktop that serves the game through X11:
#   openbox          the test window manager, on an Xvfb of the desktops' size
#   mutter-x11       GNOME's Mutter as the X11 window manager
#   mutter-wayland   Mutter as a Wayland compositor, the game on its XWayland
#   kwin-wayland     Plasma's KWin as a Wayland compositor, the game on its XWayland
# or natively on Wayland, the game with no X display:
#   mutter-native    Mutter with no X server; Qt draws the window's frame, the drag goes to its
#                    border
#   kwin-native      KWin with no X server; KWin draws the frame, the drag goes to its border
# The window can be maximised but not resized: after each drag it must be back at its designed
# size and place, and the screen must show it exactly as before the drags, one layout and
# nothing stale beside it (a window manager that drops the program's request to snap back,
# while its own resize runs, leaves the X window grown around the designed layout). Through X11
# the size and place are the X server's; on Wayland, where no client knows where its window is,
# the place is read from photographs of the screen and the size from the program's protocol
# trace: the window geometry it last gave the compositor, once it has answered the compositor's
# last configure (the size the compositor lays the window out with; the photographs then show
# whether the compositor drew it so).
# Usage: drag_corner.sh DESKTOP path/to/Guizzoli
set -Eeuo pipefail
desktop=$1 game=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/compositors.sh"
source "$here/../support/wayland_input.sh"
source "$here/../support/screen_changes.sh"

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
mutter-native) start_nested_mutter no-x11 ;;
kwin-native) start_nested_kwin ;;
*) fail "no desktop named $desktop" ;;
esac
# How the window is dragged, and read back, on each kind of desktop.
case $desktop in
*-native)
    # The window geometry the program last gave the compositor.
    window_geometry_given() {
        trace_lines | sed -n 's/.*-> xdg_surface@[0-9]*\.set_window_geometry(\(.*\))$/\1/p' | tail -n 1
    }
    # The serial of the compositor's last configure of the window, and of the last the program
    # acknowledged.
    last_configure() { trace_lines | sed -n 's/^\[[^]]*\] xdg_surface@[0-9]*\.configure(\([0-9]*\))$/\1/p' | tail -n 1; }
    last_acknowledged() { trace_lines | sed -n 's/.*-> xdg_surface@[0-9]*\.ack_configure(\([0-9]*\))$/\1/p' | tail -n 1; }
    # Whether the program has answered the compositor's last configure and given it the designed
    # window geometry since: the size the compositor lays the window out with.
    at_designed_size() {
        [ "$(last_acknowledged)" = "$(last_configure)" ] &&
            [ "$(window_geometry_given)" = "$designed_geometry" ]
    }
    # How many bytes of states the compositor's last configure of the window gave: a resize
    # under way adds its own.
    last_configured_states() {
        trace_lines | sed -n 's/^\[[^]]*\] xdg_toplevel@[0-9]*\.configure([0-9]*, [0-9]*, array\[\([0-9]*\)\])$/\1/p' |
            tail -n 1
    }
    configured_since() { [ "$(trace_lines | grep -c 'xdg_toplevel@[0-9]*\.configure(')" -gt "$1" ]; }
    keyboard_entries='^\[ *[0-9.]*\] wl_keyboard@[0-9]*\.enter('
    # The compositor's resize is over once it configures the window with the states it had at
    # rest, or gives it back the keyboard that it took for the drag (Mutter 48, whose last
    # configures keep the states of the drag), after $1 entries of the keyboard.
    drag_over() { [ "$(last_configured_states)" = "$resting_states" ] || grew "$keyboard_entries" "$1"; }
    # Drags the corner, pressed one pixel past the inside's last column and row, where Qt's border
    # is on Mutter and KWin's on KWin, and waits until the compositor has configured the window
    # for the drag and then for its end. A drag that reaches no border fails the case.
    drag_corner() {
        local configured entered
        configured=$(trace_lines | grep -c 'xdg_toplevel@[0-9]*\.configure(') || true
        entered=$(count "$keyboard_entries")
        drag_from_point $((screen_left + inside_x + 500)) $((screen_top + inside_y + 368))
        wait_for configured_since "$configured" || { echo "the drag did not resize the window"; return 1; }
        wait_for drag_over "$entered" || { echo "the compositor never ended the drag"; return 1; }
    }
    where_the_window_stands() { echo "with the window geometry $(window_geometry_given)"; }
    ;;
*)
    # Whether the window is at its designed size and place on the X server, frame included.
    at_designed_size() {
        [ "$(window_geometry "$window")" = "$inside_x $inside_y 500 368" ] &&
            [ "$(framed_geometry "$window")" = "$frame_x $frame_y $frame_w $frame_h" ]
    }
    drag_corner() {
        answering
        drag_window_corner "$window"
    }
    where_the_window_stands() {
        echo "at $(window_geometry "$window") inside, $(framed_geometry "$window") with its frame"
    }
    ;;
esac

# The pointer rests in the far corner of the desktop's screen, where no window is: a nested
# compositor draws its cursor where the pointer last was on that screen, and it must stay out of
# the photographs.
rest_x=$((screen_left + screen_width - 1)) rest_y=$((screen_top + screen_height - 1))
case $desktop in
*-native)
    # The window geometry the program gives the compositor when it shows its window at the
    # designed size: the inside, 500x368, with the frame Qt draws itself where the compositor
    # draws none (on Mutter: 3 pixels on each side and below, and a title bar of 30).
    designed_geometry="0, 0, 506, 401"
    [ "$desktop" = mutter-native ] || designed_geometry="0, 0, 500, 368"
    WAIT_SECONDS=$long_wait_seconds wait_for screen_still "$work/desktop.miff" ||
        fail "the compositor's screen never settled"
    start_traced_game "$work/wayland.trace" WAYLAND_DISPLAY=guizzoli QT_QPA_PLATFORM=wayland
    wait_shown "$work/desktop.miff" 400 300 || fail "the window did not show"
    wait_for at_designed_size ||
        fail "the window came up with the window geometry $(window_geometry_given), not $designed_geometry"
    # The window with its frame, as photographed, on the desktop's screen; its inside, 500x368,
    # lies at the bottom of it, as far from its right edge as from its left (both frames draw
    # their sides alike, and their bottom as their sides).
    read -r frame_x frame_y frame_w frame_h <<<"$shown"
    frame_x=$((frame_x - screen_left)) frame_y=$((frame_y - screen_top))
    side=$(((frame_w - 500) / 2))
    inside_x=$((frame_x + side)) inside_y=$((frame_y + frame_h - side - 368))
    # What the compositor says of the window's state while it stands: no resize under way.
    resting_states=$(last_configured_states)
    ;;
*)
    export DISPLAY=$xwayland_display
    session_environment=(DISPLAY="$DISPLAY")
    [ "$desktop" = mutter-x11 ] || [ "$desktop" = openbox ] || session_environment+=(WAYLAND_DISPLAY=guizzoli)
    start_game "$work/game.log" "${session_environment[@]}"
    [ "$width x $height" = "500 x 368" ] || fail "the window came up ${width}x$height inside, not 500x368"
    read -r frame_x frame_y frame_w frame_h < <(framed_geometry "$window")
    inside_x=$left inside_y=$top
    ;;
esac
echo "$desktop: the window with its frame at $frame_x,$frame_y ${frame_w}x$frame_h, inside at $inside_x,$inside_y"

# The part of the screen a drag reaches, photographed to the file $1: the window with its frame,
# and as far again beyond its corner as the drag goes, with room to spare. The frame is blacked
# out: it is the desktop's, which may draw it otherwise once the window has been resized (KWin's
# rounded corners). What is left is the window's inside, where a layout laid out for a larger
# window would show, and the screen beyond the frame, where a grown window's stale pixels would.
photograph_region() {
    DISPLAY=$screen_display import -window root -crop \
        "$((frame_w + 120))x$((frame_h + 100))+$((screen_left + frame_x))+$((screen_top + frame_y))" \
        +repage miff:- |
        image - \( +clone -crop "500x368+$((inside_x - frame_x))+$((inside_y - frame_y))" +repage \) \
            \( -clone 0 -fill black -draw "rectangle 0,0 $((frame_w - 1)),$((frame_h - 1))" \) \
            -delete 0 +swap -geometry "+$((inside_x - frame_x))+$((inside_y - frame_y))" -composite "$1"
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
DISPLAY=$screen_display move_pointer "$rest_x" "$rest_y"
# The screen settles once the window is shown: the reference is a photograph that the next one
# agrees with.
settled() {
    photograph_region "$work/before.png"
    region_as_in "$work/before.png"
}
wait_for settled || fail "the screen did not settle around the window"

for drag in 1 2 3 4 5 6; do
    if ! reason=$(drag_corner); then
        fail_case "drag $drag: $reason"
        continue
    fi
    DISPLAY=$screen_display move_pointer "$rest_x" "$rest_y"
    if ! wait_for at_designed_size; then
        fail_case "drag $drag: the window stayed $(where_the_window_stands)"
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
