#!/usr/bin/env bash
# Plays the built game under a Wayland compositor as a player would. Weston runs as a window on a
# private X server, which only lends it a screen, a keyboard and a mouse; the game itself has no
# X display and speaks Wayland alone. Its window appears as a toplevel titled Guizzoli under the
# desktop entry's id, Facile and Enter show the target, a real click on it counts one hit (read
# over the accessibility bus), F1's box comes and goes, and F12 ends the program with status 0,
# with nothing on stderr but the sound library's complaints about a machine without a sound
# card. Then, with no platform asked for and DISPLAY naming a server nobody serves, as in a
# Wayland session whose X server is gone, the program still starts on Wayland.
# Usage: play_under_wayland.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/wayland_input.sh"
source "$here/../support/unserved_display.sh"
source "$here/../support/compositors.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/accessibility_bus.sh"

prepare_x_test
# The game itself has no X display: the compositor's output is a window on a larger screen.
start_weston
# The hit is read as a screen reader's user hears it, over the session's accessibility bus.
start_accessibility_bus

start_traced_game "$work/wayland.trace" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=guizzoli
trace_lines | grep 'xdg_toplevel@[0-9]*\.set_title("Guizzoli")' >/dev/null ||
    fail "no toplevel titled Guizzoli"
trace_lines | grep 'xdg_toplevel@[0-9]*\.set_app_id("it\.morvane\.Guizzoli")' >/dev/null ||
    fail "the toplevel does not name the desktop entry"
echo "a toplevel titled Guizzoli, app id it.morvane.Guizzoli, is the active window"

# Facile, so that the target moves only when it is hit; then Enter starts the game.
press a 30
press Return 28
wait_for target_shown_on_output || fail "Enter showed no blue target"
echo "target at $target_x,$target_y"

reads_on_the_bus counter Centri 0
point_at "$target_x" "$target_y"
click_left
target_moved_on_output "$target_x" "$target_y" || fail "the click did not move the target"
reads_on_the_bus counter Centri 1
echo "the hit counted: Centri shows 1"

# F1's box is a second toplevel that takes the keyboard; Enter closes it and the keyboard
# comes back to the window.
press F1 59
wait_for dialog_open 1 2 || fail "F1 showed no box with the keyboard"
press Return 28
wait_for dialog_closed 1 || fail "the box did not close and give the keyboard back"
echo "F1's box came, took the keyboard, and gave it back when Enter closed it"

quit_with_f12 press F12 88
echo "F12 ended the program with status 0"

# Ours to keep quiet: nothing but the protocol trace and the sound library may reach the output.
stray=$(trace_lines | grep -v -E -e '^\[ *[0-9]+\.[0-9]+\] ' -e '^ALSA lib ' || [ $? -eq 1 ])
[ -z "$stray" ] || { echo "$stray" >&2; fail "the program wrote to stderr under Wayland"; }
echo "nothing of ours on stderr"

dead_display=$(unserved_display)
echo "with DISPLAY=$dead_display unserved and no platform asked for:"
start_traced_game "$work/chosen.trace" WAYLAND_DISPLAY=guizzoli DISPLAY="$dead_display"
quit_with_f12 press F12 88
echo "with DISPLAY=$dead_display unserved and no platform asked for, it started on Wayland"
