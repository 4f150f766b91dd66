#!/usr/bin/env bash
# Plays the built game roughly for a while on a private X server, with real X input: presses and
# double presses on, beside and away from the circles (found by their colour in the window), F5
# tapped and held so that the server repeats it, F1 and F9 during games, the window maximised and
# restored mid-game, message boxes left open while the countdown ends the game behind them, and
# at last the window closed while a box is open. It fails if the program dies or ends with a
# status other than 0, if it reports a leak, if its resident memory grows by 1 MB or more after
# the warm-up (not measured under the sanitizers, whose allocator keeps freed memory on purpose),
# or if a held F5 does not count every one of its repeats as an attempt.
#
# Usage: [SOAK_SECONDS=45] [SOAK_SEED=n] [SOAK_KEEP=1] \
#            soak_under_xvfb.sh path/to/Guizzoli [sanitized]
# SOAK_SECONDS is the length of the random play, after about half a minute of set-up and warm-up;
# SOAK_KEEP keeps the logs and screenshots.
set -euo pipefail
game=$1
sanitized=${2:-}
seconds=${SOAK_SECONDS:-45}
seed=${SOAK_SEED:-$(date +%s)}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"
source "$here/../support/session_bus.sh"
source "$here/../support/accessibility_bus.sh"

RANDOM=$seed
echo "seed $seed (SOAK_SEED=$seed repeats the same choices), $seconds s of random play"

prepare_x_test "${SOAK_KEEP:-}"
start_accessibility_bus
start_x_session "$work"
# Auto-repeat as a desktop has it, stated so that a held key repeats the same on every run.
xset r on
xset r rate 300 30
xset q | grep -q 'auto repeat:  on' || fail "the X server does not repeat held keys"

# Starts the program, waits for its window and listens to the keys it is given; sets game_pid,
# window, keys_log and the window's designed geometry: left top width height.
start_listened_game() {
    start_game "$1"
    # Key events are not reserved to one client: a second listener on the main window hears
    # every key it is given, auto-repeats included, and none that go to a box.
    keys_log=$1.keys
    "${bound_to_test[@]}" xev -id "$window" -event keyboard >"$keys_log" 2>&1 &
    keys_pid=$!
    end_with_session "$keys_pid"
    # Shift alone means nothing to the game; once it is heard, the listener hears everything.
    listening() { give_keys Shift_L && [ "$(presses Shift_L)" -gt 0 ]; }
    wait_for listening || fail "nothing listens to the window's keys"
}

# How many presses of a key, by its name, the main window has been given so far. A press the
# server repeats is logged as a release and a press of the same time: one press each.
presses() {
    [ -r "$keys_log" ] || fail "the listener's log $keys_log cannot be read"
    grep -A2 '^KeyPress' "$keys_log" | grep -c "(keysym 0x[0-9a-f]*, $1)" || true
}

# Waits until the listener has logged every key given so far: the server keeps their order, so
# once a Shift given now is logged, so is everything before it.
keys_heard() {
    local shifts
    shifts=$(presses Shift_L)
    give_keys Shift_L
    shift_heard() { [ "$(presses Shift_L)" -gt "$shifts" ]; }
    wait_for shift_heard || fail "the listener stopped hearing keys"
}

# Counts, in stacked_boxes_seen, each time a box was seen open over another.
stacked_boxes_seen=0
two_boxes_open() {
    [ "$(open_boxes)" -ge 2 ] && stacked_boxes_seen=$((stacked_boxes_seen + 1))
}

# Whether the play area shows the invitation to start a game, the board's sign that it is idle:
# dark grey text across its middle, where nothing else the game draws is grey.
invitation_shown() {
    local x y w h middle
    read -r x y w h < <(play_area)
    middle=$((y + h / 2))
    import -window root -crop "$((w - 10))x20+$((x + 5))+$((middle - 10))" +repage \
        -depth 8 txt:- | awk '
        match($0, /#[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]/) {
            red = substr($0, RSTART + 1, 2)
            grey = red == substr($0, RSTART + 3, 2) && red == substr($0, RSTART + 5, 2)
            if (grey && red < "80") n++
        }
        END { exit !(n >= 20) }'
}

# Closes the boxes of a verdict and waits for the board to show it is idle again, as it does once
# the last of them is closed.
close_verdict() {
    close_every_box
    wait_for invitation_shown ||
        fail "the play area did not invite to a new game after the verdict"
}

# Stops the game and closes its verdict: the verdict is a sign that every key given before
# has been handled.
stop_and_close_verdict() {
    give_keys Escape
    wait_for box_open || fail "Escape during a game gave no verdict"
    close_verdict
}

# Holds F5 for $1 seconds while the game is idle at Facile and no box is open, so that nothing
# but F5 changes the attempts, then stops the game; prints how many presses the window was given.
hold_f5_from_idle() {
    give_keys a
    hold_key F5 "$1"
    stop_and_close_verdict
    keys_heard
    presses F5
}

random_between() { echo $(($1 + RANDOM % ($2 - $1 + 1))); }

# The actions done, by kind; the presses beside the target that fell beyond an edge of the play
# area, by edge. The times the window was activated after its boxes closed are game.sh's.
declare -A done_count=() edge_count=()
count() { done_count[$1]=$((${done_count[$1]:-0} + 1)); }

# Whether the window shows a decoy's navy at the point $1,$2 of the screen.
decoy_at() {
    local window_x window_y navy
    read -r window_x window_y _ < <(window_geometry "$window")
    read -r _ _ _ navy _ < <(circles "$(($1 - window_x)) $(($2 - window_y)) 1 1")
    [ "$navy" -gt 0 ]
}

# Presses a decoy until its reproach comes. At Difficile the circles jump by themselves every
# second tick, and a decoy may leave the place it was seen at before the press reaches it, as
# under a player's hand: a press counts as missed only once that place is seen bare and no box
# has come; a decoy that stays where it was pressed and gives no box fails the test.
reproach_for_a_decoy() {
    local tries dx dy
    answered_or_left() { box_open || ! decoy_at "$dx" "$dy"; }
    for tries in 1 2 3 4 5; do
        if ! decoy_shown; then # the game ended while the decoy was hunted: another one
            close_every_box
            give_keys F5
        fi
        wait_for decoy_shown || fail "Difficile showed no decoys"
        dx=$decoy_x dy=$decoy_y
        press_in_play_area "$dx" "$dy"
        wait_for answered_or_left || fail "a press on a decoy gave no reproach"
        # The press may have come first and its box still be on its way.
        box_open || WAIT_QUIET=1 WAIT_SECONDS=$brief_wait_seconds wait_for box_open && return 0
        echo "the decoy left $dx,$dy before press $tries reached it" >&2
    done
    fail "every press missed a decoy that kept jumping away"
}

maximised() {
    local width_now
    read -r _ _ width_now _ < <(window_geometry "$window")
    [ "$width_now" -gt "$width" ]
}

# Which edges of the play area the point $1,$2 lies beyond, as words, or nothing.
edges_beyond() {
    local ax ay aw ah edges=()
    read -r ax ay aw ah < <(play_area)
    [ "$1" -ge "$ax" ] || edges+=(left)
    [ "$1" -lt $((ax + aw)) ] || edges+=(right)
    [ "$2" -ge "$ay" ] || edges+=(top)
    [ "$2" -lt $((ay + ah)) ] || edges+=(bottom)
    echo "${edges[*]}"
}

# A press or a double press beside the target, $1 and $2 pixels off, moved into the play area
# where it would fall beyond an edge; such a press is reported, with the edge and whether the
# window was maximised, as the presses near every edge are what runs must show.
press_beside_target() {
    local dx=$1 dy=$2 edges x y state=restored
    edges=$(edges_beyond $((target_x + dx)) $((target_y + dy)))
    read -r x y < <(beside_in_play_area "$target_x" "$target_y" "$dx" "$dy")
    press_in_play_area "$x" "$y" 1 "$(random_between 1 2)"
    count "press or double press beside the target"
    [ -n "$edges" ] || return 0
    ! maximised || state=maximised
    echo "pressed beside the target at $x,$y, $((target_x + dx)),$((target_y + dy)) being" \
        "beyond the play area's $edges edge in the $state window"
    edge_count[$edges, $state]=$((${edge_count[$edges, $state]:-0} + 1))
}

# A press or a double press on a circle, beside the target or anywhere in the play area, as
# the window shows them now; where no game is running, a game is started half the time instead.
random_press() {
    local boxes=$1 roll=$((RANDOM % 100)) blue navy x y w h
    read -r blue target_x target_y navy decoy_x decoy_y < <(circles)
    if [ "$blue" -eq 0 ] && [ "$boxes" -eq 0 ] && [ "$roll" -lt 50 ]; then
        give_keys "$(echo a m d p | cut -d' ' -f"$(random_between 1 4)")" F5 &&
            count "level key and F5"
    elif [ "$roll" -lt 45 ] && [ "$blue" -gt 0 ]; then
        press_in_play_area "$target_x" "$target_y" && count "press on the target"
    elif [ "$roll" -lt 60 ] && [ "$blue" -gt 0 ]; then
        press_in_play_area "$target_x" "$target_y" 1 2 && count "double press on the target"
    elif [ "$roll" -lt 70 ] && [ "$navy" -gt 0 ]; then
        press_in_play_area "$decoy_x" "$decoy_y" 1 "$(random_between 1 2)" &&
            count "press or double press on a decoy"
    elif [ "$roll" -lt 73 ] && [ "$blue" -gt 0 ]; then
        press_in_play_area "$target_x" "$target_y" "$(random_between 2 3)" &&
            count "right or middle press on the target"
    elif [ "$roll" -lt 88 ] && [ "$blue" -gt 0 ]; then
        press_beside_target "$(random_between -40 40)" "$(random_between -40 40)"
    else
        read -r x y w h < <(play_area)
        press_in_play_area "$((x + RANDOM % w))" "$((y + RANDOM % h))" 1 \
            "$(random_between 1 2)" && count "press or double press anywhere in the play area"
    fi
}

# One random action of a player who does everything at once. A box is closed a third of the
# time; otherwise anything goes, at the box as much as at the window behind it, and boxes left
# open long enough see the countdown end behind them.
random_action() {
    local boxes roll=$((RANDOM % 100))
    boxes=$(open_boxes)
    [ "$boxes" -lt 2 ] || stacked_boxes_seen=$((stacked_boxes_seen + 1))
    if [ "$boxes" -gt 0 ] && [ "$roll" -lt 35 ]; then
        give_keys Return && count "Return on a box"
        return
    fi
    roll=$((RANDOM % 100))
    if [ "$roll" -lt 65 ]; then
        random_press "$boxes"
    elif [ "$roll" -lt 73 ]; then
        give_keys F5 && count "F5"
    elif [ "$roll" -lt 78 ]; then
        hold_key F5 "0.$(random_between 4 9)" && count "F5 held"
    elif [ "$roll" -lt 83 ]; then
        give_keys F1 && count "F1"
    elif [ "$roll" -lt 87 ]; then
        give_keys F9 && count "F9"
    elif [ "$roll" -lt 90 ]; then
        give_keys Escape && count "Escape"
    elif [ "$roll" -lt 96 ]; then
        # The next press is aimed at the play area as it stands once the window manager is done.
        if maximised; then restore_window; else maximise_window; fi
        count "maximise or restore"
    else
        sleep "$(random_between 1 3)" && count "pause of 1 to 3 s"
    fi
}

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }
alive() { running "$game_pid" || fail "the program died"; }

# Every repeat of a held F5 is a new attempt: from the fresh window's 0, Tentativi must read
# exactly as many as the presses the window was given, read over the accessibility bus. In a
# game of its own: the soak's game runs without the bus, so that its memory is the program's.
start_listened_game "$work/attempts.log"
held_presses=$(hold_f5_from_idle 1.5)
[ "$held_presses" -gt 1 ] || fail "a held F5 was not repeated ($held_presses presses)"
reads_on_the_bus counter Tentativi "$held_presses"
echo "F5 held for 1.5 s: $held_presses presses, as many attempts"
quit_with_f12
end_process "$keys_pid"
no_sanitizer_report "$work/attempts.log"

start_listened_game "$work/game.log" -- env -u DBUS_SESSION_BUS_ADDRESS

# Warm-up: every kind of abuse once, so that what the toolkit caches for good is in place
# before the memory is measured.
give_keys p F5 # Impossibile: the countdown is over in 10 s
wait_for target_shown || fail "F5 showed no target"
press_in_play_area "$target_x" "$target_y" 1 2
give_keys F1
wait_for box_open || fail "F1 showed no box"
# The countdown ends behind the information box; its verdict opens over it.
wait_for two_boxes_open || fail "the game did not end behind an open box"
close_every_box
give_keys d F5
reproach_for_a_decoy
close_every_box
# F9 ends the game, or gives again the verdict of one the countdown has just ended, and leaves
# no tick to end one behind the next step's keys.
give_keys F9
wait_for box_open || fail "F9 gave no verdict"
close_verdict
# Facile, where the target stays where it is seen until it is hit, in the maximised window.
maximise_window
give_keys a F5
wait_for target_shown || fail "F5 showed no target in the maximised window"
# Beside the target and past each edge of the play area, which in the maximised window is the
# screen's: the presses land on the area's last pixels.
for offset in "-2000 0" "2000 0" "0 -2000" "0 2000"; do
    # shellcheck disable=SC2086 # two numbers
    press_beside_target $offset
    wait_for target_shown || fail "the target left the maximised window"
done
press_in_play_area "$target_x" "$target_y" 3
wait_for box_open || fail "a right press on the target gave no reproach"
close_every_box
restore_window
give_keys F9
wait_for box_open || fail "F9 during a game gave no verdict"
close_verdict
alive
rss_after_warm_up=$(resident_kb)

done_count=()
deadline=$((SECONDS + seconds)) chosen=0
while [ "$SECONDS" -lt "$deadline" ]; do
    random_action
    chosen=$((chosen + 1))
    alive
    sleep "0.$(printf '%02d' "$(random_between 5 25)")"
done

# The last word: a box is open while the window is closed. A game may still be running and its
# verdict come at any time: whichever box is open when the window is closed will do, and the
# keys the window was given are counted once it is gone, when no box can take one meant for it.
restore_window
close_every_box
rss_at_end=$(resident_kb)
give_keys F1
wait_for box_open || fail "F1 showed no box before the close"
wmctrl -i -c "$window"
expect_clean_end "closing the window while a box was open"
end_process "$keys_pid"
no_sanitizer_report "$work/game.log"

actions=0
for kind in "${!done_count[@]}"; do
    actions=$((actions + ${done_count[$kind]}))
done
echo "$actions random actions in $seconds s, besides the warm-up:"
for kind in "${!done_count[@]}"; do
    printf '  %6d  %s\n' "${done_count[$kind]}" "$kind"
done | sort -k2
# Every action chosen was done and counted: one whose input could not be given is not passed over.
[ "$actions" -eq "$chosen" ] || fail "$chosen random actions were chosen, $actions were done"
echo "presses beside the target beyond an edge of the play area, the warm-up's included:"
for edge in "${!edge_count[@]}"; do
    printf '  %6d  %s\n' "${edge_count[$edge]}" "$edge"
done | sort -k2
echo "times the window was activated after its boxes closed: $activations"
for edge in left right top bottom; do
    [ "${edge_count[$edge, maximised]:-0}" -gt 0 ] ||
        fail "the warm-up's press beyond the $edge edge of the maximised play area was not made"
done
# The warm-up cannot go on without a box stacked over another, and says so: a count of none
# means the boxes were not seen at all.
[ "$stacked_boxes_seen" -gt 0 ] || fail "no box was ever seen open over another"
echo "looks that saw a box open over another, the warm-up's included: $stacked_boxes_seen"
growth=$((rss_at_end - rss_after_warm_up))
echo "resident memory: $rss_after_warm_up kB after the warm-up," \
    "$rss_at_end kB at the end ($growth kB)"
if [ -z "$sanitized" ] && [ "$growth" -ge 1024 ]; then
    fail "resident memory grew by $growth kB"
fi
echo "closed while a box was open: status 0, no sanitizer report"

