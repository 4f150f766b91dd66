#!/usr/bin/env bash
# How soon a press shows on one desktop's screen: the game and the reference window side by
# side on the desktop, their targets pressed in turn by press_to_screen in short alternating
# blocks, so that the machine's load falls on both alike, each a game at Facile (where only a hit
# moves the target), a new game started whenever one ends. Prints the line
#   press to screen, DESKTOP: game p50 X ms p95 Y ms, reference p50 X ms p95 Y ms, ratio R
# then the same for the windows' own pictures, where a compositor stands between them and the
# screen, and the load. Not a test: nothing here passes or fails on a time.
# Usage: press_to_screen.sh DESKTOP GAME REFERENCE-WINDOW PRESS-TO-SCREEN [PRESSES] [SAMPLES]
# DESKTOP: openbox, mutter-x11, mutter-xwayland or kwin-xwayland; PRESSES measured for each
# program, 120 unless given; the measured presses are kept in SAMPLES when given.
set -Eeuo pipefail
desktop=$1 game=$2 reference=$3 tool=$4 wanted=${5:-120} kept=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/support/x_session.sh"
source "$here/../../tests/support/game.sh"
source "$here/../../tests/support/session_bus.sh"
source "$here/../../tests/support/compositors.sh"

prepare_x_test
case $desktop in
openbox)
    start_x_session "$work" "${desktop_screen}x24"
    make_runtime_dir
    screen_display=$DISPLAY xwayland_display=$DISPLAY screen_left=0 screen_top=0
    ;;
mutter-x11) start_mutter_x11 ;;
mutter-xwayland) start_nested_mutter ;;
kwin-xwayland) start_nested_kwin xwayland ;;
*) fail "no desktop named $desktop" ;;
esac
# Both programs are X11 clients of the desktop's X server; the screen is read where it is shown.
export DISPLAY=$xwayland_display

start_game "$work/game.log" QT_QPA_PLATFORM=xcb
"${bound_to_test[@]}" env QT_QPA_PLATFORM=xcb "$reference" --press-target \
    >"$work/reference.log" 2>&1 &
end_with_session $!
reference_mapped() {
    reference_window=$(xdotool search --onlyvisible --class '^reference_window$' 2>/dev/null |
        head -n 1) && [ -n "$reference_window" ]
}
wait_for reference_mapped || fail "the reference window did not show"

# Below the menu bar, each window is 350 pixels high; the play area is its left 350 pixels. The
# game's hit counter stands in the command column (its designed place, 64,114 in the column at
# 350,0, growing to the right with its digits), the reference's where it puts it.
read -r _ _ _ game_height < <(window_geometry "$window")
read -r _ _ _ reference_height < <(window_geometry "$reference_window")
game_menu=$((game_height - 350)) reference_menu=$((reference_height - 350))
subjects=(
    "game:$window:0,$game_menu,350,350:405,$((game_menu + 112)),50,32"
    "reference:$reference_window:0,$reference_menu,350,350:430,$((reference_menu + 80)),60,20"
)

# Starts a game with F5 and waits for its target. A box still open (a game's end may show more
# than one, a record's before the verdict) is closed first.
new_game() {
    focus_window "$window"
    give_keys F5
    target_or_box() { target_shown || box_open; }
    wait_for target_or_box || fail "F5 showed no target"
    ! box_open || { close_every_box && new_game; }
}

# The reference, shown last, has the keyboard.
focus_window "$window"
give_keys a # Facile
new_game
samples=$work/samples
: >"$samples"
measured() { grep -c "^$1 [0-9]" "$samples" || true; }
load_at_start=$(cut -d' ' -f1 /proc/loadavg)
round=0
while [ "$(measured game)" -lt "$wanted" ] || [ "$(measured reference)" -lt "$wanted" ]; do
    # Each goes first every other round.
    order=("${subjects[@]}")
    [ $((round % 2)) -eq 0 ] || order=("${subjects[1]}" "${subjects[0]}")
    round=$((round + 1))
    status=0
    "$tool" "$screen_display" "$screen_left" "$screen_top" 6 "${order[@]}" >>"$samples" ||
        status=$?
    case $status in
    0) ;;
    3)
        # Where a game ended, for whoever reads the presses kept.
        echo "-- a game ended" >>"$samples"
        WAIT_SECONDS=$long_wait_seconds wait_for box_open || fail "the game ended with no verdict"
        close_every_box
        new_game
        ;;
    *) fail "press_to_screen failed with status $status" ;;
    esac
    [ "$round" -lt $((wanted * 4)) ] || fail "too many presses lost: $(grep -c lost "$samples")"
done
load_at_end=$(cut -d' ' -f1 /proc/loadavg)
[ -z "$kept" ] || cp "$samples" "$kept"

# "p50 p95" of column $2 of the program $1's measured presses, nearest rank, in milliseconds.
percentiles() {
    awk -v name="$1" -v column="$2" '$1 == name && $2 ~ /^[0-9]/ { print $column }' "$samples" |
        sort -g | awk '{ v[NR] = $1 } END {
            p50 = int(NR * 0.50 + 0.999999); p95 = int(NR * 0.95 + 0.999999)
            printf "%.1f %.1f\n", v[p50], v[p95] }'
}
read -r game_p50 game_p95 < <(percentiles game 2)
read -r reference_p50 reference_p95 < <(percentiles reference 2)
ratio=$(awk -v a="$game_p50" -v b="$reference_p50" 'BEGIN { printf "%.2f", a / b }')
echo "press to screen, $desktop: game p50 $game_p50 ms p95 $game_p95 ms," \
    "reference p50 $reference_p50 ms p95 $reference_p95 ms, ratio $ratio"
read -r game_p50 game_p95 < <(percentiles game 3)
read -r reference_p50 reference_p95 < <(percentiles reference 3)
if [ "$desktop" = openbox ]; then
    echo "  no compositor: the windows' own pictures are the screen"
else
    echo "  the windows' own pictures: game p50 $game_p50 ms p95 $game_p95 ms," \
        "reference p50 $reference_p50 ms p95 $reference_p95 ms"
fi
echo "  presses measured: game $(measured game), reference $(measured reference);" \
    "lost: game $(grep -c '^game lost' "$samples" || true)," \
    "reference $(grep -c '^reference lost' "$samples" || true);" \
    "overtaken by a game's end: $(grep -c '^game overtaken' "$samples" || true);" \
    "load average $load_at_start at the start, $load_at_end at the end"
