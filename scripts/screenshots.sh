#!/usr/bin/env bash
# Regenerates docs/screenshots: the idle window, a game at Difficile, a message box, and a game
# at a device scale of 2, taken on a private X server with the openbox window manager.
# Usage: scripts/screenshots.sh [path/to/Guizzoli]   (builds build/release without one)
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/support/x_session.sh
source tests/support/game.sh

game=${1:-}
if [ -z "$game" ]; then
    scripts/install-deps.sh
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j "$(nproc)" --target Guizzoli >/dev/null
    game=build/release/app/Guizzoli
fi

prepare_x_test
start_x_session "$work"

start_game "$work/game.log"

shoot() {
    import -window root -crop "$(framed_geometry "$window" | awk '{ printf "%dx%d+%d+%d", $3, $4, $1, $2 }')" \
        +repage -strip -define png:compression-level=9 "docs/screenshots/$1.png"
    echo "docs/screenshots/$1.png"
}

shoot idle

# A few hits into a game at Difficile, the decoys beside the target.
give_keys d Return
wait_for target_shown || fail "no target at Difficile"
for _ in 1 2 3; do
    press_in_play_area "$target_x" "$target_y"
    target_moves "$target_x" "$target_y" || fail "a hit did not move the target"
done
move_pointer 0 0
shoot difficile

# A press on a decoy earns a message box.
wait_for decoy_shown || fail "no decoy at Difficile"
press_in_play_area "$decoy_x" "$decoy_y"
wait_for box_open || fail "a press on a decoy gave no box"
move_pointer 0 0
shoot message
close_box
quit_with_f12

# At a device scale of 2 the window is twice the size, drawn afresh, not enlarged; a larger
# screen holds it at its doubled place.
stop_x_session
start_x_session "$work" 2048x1536x24
start_game "$work/game.log" QT_SCALE_FACTOR=2
give_keys d Return
wait_for target_shown || fail "no target at scale 2"
move_pointer 0 0
shoot hidpi
quit_with_f12
