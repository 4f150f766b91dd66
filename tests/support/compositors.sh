# shellcheck shell=bash
# Starts the compositors the tests play on: weston, as a window of a private X server from
# x_session.sh or headless with no screen at all; and, from Debian's own packages, the window
# managers and compositors of the desktops players use: GNOME's Mutter as the X11 window manager
# of such a server, and Mutter or Plasma's KWin as a Wayland compositor nested in a window of one,
# with or without its XWayland. Mutter and KWin run on a private session bus; every one
# runs in a private runtime folder, bound to the test and ended with the session. Source
# x_session.sh and session_bus.sh first.
#
# After a start: screen_display is the X server that shows the desktop's screen, and screen_left,
# screen_top, screen_width and screen_height are where that screen lies on it; a nested
# compositor (weston not headless too) also sets compositor_window, its window there, and for
# wayland_input.sh output_window (the same window), left, top, width, height (the same place) and
# outside_x, outside_y. Mutter and KWin set xwayland_display, the desktop's X server for X11
# clients when it has one (the X server itself for Mutter on X11), empty when it has none.

# The size of every desktop's screen; a nested compositor's window needs a larger X screen
# around it, for the pointer to come in from outside.
desktop_screen=1280x1024
outer_screen=1600x1200x24

# weston with the socket "guizzoli": as an 800x600 window of a private X server with openbox,
# whose X11 backend passes on the pointer only once the X pointer has entered that window; or,
# given "headless", with no screen and no X server, for a test that reads the game over a bus.
start_weston() {
    local headless=${1:-} backend=(--backend=x11-backend.so --use-pixman --width=800 --height=600)
    if [ -n "$headless" ]; then
        backend=(--backend=headless-backend.so)
        unset DISPLAY
    else
        start_x_session "$work" "$outer_screen"
    fi
    make_runtime_dir
    "${bound_to_test[@]}" weston "${backend[@]}" --socket=guizzoli --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    end_with_session $!
    wait_for test -S "$XDG_RUNTIME_DIR/guizzoli" ||
        { cat "$work/weston.log" >&2; fail "weston did not start"; }
    [ -z "$headless" ] || return 0
    # weston 14 (Debian 13) can leave its window unmapped, out of the window manager's list,
    # until it is activated: the window is the one its log names, once it has written it, which
    # may come after the socket.
    weston_window_named() {
        weston_window=$(sed -n 's/.* x11 output .* window id \([0-9]*\)$/\1/p' "$work/weston.log")
        [ -n "$weston_window" ]
    }
    wait_for weston_window_named || { cat "$work/weston.log" >&2; fail "weston named no window"; }
    take_compositor_window "$work/weston.log" "$weston_window"
}

# Mutter as the window manager of an X server whose screen is the desktop's.
start_mutter_x11() {
    start_x_server "$work" "${desktop_screen}x24"
    make_runtime_dir
    start_session_bus
    "${bound_to_test[@]}" mutter --x11 --replace --sm-disable >"$work/mutter.log" 2>&1 &
    end_with_session $!
    wait_for window_manager_running || { cat "$work/mutter.log" >&2; fail "mutter did not start"; }
    screen_display=$DISPLAY xwayland_display=$DISPLAY
    screen_left=0 screen_top=0
    IFS=x read -r screen_width screen_height <<<"$desktop_screen"
}

# Mutter as a Wayland compositor with the socket "guizzoli"; "no-x11" leaves out its XWayland.
start_nested_mutter() {
    local x11=${1:-}
    start_x_session "$work" "$outer_screen"
    make_runtime_dir
    start_session_bus
    MUTTER_DEBUG_DUMMY_MODE_SPECS=$desktop_screen "${killed_with_test[@]}" \
        mutter --nested --wayland --wayland-display=guizzoli ${x11:+--no-x11} \
        >"$work/mutter.log" 2>&1 &
    end_with_session $!
    wait_for test -S "$XDG_RUNTIME_DIR/guizzoli" || { cat "$work/mutter.log" >&2; fail "mutter did not start"; }
    xwayland_display=
    if [ -z "$x11" ]; then
        mutter_xwayland() { grep -q 'Using public X11 display' "$work/mutter.log"; }
        wait_for mutter_xwayland || { cat "$work/mutter.log" >&2; fail "mutter started no XWayland"; }
        xwayland_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$work/mutter.log")
        # Mutter's XWayland lets in only the holders of the key it wrote in the runtime folder.
        XAUTHORITY=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n 1)
        export XAUTHORITY
    fi
    take_compositor_window "$work/mutter.log"
}

# KWin as a Wayland compositor with the socket "guizzoli"; "xwayland" adds its XWayland.
start_nested_kwin() {
    local x11=${1:-} kwin=$work/kwin_wayland
    start_x_session "$work" "$outer_screen"
    make_runtime_dir
    start_session_bus
    # Debian's executable carries a file capability: a container may refuse to execute it, and
    # the kernel clears the parent-death signal of killed_with_test for a program that has one. A
    # copy carries none, runs all the same and stays bound to the test.
    cp "$(command -v kwin_wayland)" "$kwin"
    IFS=x read -r w h <<<"$desktop_screen"
    "${killed_with_test[@]}" "$kwin" --x11-display "$DISPLAY" --width "$w" --height "$h" \
        --socket guizzoli ${x11:+--xwayland} >"$work/kwin.log" 2>&1 &
    local kwin_pid=$!
    end_with_session "$kwin_pid"
    wait_for test -S "$XDG_RUNTIME_DIR/guizzoli" || { cat "$work/kwin.log" >&2; fail "kwin did not start"; }
    xwayland_display=
    if [ -n "$x11" ]; then
        # KWin listens on its XWayland's display itself and hands the socket to the server it
        # starts: at once (5.27), or once the first X11 client connects (6). Either way the
        # display is the one whose X11 socket the kwin process holds listening.
        kwin_xwayland() {
            local held
            held=$(find "/proc/$kwin_pid/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null |
                tr -dc '0-9\n')
            # /proc/net/unix: flags 00010000 mark a listening socket; $7 is its inode, $8 its path.
            xwayland_display=$(awk -v held="$held" '
                BEGIN { n = split(held, inodes, "\n"); for (i = 1; i <= n; i++) ours[inodes[i]] = 1 }
                NR > 1 && $4 == "00010000" && ($7 in ours) && $8 ~ /\/tmp\/\.X11-unix\/X[0-9]+$/ {
                    sub(/.*X/, ":", $8); print $8; exit
                }' /proc/net/unix)
            [ -n "$xwayland_display" ]
        }
        wait_for kwin_xwayland || { cat "$work/kwin.log" >&2; fail "kwin started no XWayland"; }
        # The first connection starts KWin 6's XWayland.
        xwayland_ready() { DISPLAY=$xwayland_display window_manager_running; }
        wait_for xwayland_ready || { cat "$work/kwin.log" >&2; fail "kwin does not manage its XWayland"; }
    fi
    take_compositor_window "$work/kwin.log"
}

# The nested compositor's window, the one client of the X server's window manager once it is
# mapped, or the window $2 when given: it gets the X keyboard, and its inside is the desktop's
# screen. $1 is the compositor's log, shown should no window come.
take_compositor_window() {
    compositor_mapped() {
        compositor_window=$(xprop -root _NET_CLIENT_LIST | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
        [ -n "$compositor_window" ] && xwininfo -id "$compositor_window" | grep -q 'IsViewable'
    }
    local x y w h
    if [ -n "${2:-}" ]; then
        compositor_window=$2
    elif ! wait_for compositor_mapped; then
        cat "$1" >&2
        xwininfo -root -children >&2
        fail "the compositor showed no window"
    fi
    output_window=$((compositor_window))
    focus_window "$output_window"
    # The pointer comes in from the screen's far corner, which the window and its frame must
    # leave free.
    IFS=x read -r outside_x outside_y _ <<<"$outer_screen"
    outside_x=$((outside_x - 1)) outside_y=$((outside_y - 1))
    read -r x y w h < <(framed_geometry "$compositor_window") && [ -n "$h" ] ||
        fail "the compositor's window has no place on the screen"
    [ "$outside_x" -ge $((x + w)) ] || [ "$outside_y" -ge $((y + h)) ] ||
        fail "the compositor's window, at $x,$y ${w}x$h, covers the screen's corner"
    read -r left top width height < <(window_geometry "$compositor_window") && [ -n "$height" ] ||
        fail "the compositor's window has no inside on the screen"
    screen_display=$DISPLAY
    screen_left=$left screen_top=$top screen_width=$width screen_height=$height
}

# Saves the desktop's screen as it is now to a PNG file.
photograph() {
    DISPLAY=$screen_display import -window root \
        -crop "${screen_width}x${screen_height}+${screen_left}+${screen_top}" +repage "$1"
}
