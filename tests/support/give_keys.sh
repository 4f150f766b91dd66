#!/usr/bin/env bash
# Gives keys, as xdotool names them, to the game whose main window is the X window $1, once the
# program has answered from its event loop: game.sh's give_keys, for a test's own Python.
# Usage: give_keys.sh WINDOW_ID KEY...
set -euo pipefail
support=$(cd "$(dirname "$0")" && pwd)
source "$support/x_session.sh"
source "$support/game.sh"
# shellcheck disable=SC2034 # read by give_keys
window=$1
shift
give_keys "$@"
