# Shell functions for driving the game on a private X server: Xvfb with the openbox window
# manager, both ended by their process ids. Source this file; it sets DISPLAY.

# Waits until a command succeeds, polling; fails after about thirty seconds, a ceiling that only
# a stuck program reaches (a loaded machine can take several seconds to start a window manager).
# A caller that retries on failure may set WAIT_TRIES lower (twenty polls a second).
wait_for() {
    local tries=${WAIT_TRIES:-600}
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "gave up waiting for: $*" >&2
            return 1
        fi
        sleep 0.05
    done
}

# Prepares a test that plays the game on a private X server: a scratch folder in $work and, on
# exit, the game (by $game_pid), the session and the folder ended. Qt is sent to the real server,
# not the offscreen stand-in the unit tests use.
prepare_x_test() {
    work=$(mktemp -d)
    game_pid=
    trap end_x_test EXIT
    unset QT_QPA_PLATFORM
}

end_x_test() {
    [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
    stop_x_session
    rm -rf "$work"
}

# Starts Xvfb on a free display and openbox on it; logs and the display number go to $1. The
# screen is 1024x768x24 unless $2 gives another size.
start_x_session() {
    local dir=$1 screen=${2:-1024x768x24}
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    wait_for grep -q '^[0-9]' "$dir/display"
    export DISPLAY=":$(head -n 1 "$dir/display")"
    openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    openbox_pid=$!
    if ! WAIT_TRIES=200 wait_for window_manager_running; then
        # Now and then, on a loaded machine, openbox never takes a fresh server: start it again.
        kill "$openbox_pid" 2>/dev/null || true
        wait "$openbox_pid" 2>/dev/null || true
        openbox --sm-disable >>"$dir/openbox.log" 2>&1 &
        openbox_pid=$!
        wait_for window_manager_running
    fi
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Ends whatever of the session is still running, the window manager before its server.
stop_x_session() {
    local pid
    for pid in ${openbox_pid:-} ${xvfb_pid:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# The X window of the game's main window, once it is mapped.
game_window() {
    timeout 20 xdotool search --sync --onlyvisible --name '^Guizzoli$' | head -n 1
}

# "x y width height" of a window's inside, on the screen.
window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF }
        /Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# "count x y" of the pure blue pixels in a region "x y width height" of the screen: how many,
# and where their middle is.
blue_pixels() {
    local x=$1 y=$2 w=$3 h=$4
    import -window root -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- | awk -v ox="$x" -v oy="$y" '
        /#0000FF/ { split($1, at, "[,:]"); n++; sx += at[1]; sy += at[2] }
        END { if (n) printf "%d %d %d\n", n, ox + sx / n, oy + sy / n; else print "0 0 0" }'
}

# "x y width height" of a window with its frame from the window manager, on the screen.
framed_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(window_geometry "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' |
        awk '{ print $3, $4, $5, $6 }')
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# How many of the game's message boxes are shown: its windows on the screen other than the main
# window $1, since every box bears the program's title.
open_boxes() {
    { xdotool search --onlyvisible --name '^Guizzoli$' 2>/dev/null || true; } | grep -cvx "$1" || true
}

# Whether the blue target shows in the play area of window $1, in its designed size; sets
# target_x and target_y to the target's middle.
target_in_play_area() {
    local x y w h blue
    read -r x y w h < <(window_geometry "$1")
    read -r blue target_x target_y < <(blue_pixels "$x" "$y" "$((w * 350 / 500))" "$h")
    [ "$blue" -gt 100 ]
}

# Whether window $1 has the keyboard: keys given while a closed box hands it back go astray.
has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}
