# shellcheck shell=bash
# Shell functions for running the game on a private X server, shared by every test and script
# that needs one: Xvfb, with the openbox window manager unless asked for a bare server, and any
# helper process the test adds (a compositor, a listener). Every process is ended by the id it
# had when this shell started it, only while it is still this shell's running child, and its id
# is forgotten once it has been waited on, so that no clean-up can signal a process id the system
# has since given to another program. Source this file; start_x_server sets DISPLAY.
#
# A test that a timeout kills outright runs no clean-up: every process that would outlive its
# shell is started through "${bound_to_test[@]}" (see below), so that the kernel ends it then.
#
# Variables a test reads or sets: $work, its scratch folder; $game_pid, the game it started
# (ended with the session if still running); $failures, the count fail_case keeps. The game's
# output goes to files named $work/game*.log, which are shown when the test fails. The game
# itself is started and played with game.sh.

# The test's own stderr, where a failure is told even from inside a wait, whose output is hidden.
exec 9>&2

# How long each kind of wait lasts at most, in seconds, here and in the tests' Python
# (atspi_client.py), whatever it waits for:
# - the patience: for the program, a server, a desktop or the bus to answer, a ceiling that only
#   a stuck one reaches (a loaded machine can take several seconds to start a window manager);
export GUIZZOLI_PATIENCE_SECONDS=30
# - a long wait: for what comes only after a whole game's countdown of twenty-one seconds, a
#   program under the sanitizers to end, or a screen photographed again and again to settle;
# shellcheck disable=SC2034 # this and the next are read by the scripts that source this file
long_wait_seconds=60
# - a brief wait: where giving up is one of the expected outcomes, for an answer already on its
#   way.
# shellcheck disable=SC2034
brief_wait_seconds=3

# Waits until a command succeeds, polling, for the patience at most, or WAIT_SECONDS when a
# caller sets it to one of the figures above. Gives up saying what it waited for, with what the
# command last said on stderr, unless WAIT_QUIET is set by a caller for which giving up is one
# of the expected outcomes.
wait_for() {
    local seconds=${WAIT_SECONDS:-$GUIZZOLI_PATIENCE_SECONDS} start=${EPOCHREALTIME/./} said
    said=$(mktemp)
    until "$@" >/dev/null 2>"$said"; do
        if [ $((${EPOCHREALTIME/./} - start)) -ge $((seconds * 1000000)) ]; then
            [ -n "${WAIT_QUIET:-}" ] || {
                echo "gave up after $seconds s waiting for: $*"
                tail -n 3 "$said"
            } >&9
            rm -f "$said"
            return 1
        fi
        sleep 0.05
    done
    rm -f "$said"
}

# ImageMagick's converter as its version is called: version 7's `convert` is a deprecated wrapper
# which, among its differences from `magick`, writes a stray line "list" on stdout for every -fx,
# ahead of whatever -format then prints; version 6 has no `magick`.
if command -v magick >/dev/null; then
    image() { magick "$@"; }
else
    image() { convert "$@"; }
fi

# Ends the test: the message on stderr, exit status 1 (the game's output follows from the clean-up).
# Called inside a subshell, $(...) or a pipe, it ends the test's own shell as well, so that a
# helper whose source fails never leaves its caller to read an empty answer as a true one.
fail() {
    echo "FAILED: $*" >&9
    [ "$BASHPID" = "$$" ] || kill -TERM "$$"
    exit 1
}

# Reports a failed case on stderr and counts it in $failures, for a test that goes on with its
# other cases and ends with [ "$failures" -eq 0 ].
fail_case() {
    echo "FAILED: $*" >&9
    failures=$((failures + 1))
}

# Run before a command that the test starts in the background from its own shell: should that
# shell die without its clean-up (a timeout's SIGKILL), the command gets SIGTERM. Only for a
# command started directly by the test's shell, never from a subshell, whose end would end it.
bound_to_test=(setpriv --pdeathsig TERM)

# The same binding for a Wayland compositor nested in a window of the test's X server, which gets
# its signal at the very moment that server does. Painting a frame on the connection of a server
# that has just gone, Mesa's software renderer (Mutter's and KWin's, with no GPU) loops for ever
# in its image upload, and never returns to the main loop that would act on a TERM: KILL needs no
# main loop. What the compositor started (its XWayland) ends as its Wayland connection closes.
killed_with_test=(setpriv --pdeathsig KILL)

# Prepares a test or script that runs on a private X server: a scratch folder in $work and, on
# exit, end_x_test. The folder is kept, and named, when $1 is not empty. Qt is sent to the real
# server, not the offscreen stand-in the unit tests use.
prepare_x_test() {
    work=$(mktemp -d)
    keep_work=${1:-}
    game_pid=
    failures=0
    session_pids=()
    xvfb_pid=
    openbox_pid=
    trap end_x_test EXIT
    trap 'exit 1' TERM # a failure in a subshell: see fail
    unset QT_QPA_PLATFORM
}

# The clean-up on exit: shows the games' output if the test failed, stops the session and
# removes the scratch folder.
end_x_test() {
    local status=$? log
    if [ "$status" -ne 0 ]; then
        for log in "$work"/game*.log; do
            [ -s "$log" ] && { echo "--- ${log##*/}:" >&2; cat "$log" >&2; }
        done
    fi
    stop_x_session
    if [ -n "$keep_work" ]; then echo "kept $work" >&2; else rm -rf "$work"; fi
}

# Starts Xvfb alone on a free display and sets DISPLAY; its log and the display number go to $1.
# The screen is 1024x768x24 unless $2 gives another size.
start_x_server() {
    local dir=$1 screen=${2:-1024x768x24}
    # The file may hold an earlier server's number, and the new server's shell truncates it only
    # once it runs: read before then, DISPLAY would name a server that is gone.
    rm -f "$dir/display"
    "${bound_to_test[@]}" Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
        3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    wait_for grep -q '^[0-9]' "$dir/display" || fail "Xvfb named no display"
    export DISPLAY=":$(head -n 1 "$dir/display")"
}

# Starts Xvfb as start_x_server does, and the openbox window manager on it.
start_x_session() {
    start_x_server "$@"
    "${bound_to_test[@]}" openbox --sm-disable >"$1/openbox.log" 2>&1 &
    openbox_pid=$!
    wait_for window_manager_running || { cat "$1/openbox.log" >&2; fail "openbox did not start"; }
}

# Whether a window manager has taken the screen.
window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Makes the runtime folder a desktop session gives its programs, where sockets live, in the
# scratch folder, and sets XDG_RUNTIME_DIR to it; a Wayland display named from outside the test
# would not be found there.
make_runtime_dir() {
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE
}

# Registers a process the test started on the session (a compositor, a listener) to be ended
# with it, before the X server.
end_with_session() {
    session_pids+=("$1")
}

# Ends whatever of the session is still running, the game and the registered processes first,
# the window manager before its server, and forgets their ids.
stop_x_session() {
    local i
    [ -z "${game_pid:-}" ] || end_process "$game_pid"
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        end_process "${session_pids[i]}"
    done
    session_pids=()
    [ -z "${openbox_pid:-}" ] || end_process "$openbox_pid"
    [ -z "${xvfb_pid:-}" ] || end_process "$xvfb_pid"
    game_pid='' openbox_pid='' xvfb_pid=''
}

# Whether process $1 still runs as a child of this shell. Once it has ended and the shell has
# reaped it, its id may belong to anyone.
running() {
    local stat state parent
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    read -r state parent _ <<<"${stat##*) }"
    [ "$state" != Z ] && [ "$parent" = "$$" ]
}

# Ends process $1 if it still runs, waits on it and forgets it from the registered processes.
end_process() {
    local pid=$1 i
    # It may end, and the shell reap it, between the look and the signal: a signal that finds
    # no process has nothing left to do.
    ! running "$pid" || kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    for i in "${!session_pids[@]}"; do
        [ "${session_pids[i]}" != "$pid" ] || unset 'session_pids[i]'
    done
    session_pids=("${session_pids[@]}")
    [ "${game_pid:-}" != "$pid" ] || game_pid=
}

# "x y width height" of a window's inside, on the screen; of the screen itself for "root".
window_geometry() {
    local which=(-id "$1")
    [ "$1" != root ] || which=(-root)
    xwininfo "${which[@]}" | awk '
        /Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF }
        /Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# "x y width height" of a window with its frame from the window manager, on the screen.
framed_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(window_geometry "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' |
        awk '{ print $3, $4, $5, $6 }')
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# Moves the pointer to $1,$2 and waits until it is there. xdotool's own wait, asked to move
# the pointer where it already stands, waits for a move that never comes, fifteen seconds long.
# The place is read in one process: a hit on the target, which has to keep pace with the game's
# countdown, moves the pointer each time.
move_pointer() {
    [[ $(xdotool getmouselocation --shell) == "X=$1"$'\n'"Y=$2"$'\n'* ]] ||
        xdotool mousemove --sync "$1" "$2"
}

# Drags the bottom-right corner of window $1 as a player does: pressed one pixel past the last
# column and row of its inside, where every window manager has its resize border or handle (see
# drag_from_point).
drag_window_corner() {
    local x y w h
    read -r x y w h < <(window_geometry "$1")
    drag_from_point $((${screen_left:-0} + x + w)) $((${screen_top:-0} + y + h))
}

# Drags from the point $1,$2 outwards, as a player drags a window's bottom-right corner: pressed
# there, moved in 8 steps of 10 by 7.5 pixels about 40 ms apart, and let go. The point and the
# pointer are on the X server that shows the desktop's screen (screen_display of compositors.sh;
# where it is unset, the X server of the window); the pauses are the pace of the player's hand,
# not waits.
drag_from_point() {
    local x=$1 y=$2 step display=${screen_display:-$DISPLAY}
    DISPLAY=$display move_pointer "$x" "$y"
    DISPLAY=$display xdotool mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        sleep 0.04
        DISPLAY=$display xdotool mousemove $((x + 10 * step)) $((y + 15 * step / 2))
    done
    DISPLAY=$display xdotool mouseup 1
}

# Whether the window manager has framed window $1 with a title bar of its own: the frame's top,
# where the title stands, is as high as a line of text at least.
framed_with_title_bar() {
    local top_extent
    top_extent=$(xprop -id "$1" _NET_FRAME_EXTENTS | awk -F'[=,]' 'NF == 5 { print $4 + 0 }')
    [ "${top_extent:-0}" -ge 16 ]
}

# Whether window $1 has the keyboard: keys given while a closed box hands it back go astray.
has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Activates window $1 and waits until it has the keyboard, before any key is given to it.
focus_window() {
    # A window the window manager has not taken in yet is not activated: weston 14's may come up
    # only seconds after it is made. It is asked again until it has the keyboard.
    activated() { xdotool windowactivate "$1" 2>/dev/null; has_focus "$1"; }
    wait_for activated "$1" || fail "window $1 did not get the keyboard"
}
