# shellcheck shell=bash
# Shell functions for playing the built game on an X server from x_session.sh, as a player
# would, through the X tools beside this file: starting it, giving it keys and presses once it
# can take them, and ending it. Source x_session.sh first, then this file; what the game shows
# (its play area, its circles, its boxes) is in game_view.sh, sourced here.
#
# Every key and press goes out only once the program has answered from its event loop (the
# _NET_WM_PING a window manager sends): by then it has taken in every event before, the
# window's activation included, so the input meets the window as it stands. Every press is
# given at a point of the play area, and a point outside it fails the test.
#
# Variables a test reads or sets: $game, the executable; $window, the main window once
# start_game has found it; left, top, width and height, its inside on the screen as designed;
# activations, the times the test had to give the window the keyboard back after its boxes.

game_support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$game_support_dir/game_view.sh"

# The path of one of the X tools built from this folder, by the name its build gives it without
# "guizzoli_". A build's tests are handed the folder in GUIZZOLI_TEST_TOOLS; elsewhere (the
# installed package's test, the screenshots) the tool is compiled into the scratch folder.
x_tool() {
    local name=$1 source
    if [ -n "${GUIZZOLI_TEST_TOOLS:-}" ]; then
        echo "$GUIZZOLI_TEST_TOOLS/guizzoli_$name"
        return
    fi
    if [ ! -x "$work/tools/guizzoli_$name" ]; then
        source=$(sed -E 's/(^|_)([a-z])/\U\2/g' <<<"$name").cpp
        mkdir -p "$work/tools"
        # shellcheck disable=SC2046 # pkg-config's flags are words
        c++ -std=c++20 -O2 -o "$work/tools/guizzoli_$name" "$game_support_dir/$source" \
            $(pkg-config --cflags --libs xcb) >&2 || fail "cannot build the X tool $source"
    fi
    echo "$work/tools/guizzoli_$name"
}

# Starts the game with its output, stdout and stderr, in the log $1; the words after it are
# NAME=VALUE settings for its environment and, after them, a command it runs under (strace,
# env -i, ...), given as "--" and the command's words. Sets game_pid.
launch_game() {
    local log=$1 settings=() wrapper=()
    shift
    while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    [ "$#" -eq 0 ] || { shift; wrapper=("$@"); }
    "${bound_to_test[@]}" env "${settings[@]}" "${wrapper[@]}" "$game" >"$log" 2>&1 &
    game_pid=$!
}

# Starts the game as launch_game does, on the X server, and waits for its window and for its
# answer, and gives it the keyboard. Sets game_pid, window, and left, top, width and height.
start_game() {
    launch_game "$@"
    window=$(game_window)
    [ -n "$window" ] || fail "no window captioned Guizzoli appeared"
    focus_window "$window"
    answering
    read -r left top width height < <(window_geometry "$window")
}

# The X window of the game's main window, once it is mapped; nothing after the patience. A
# search dies of an X error when a window it looks at is destroyed meanwhile, as a desktop's
# own short-lived windows are: it is made afresh until a window is found. The name alone is not
# enough: Mutter 48 frames windows from a client of its own, whose frame takes the name of the
# window inside; the class is the program's.
game_window() {
    local found=
    window_mapped() {
        # Both name and class match the one pattern.
        found=$(xdotool search --all --onlyvisible --name --class '^Guizzoli$' 2>/dev/null |
            head -n 1) && [ -n "$found" ]
    }
    wait_for window_mapped || true
    echo "$found"
}

# Waits until the program behind the main window has answered from its event loop.
answering() {
    "$(x_tool ping_window)" "$window" || fail "the program did not answer from its event loop"
}

# Gives keys, as xdotool names them, once the program can take them.
give_keys() {
    answering
    xdotool key "$@"
}

# Holds a key down for $2 seconds, so that the server repeats it.
hold_key() {
    answering
    xdotool keydown "$1"
    sleep "$2"
    xdotool keyup "$1"
}

# Presses button $3 (1 unless given) $4 times (once unless given) at the point $1,$2 of the
# play area of the window as it is now. A point outside the area fails the test: it would
# press whatever lies there, or nothing at all, and prove nothing of the game.
press_in_play_area() {
    local x=$1 y=$2 button=${3:-1} times=${4:-1} area
    area=$(play_area)
    in_area "$x" "$y" $area ||
        fail "the point $x,$y lies outside the play area ($area, as x y width height)"
    move_pointer "$x" "$y"
    # Also the sign that the program has taken in the pointer's arrival over the point.
    answering
    xdotool click --repeat "$times" --delay 40 "$button"
}

# The point $3,$4 pixels away from $1,$2, moved into the play area where it would fall outside:
# a press beside something near the area's edge stays in the area.
beside_in_play_area() {
    local x=$(($1 + $3)) y=$(($2 + $4)) ax ay aw ah
    read -r ax ay aw ah < <(play_area)
    x=$((x < ax ? ax : x > ax + aw - 1 ? ax + aw - 1 : x))
    y=$((y < ay ? ay : y > ay + ah - 1 ? ay + ah - 1 : y))
    echo "$x $y"
}

# Presses the target with the left button until it has been seen to move $1 times: only a hit
# moves it at Facile. $2 is the least count of blue pixels that make the target (see
# target_shown). A target that has not moved a second after a press is pressed again where
# it is: either the game had not yet taken the first press, and the second falls on the empty
# place it left, or the target came back to the same place, and the second press is a hit.
# Either way no hit is counted that was not made. Sets presses to the presses made.
hit_target() {
    local seen=0 pressed_x pressed_y
    presses=0
    wait_for target_shown "${2:-100}" || fail "no target in the play area"
    while [ "$seen" -lt "$1" ]; do
        press_in_play_area "$target_x" "$target_y"
        pressed_x=$target_x pressed_y=$target_y presses=$((presses + 1))
        if target_moves "$pressed_x" "$pressed_y" "${2:-100}" 1000; then
            seen=$((seen + 1))
        else
            target_shown "${2:-100}" || fail "the target left the play area"
        fi
    done
}

# Closes the newest box with one Return, given to the box's own window so that a box opening
# meanwhile cannot take it, and waits until it is gone, or held up by a newer box that opened
# before the Return was taken: the one to close next. A box on its way is waited for until it
# shows; a newer box that opens meanwhile is the one to close first. A box that goes before its
# Return fails the test: only the player closes a box. Sets box to the box pressed.
close_newest_box() {
    box=$(newest_box)
    [ -n "$box" ] || fail "no box to close"
    # A closing box goes when its own event loop ends, unless a newer box holds that loop up.
    held_up() { [ "$(newest_box)" != "$box" ]; }
    settled() { box_shown "$box" || box_gone "$box" || held_up; }
    wait_for settled || fail "box $box neither showed nor went"
    ! box_gone "$box" || fail "box $box went before its Return"
    ! held_up || return 0
    "$(x_tool press_return)" "$box" || fail "Return could not be given to box $box"
    closed() { box_gone "$box" || held_up; }
    wait_for closed || fail "box $box did not close on Return"
}

# Closes every box, those that open as another closes included, one Return each, and sees the
# keyboard back on the window. A box that follows one just closed is made before the program
# takes its next events, so the program is asked to answer from its event loop before each look.
close_every_box() {
    local rounds=0
    while answering && [ -n "$(newest_box)" ]; do
        rounds=$((rounds + 1))
        [ "$rounds" -le 20 ] || fail "the message boxes would not close"
        close_newest_box
    done
    keyboard_back_to_window
}

# Waits until the window has the keyboard back once its last box has gone. Which window the window
# manager focuses then is its own choice: openbox once in about twenty-five runs chose none. A
# player then clicks the window; so does the test, which is here to try the program, not the
# window manager's focus policy, and counts it in activations.
activations=0
keyboard_back_to_window() {
    WAIT_QUIET=1 WAIT_SECONDS=$brief_wait_seconds wait_for has_focus "$window" && return 0
    echo "the window manager gave the keyboard to window $(xdotool getwindowfocus 2>&1)" \
        "with no box left ($(boxes | paste -sd ' ')): the window is activated" >&2
    activations=$((activations + 1))
    focus_window "$window"
}

# Closes the newest box shown, once it has the keyboard as a player's Return would find it.
close_shown_box() {
    local shown
    shown=$(shown_boxes | tail -n 1)
    [ -n "$shown" ] || fail "no box to close"
    wait_for has_focus "$shown" || fail "box $shown did not get the keyboard"
    close_newest_box
}

# Closes the box shown as close_shown_box does, and any box that follows it; waits until the
# window has the keyboard back and the program has taken that in.
close_box() {
    close_shown_box
    close_every_box
    answering
}

# Maximises the game's window and waits until, frame included, it fills the screen: on the
# screen, and nine tenths of its width at least (a window manager may keep a margin).
maximise_window() {
    wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
    wait_for window_fills_screen ||
        fail "maximised, the window with its frame stands at $(framed_geometry "$window")"
}

window_fills_screen() {
    local x y w h screen_width screen_height
    read -r _ _ screen_width screen_height < <(window_geometry root)
    read -r x y w h < <(framed_geometry "$window")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] &&
        [ $((y + h)) -le "$screen_height" ] && [ $((w * 10)) -ge $((screen_width * 9)) ]
}

# Restores the maximised window and waits until its inside has its designed size again.
restore_window() {
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    window_designed() {
        local w h
        read -r _ _ w h < <(window_geometry "$window")
        [ "$w $h" = "$width $height" ]
    }
    wait_for window_designed ||
        fail "restored, the window's inside is $(window_geometry "$window"), not ${width}x$height"
}

# Waits for the game to end after $1 (what should end it) and fails unless it ends with
# status 0. Ending can take long under a sanitizer on a busy machine: a long wait, well inside
# every test's own ceiling.
expect_clean_end() {
    local status=0
    game_gone() { ! running "$game_pid"; }
    WAIT_SECONDS=$long_wait_seconds wait_for game_gone ||
        fail "$1 did not end the program within $long_wait_seconds seconds"
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
}

# Quits the game with F12 and expects status 0. A caller that sends keys its own way gives the
# command that presses F12.
quit_with_f12() {
    if [ "$#" -gt 0 ]; then "$@"; else give_keys F12; fi
    expect_clean_end F12
}

# Whether the sanitizers, in a sanitized build, reported nothing in the game's log $1.
sanitizers_quiet() { ! grep -q 'Sanitizer' "$1"; }

# Fails when the sanitizers reported anything in the game's log $1.
no_sanitizer_report() {
    sanitizers_quiet "$1" || fail "the sanitizers reported a fault in ${1##*/}"
}
