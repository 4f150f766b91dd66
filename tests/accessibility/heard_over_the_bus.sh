#!/usr/bin/env bash
# Starts the built game on a private accessibility bus, as a desktop starts it for a screen
# reader's user, under X11 (Xvfb and openbox) or Wayland (headless weston), and reads and plays it
# over the bus alone (heard_over_the_bus.py); the menu's Esci, pressed over the bus, then ends it
# with status 0. Usage: heard_over_the_bus.sh path/to/Guizzoli x11|wayland
set -euo pipefail
game=$1 display=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/accessibility_bus.sh"
source "$here/../support/compositors.sh"

prepare_x_test
start_accessibility_bus
case $display in
x11)
    start_x_session "$work"
    start_game "$work/game.log"
    ;;
wayland)
    start_weston headless
    launch_game "$work/game.log" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=guizzoli
    ;;
*) fail "no such display: $display" ;;
esac

/usr/bin/python3 "$here/heard_over_the_bus.py" "$display" || fail "heard otherwise over the bus"
expect_clean_end "Esci's press action"
echo "Esci's press action ended the program with status 0"
