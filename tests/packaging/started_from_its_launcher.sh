#!/usr/bin/env bash
# The installed package as a user's desktop meets it: the command its desktop entry names, looked
# up on a user's PATH, is the package's own; started in a clean session on a private X server, it
# shows its window, its F1 sound reaches a private sound server, and F12 quits it with status 0.
# The package's autopkgtest; it needs the package installed, and nothing else of the source tree
# but these tests and tests/support, whose X tools it compiles (g++, pkg-config, libxcb1-dev).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/sound_server.sh"

package=guizzoli
desktop_file=/usr/share/applications/it.morvane.Guizzoli.desktop
prepare_x_test

[ -f "$desktop_file" ] || fail "$package installs no $desktop_file"
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
exec_command=${exec_line%% *}
# The launcher looks the command up on a user's PATH, Debian's default, not on this test's.
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
executable=$(PATH=$user_path command -v "$exec_command") ||
    fail "the launcher's command '$exec_command' is not on the PATH"
owner=$(dpkg-query -S "$executable" 2>/dev/null | cut -d: -f1) || true
[ "$owner" = "$package" ] || fail "the launcher would start $executable, which $package does not own"

start_x_session "$work" 1280x1024x24
start_sound_server "$work" || fail "no sound server"

# A user's clean session: nothing from this test's environment, a home of its own, the sound
# server as a desktop's.
mkdir -m 700 "$work/home" "$work/runtime"
game=$executable
start_game "$work/game.log" -- env -i PATH="$user_path" DISPLAY="$DISPLAY" HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" PULSE_SERVER="$PULSE_SERVER"
[ "$(xdotool getwindowpid "$window")" = "$game_pid" ] ||
    fail "the Guizzoli window belongs to another process"
echo "The installed game shows its window $window"

# F1 plays Tada ("complete") and shows the information box; the sound reaches the server first.
give_keys F1
wait_for box_open || fail "F1 showed no information box"
streams_heard | grep -qx "complete $game_pid" ||
    fail "the sound server heard no 'complete' from the game: $(streams_heard | tr '\n' ' ')"
echo "The installed game's sound reached the sound server"
close_box

quit_with_f12
echo "Started from its launcher, heard, and quit with F12"
