#!/usr/bin/env bash
# Plays the built game natively on a Wayland desktop, where the compositor, not the program,
# places the windows. The desktop is one of
#   mutter           GNOME's Mutter with no X server: the game finds no DISPLAY
#   kwin             Plasma's KWin with no X server
#   mutter-asked     Mutter with its XWayland, the player asking for Wayland (QT_QPA_PLATFORM)
# The window must come up on Wayland; F1's box and a verdict's box must be dialogs of the window,
# of a fixed size; a game must play to its verdict and F12 end the program with status 0. Closing
# the window from its title bar while a box is open must end the program at once, with status 0
# and no other window. Where the compositor puts each window, and how many buttons a box's title
# bar shows, are measured on its screen and reported: which buttons a dialog gets is the
# compositor's policy (KWin lets one be minimised) or, where the program draws its own title bar
# (Qt's on Mutter), always all three. What holds on every desktop is checked: each box lies on
# the screen, over its window or beside it, with a button on its title bar.
# Usage: play_on_wayland.sh DESKTOP path/to/Guizzoli [folder for screenshots]
set -Eeuo pipefail
desktop=$1 game=$2 shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/wayland_input.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/compositors.sh"
source "$here/../support/screen_changes.sh"
source "$here/../support/accessibility_bus.sh"

prepare_x_test
trap 'echo "FAILED: line $LINENO: $BASH_COMMAND" >&2' ERR
game_environment=(WAYLAND_DISPLAY=guizzoli)
case $desktop in
mutter) start_nested_mutter no-x11 ;;
kwin) start_nested_kwin ;;
mutter-asked)
    start_nested_mutter
    game_environment+=(DISPLAY="$xwayland_display" QT_QPA_PLATFORM=wayland)
    ;;
*) fail "no desktop named $desktop" ;;
esac
# The counters and the boxes' texts are read over the accessibility bus, as a screen reader reads
# them, on the desktop's session bus.
add_accessibility_bus

# The box that has just opened: the game's newest toplevel, a dialog of its main window with
# the keyboard, of a fixed size, so that no compositor maximises it. Where it stands is the
# compositor's choice, but on every desktop it lies wholly on the screen, over the main window
# or beside it (Mutter 43 puts it below the window, Mutter 48 and KWin over it: within 40 pixels
# of the window, title bars included), and its title bar has a button, to close it at least.
# The photograph of the box is kept in $work/box.miff, for measure_box.
check_box() {
    local what=$1 before=$2 main box min max
    main=$(toplevels | head -n 1) box=$(toplevels | tail -n 1)
    trace_lines | grep "$box\.set_parent($main)" >/dev/null ||
        fail_case "$what: the box is not a dialog of the window"
    min=$(trace_lines | sed -n "s/.*-> $box\.set_min_size(\(.*\))/\1/p" | tail -n 1)
    max=$(trace_lines | sed -n "s/.*-> $box\.set_max_size(\(.*\))/\1/p" | tail -n 1)
    [ -n "$min" ] && [ "$min" = "$max" ] ||
        fail_case "$what: the box may be resized, from ${min:-any size} to ${max:-any size}"
    wait_shown "$before" 150 80 || fail "$what: no box appeared on the screen"
    cp "$work/shown.miff" "$work/box.miff"
}

# Reports where the box photographed by check_box stands, found against the photograph $2 of
# the screen without it, and how many buttons its title bar shows; checks that it stands as
# check_box tells.
measure_box() {
    local what=$1 x y w h buttons
    read -r x y w h < <(largest_change "$2" "$work/box.miff") || fail "$what: the box is not on the screen"
    buttons=$(title_bar_buttons "$work/box.miff" "$x" "$y" "$w" | wc -l)
    echo "$what: the box, title bar included, is at $((x - left)),$((y - top)) ${w}x$h," \
        "its centre at $(((2 * (x - left) + w) / 2)),$(((2 * (y - top) + h) / 2))," \
        "$buttons buttons on its title bar"
    [ "$x" -ge "$left" ] && [ "$y" -ge "$top" ] && [ $((x + w)) -le $((left + width)) ] &&
        [ $((y + h)) -le $((top + height)) ] || fail_case "$what: the box is not wholly on the screen"
    [ "$x" -lt $((wx + ww + 40)) ] && [ $((x + w)) -gt $((wx - 40)) ] &&
        [ "$y" -lt $((wy + wh + 40)) ] && [ $((y + h)) -gt $((wy - 40)) ] ||
        fail_case "$what: the box is neither over the window nor beside it"
    [ "$buttons" -ge 1 ] || fail_case "$what: no button on the box's title bar"
}

# The desktop as the compositor draws it with no window, once it has drawn it in full: two
# photographs a moment apart agree.
WAIT_SECONDS=$long_wait_seconds wait_for screen_still "$work/desktop.miff" || fail "the compositor's screen never settled"
start_traced_game "$work/wayland.trace" "${game_environment[@]}"
trace_lines | grep 'xdg_toplevel@[0-9]*\.set_title("Guizzoli")' >/dev/null ||
    fail "no toplevel titled Guizzoli"
wait_shown "$work/desktop.miff" 400 300 || fail "the window did not show"
read -r wx wy ww wh <<<"$shown"
cp "$work/shown.miff" "$work/window.miff"
echo "$desktop: the compositor put the window, title bar included, at $((wx - left)),$((wy - top)) ${ww}x$wh"
[ -z "$shots" ] || photograph "$shots/idle.png"

press F1 59
wait_for dialog_open 1 2 || fail "F1 showed no box with the keyboard"
check_box "F1" "$work/window.miff"
measure_box "F1" "$work/window.miff"
[ -z "$shots" ] || photograph "$shots/information.png"
press Return 28
wait_for dialog_closed 1 || fail "Return did not close F1's box"

# Facile, where the target stays until it is hit; one hit, and the countdown runs out to the
# verdict of five hits or fewer. The hit must land within the game's twenty seconds: a look for
# the target, on the window alone, takes a second or so on a busy machine; past the countdown no
# look can find it.
press a 30
press Return 28
WAIT_SECONDS=10 wait_for target_shown_on_output "$wx" "$wy" "$ww" "$wh" ||
    fail "Enter showed no blue target"
point_at "$target_x" "$target_y"
click_left
if ! WAIT_SECONDS=10 target_moved_on_output "$target_x" "$target_y" \
    "$wx" "$wy" "$ww" "$wh"; then
    dialog_open 2 0 && fail "the countdown ran out before the click on the target"
    fail "a click on the target did not move it"
fi
reads_on_the_bus counter Centri 1
# The pointer leaves, so that nothing it points at changes in the photographs.
move_pointer "$outside_x" "$outside_y"
photograph "$work/playing.miff"
[ -z "$shots" ] || image "$work/playing.miff" "$shots/game.png"
WAIT_SECONDS=$long_wait_seconds wait_for dialog_open 2 4 || fail "the game gave no verdict"
reads_on_the_bus alert "Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!"
check_box "the verdict" "$work/playing.miff"
[ -z "$shots" ] || photograph "$shots/verdict.png"
press Return 28
wait_for dialog_closed 2 || fail "Return did not close the verdict"
# The window changed under the box as it came up, the target gone with the game's end, and
# where the target stood next to the box (KWin sets it over the board) the two changes make one
# patch: the box is measured against the window as the game left it.
WAIT_SECONDS=$long_wait_seconds wait_for screen_still "$work/over.miff" || fail "the screen never settled after the verdict"
measure_box "the verdict" "$work/over.miff"
echo "a game played to its verdict"

quit_with_f12 press F12 88
echo "F12 ended the program with status 0"

# A second run: a game, F1's box over it, and the window closed with its title bar's button.
start_traced_game "$work/closed.trace" "${game_environment[@]}"
wait_shown "$work/desktop.miff" 400 300 || fail "the window did not show again"
read -r wx wy ww wh <<<"$shown"
[ -z "$shots" ] || image "$work/shown.miff" "$shots/closing.png"
close_button=$(title_bar_buttons "$work/shown.miff" "$wx" "$wy" "$ww" | tail -n 1)
[ -n "$close_button" ] || fail "no button on the window's title bar"
press Return 28
press F1 59
wait_for dialog_open 1 2 || fail "F1 showed no box during the game"
windows_made=$(toplevels | wc -l)
read -r bx by <<<"$close_button"
# Where the compositor draws the title bar (KWin), the click reaches the program as the
# compositor's request to close its window; where the program draws it (Qt's own title bar on
# Mutter), as a press of the pointer on the window.
closed_how="closing the window while a box was open"
if [ "$(trace_lines | sed -n 's/.*\] zxdg_toplevel_decoration_v1@[0-9]*\.configure(\([0-9]\)).*/\1/p' |
    head -n 1)" = 2 ]; then
    move_pointer "$outside_x" "$outside_y"
    move_pointer "$bx" "$by"
    deliver "^\[ *[0-9.]*\] $(toplevels | head -n 1)\.close()" click 1
else
    point_at "$bx" "$by"
    click_left
fi
expect_clean_end "$closed_how"
[ "$(toplevels | wc -l)" -eq "$windows_made" ] || fail_case "a window opened after the close"
echo "$closed_how ended the program with status 0, nothing more shown"

[ "$failures" -eq 0 ]
