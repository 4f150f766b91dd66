#!/usr/bin/env bash
# Regenerates docs/screenshots: the idle window, a game at Difficile, a message box, and a game
# at a device scale of 2, taken on a private X server with the openbox window manager.
# Usage: scripts/screenshots.sh [path/to/Guizzoli]   (builds build/release without one)
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/support/x_session.sh

game=${1:-}
if [ -z "$game" ]; then
    scripts/install-deps.sh
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j "$(nproc)" --target Guizzoli >/dev/null
    game=build/release/app/Guizzoli
fi

prepare_x_test
start_x_session "$work"

# Starts the game with the environment given and finds its window.
start_game() {
    open_game_window "$work/game.log" "$@"
    play_width=$((width * 350 / 500))
}
start_game

shoot() {
    import -window root -crop "$(framed_geometry "$window" | awk '{ printf "%dx%d+%d+%d", $3, $4, $1, $2 }')" \
        +repage -strip -define png:compression-level=9 "docs/screenshots/$1.png"
    echo "docs/screenshots/$1.png"
}
target() { blue_pixels "$left" "$top" "$play_width" "$height"; }
target_shown() { read -r blue _ _ < <(target) && [ "$blue" -gt 100 ]; }

shoot idle

# A few hits into a game at Difficile, the decoys beside the target.
xdotool key d Return
wait_for target_shown
for _ in 1 2 3; do
    read -r _ x y < <(target)
    xdotool mousemove --sync "$x" "$y" click 1
    moved() { read -r blue nx ny < <(target) && [ "$blue" -gt 100 ] && [ "$nx$ny" != "$x$y" ]; }
    wait_for moved
done
xdotool mousemove 0 0
shoot difficile

# A press on a decoy earns a message box.
read -r decoy_x decoy_y < <(import -window root -crop "${play_width}x${height}+${left}+${top}" \
    +repage -depth 8 txt:- | awk -v ox="$left" -v oy="$top" '
    /#000080/ { split($1, at, "[,:]"); print ox + at[1], oy + at[2] + 5; exit }')
xdotool mousemove --sync "$decoy_x" "$decoy_y" click 1
box_open() { [ "$(xdotool search --onlyvisible --name '^Guizzoli$' | wc -l)" -ge 2 ]; }
wait_for box_open
xdotool mousemove 0 0
shoot message
xdotool key Return
wait_for has_focus "$window"
quit_with_f12

# At a device scale of 2 the window is twice the size, drawn afresh, not enlarged; a larger
# screen holds it at its doubled place.
stop_x_session
start_x_session "$work" 2048x1536x24
start_game QT_SCALE_FACTOR=2
xdotool key d Return
wait_for target_shown
xdotool mousemove 0 0
shoot hidpi
quit_with_f12
