#!/usr/bin/env bash
# Plays the built game under a Wayland compositor as a player would. Weston runs as a window on a
# private X server, which only lends it a screen, a keyboard and a mouse; the game itself has no
# X display and speaks Wayland alone. Its window appears as a toplevel titled Guizzoli under the
# desktop entry's id, Facile and Enter show the target, a real click on it counts, F1's box
# comes and goes, and F12 ends the program with status 0, with nothing on stderr but the sound
# library's complaints about a machine without a sound card. Then, with no platform asked for
# and DISPLAY naming a server nobody serves, as in a Wayland session whose X server is gone, the
# program still starts on Wayland. Usage: play_under_wayland.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
source "$here/unserved_display.sh"

work=$(mktemp -d)
weston_pid=
game_pid=
cleanup() {
    local pid
    for pid in $game_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT

unset QT_QPA_PLATFORM WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE
start_x_session "$work"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --socket=guizzoli \
    --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_for test -S "$XDG_RUNTIME_DIR/guizzoli" ||
    { echo "weston did not start" >&2; cat "$work/weston.log" >&2; exit 1; }
output_window=$(sed -n 's/.* x11 output .* window id \([0-9]*\)$/\1/p' "$work/weston.log")
xdotool windowactivate --sync "$output_window"
read -r left top width height < <(window_geometry "$output_window")

# Starts the game with the environment given, its Wayland requests and events traced to $1.
# Under LeakSanitizer the list of suppressions it applied would end up on stderr too.
start_game() {
    local trace=$1
    shift
    env -u DISPLAY WAYLAND_DEBUG=client LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0" \
        "$@" "$game" >"$work/game.log" 2>"$trace" &
    game_pid=$!
}

# The game's window is up and has the keyboard: the compositor's keyboard entered its surface.
has_keyboard() { grep -q '^\[ *[0-9.]*\] wl_keyboard@[0-9]*\.enter(' "$1"; }

# How many lines of the current game's trace match a pattern.
count() { grep -c "$1" "$trace" || true; }
grew() { [ "$(count "$1")" -gt "$2" ]; }

# Sends input with xdotool until the game's trace shows it arrived. Now and then, with the
# machine busy, the nested compositor drops a key sent just as the game's window takes the
# keyboard; input the game did receive is never sent again, so input it ignores still fails.
deliver() {
    local arrival=$1 before tries
    shift
    before=$(count "$arrival")
    for tries in 1 2 3; do
        xdotool "$@"
        WAIT_TRIES=200 wait_for grew "$arrival" "$before" && return 0
    done
    echo "the compositor never delivered: xdotool $*" >&2
    return 1
}
# Presses a key, given with its Linux key code.
press() { deliver "wl_keyboard@[0-9]*\.key([0-9]*, [0-9]*, $2, 1)" key "$1"; }

compositor_screen() {
    import -window root -crop "${width}x${height}+${left}+${top}" +repage png:-
}

# "area x y" of the largest patch of pure blue on the compositor's screen, the target's disc
# when one is shown (the blue digits are far smaller), in screen coordinates.
largest_blue_patch() {
    compositor_screen | convert - -fill black +opaque '#0000FF' -fill white -opaque '#0000FF' \
        -define connected-components:verbose=true -connected-components 8 null: |
        awk -v ox="$left" -v oy="$top" '
            $NF ~ /255,255,255|white/ && $4 > best { best = $4; split($3, c, ","); x = c[1]; y = c[2] }
            END { printf "%d %d %d\n", best, ox + x, oy + y }'
}

# The hits display, the one red number on the screen, as a box on the compositor's screen
# "WxH+X+Y" with room around it for more digits.
hits_display_box() {
    local box
    box=$(compositor_screen | convert - -fill black +opaque '#FF0000' -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    echo "$((3 * w + 8))x$((h + 8))+$((x - 4))+$((y - 4))"
}

# Saves what the screen shows in a box to a file.
shoot_box() { compositor_screen | convert - -crop "$1" +repage "$2"; }

ends_with_status_0() {
    gone() { ! kill -0 "$game_pid" 2>/dev/null; }
    # Ending can take long under a sanitizer on a busy machine: three rounds of waiting.
    wait_for gone || wait_for gone || wait_for gone || { echo "F12 did not end the program" >&2; return 1; }
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || { echo "the program ended with status $status" >&2; return 1; }
}

trace=$work/wayland.trace
start_game "$trace" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=guizzoli
wait_for has_keyboard "$trace" ||
    { echo "no Wayland window of the game got the keyboard" >&2; cat "$work/game.log" >&2; exit 1; }
grep -q 'xdg_toplevel@[0-9]*\.set_title("Guizzoli")' "$trace" ||
    { echo "no toplevel titled Guizzoli" >&2; exit 1; }
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("it\.morvane\.Guizzoli")' "$trace" ||
    { echo "the toplevel does not name the desktop entry" >&2; exit 1; }
echo "a toplevel titled Guizzoli, app id it.morvane.Guizzoli, has the keyboard"

# Facile, so that the target moves only when it is hit; then Enter starts the game.
press a 30
press Return 28
target_shown() { read -r area target_x target_y < <(largest_blue_patch) && [ "$area" -gt 300 ]; }
wait_for target_shown || { echo "Enter showed no blue target" >&2; exit 1; }
target_shown
echo "target at $target_x,$target_y ($area blue pixels)"

hits_box=$(hits_display_box) || { echo "no red hits display during the game" >&2; exit 1; }
shoot_box "$hits_box" "$work/hits-before.png"
# The pointer comes in from beside the target each time, so that a resent click follows fresh
# motion that the compositor passes on, not a pointer already resting where it was dropped.
deliver 'wl_pointer@[0-9]*\.button([0-9]*, [0-9]*, 272, 1)' \
    mousemove --sync $((target_x + 3)) $((target_y + 3)) mousemove --sync "$target_x" "$target_y" click 1
target_moved() {
    local area x y
    read -r area x y < <(largest_blue_patch)
    [ "$area" -gt 300 ] && { [ "$x" -ne "$target_x" ] || [ "$y" -ne "$target_y" ]; }
}
wait_for target_moved || { echo "the click did not move the target" >&2; exit 1; }
shoot_box "$hits_box" "$work/hits-after.png"
changed=$(compare -metric AE "$work/hits-before.png" "$work/hits-after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 0 ] || { echo "the hits display did not change" >&2; exit 1; }
echo "the hit counted: $changed pixels of the hits display changed"

# F1's box is a second toplevel that takes the keyboard; Enter closes it and the keyboard
# comes back to the window.
keyboard_entered() { [ "$(count '^\[ *[0-9.]*\] wl_keyboard@[0-9]*\.enter(')" -ge "$1" ]; }
box_open() { [ "$(count 'xdg_toplevel@[0-9]*\.set_title("Guizzoli")')" -ge 2 ] && keyboard_entered 2; }
box_closed() { [ "$(count 'xdg_toplevel@[0-9]*\.destroy()')" -ge 1 ] && keyboard_entered 3; }
press F1 59
wait_for box_open || { echo "F1 showed no box with the keyboard" >&2; exit 1; }
press Return 28
wait_for box_closed || { echo "the box did not close and give the keyboard back" >&2; exit 1; }
echo "F1's box came, took the keyboard, and gave it back when Enter closed it"

press F12 88
ends_with_status_0
echo "F12 ended the program with status 0"

# Ours to keep quiet: nothing but the protocol trace and the sound library may reach stderr.
if grep -v -E -e '^\[ *[0-9]+\.[0-9]+\] ' -e '^ALSA lib ' "$trace" >"$work/stderr"; then
    echo "the program wrote to stderr under Wayland:" >&2
    cat "$work/stderr" >&2
    exit 1
fi
echo "nothing of ours on stderr"

dead_display=$(unserved_display)
trace=$work/chosen.trace
start_game "$trace" WAYLAND_DISPLAY=guizzoli DISPLAY="$dead_display"
wait_for has_keyboard "$trace" ||
    { echo "with a dead DISPLAY and no platform asked for, no Wayland window came up" >&2; exit 1; }
press F12 88
ends_with_status_0
echo "with DISPLAY=$dead_display unserved and no platform asked for, it started on Wayland"
