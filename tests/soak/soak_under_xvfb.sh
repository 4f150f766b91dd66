#!/usr/bin/env bash
# Plays the built game roughly for a while on a private X server, with real X input: presses and
# double presses on, beside and away from the circles (found by their colour on the screen), F5
# tapped and held so that the server repeats it, F1 and F9 during games, the window maximised and
# restored mid-game, message boxes left open while the countdown ends the game behind them, and
# at last the window closed while a box is open. It fails if the program dies or ends with a
# status other than 0, if it reports a leak, if its resident memory grows by 1 MB or more after
# the warm-up (not measured under the sanitizers, whose allocator keeps freed memory on purpose),
# or if a held F5 does not count every one of its repeats as an attempt.
#
# Usage: [SOAK_SECONDS=45] [SOAK_SEED=n] [SOAK_KEEP=1] \
#            soak_under_xvfb.sh path/to/Guizzoli path/to/guizzoli_ping_window \
#            path/to/guizzoli_press_return [sanitized]
# SOAK_SECONDS is the length of the random play, after about half a minute of set-up and warm-up;
# SOAK_KEEP keeps the logs and screenshots.
set -euo pipefail
game=$1
ping_window=$2
press_return=$3
sanitized=${4:-}
seconds=${SOAK_SECONDS:-45}
seed=${SOAK_SEED:-$(date +%s)}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"

RANDOM=$seed
echo "seed $seed (SOAK_SEED=$seed repeats the same choices), $seconds s of random play"

prepare_x_test "${SOAK_KEEP:-}"
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/../lsan.supp}
start_x_session "$work"
# Auto-repeat as a desktop has it, stated so that a held key repeats the same on every run.
xset r on
xset r rate 300 30
xset q | grep -q 'auto repeat:  on' || fail "the X server does not repeat held keys"

# Starts the program, waits for its window and listens to the keys it is given; sets game_pid,
# window, keys_log and the window's designed geometry: left top width height, menu (the menu
# bar's height) and column (the command column's width).
start_game() {
    open_game_window "$1"
    menu=$((height - width * 350 / 500))
    column=$((width * 150 / 500))
    # Key events are not reserved to one client: a second listener on the main window hears
    # every key it is given, auto-repeats included, and none that go to a box.
    keys_log=$1.keys
    "${bound_to_test[@]}" xev -id "$window" -event keyboard >"$keys_log" 2>&1 &
    keys_pid=$!
    end_with_session "$keys_pid"
    # Shift alone means nothing to the game; once it is heard, the listener hears everything.
    listening() { xdotool key Shift_L && [ "$(presses Shift_L)" -gt 0 ]; }
    wait_for listening || fail "nothing listens to the window's keys"
}

# How many presses of a key, by its name, the main window has been given so far. A press the
# server repeats is logged as a release and a press of the same time: one press each.
presses() { grep -A2 '^KeyPress' "$keys_log" | grep -c "(keysym 0x[0-9a-f]*, $1)" || true; }

# Waits until the listener has logged every key given so far: the server keeps their order, so
# once a Shift given now is logged, so is everything before it.
keys_heard() {
    local shifts
    shifts=$(presses Shift_L)
    xdotool key Shift_L
    shift_heard() { [ "$(presses Shift_L)" -gt "$shifts" ]; }
    wait_for shift_heard || fail "the listener stopped hearing keys"
}

box_open() { [ "$(open_boxes "$window")" -gt 0 ]; }
two_boxes_open() { [ "$(open_boxes "$window")" -ge 2 ]; }

# The program's message boxes, shown or on their way to the screen: its windows that belong to
# the main window, newest last, since a program numbers the windows it creates upwards.
boxes_of_the_window() {
    local id owner
    owner=$(printf '0x%x' "$window")
    for id in $(xdotool search --name '^Guizzoli$' 2>/dev/null); do
        if xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q "# $owner\$"; then echo "$id"; fi
    done | sort -n
}
newest_box() { boxes_of_the_window | tail -n 1; }
window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }

# Closes every box, those that open when another closes included, with one Return each, given to
# the box's own window so that it can reach no other. A box that follows one just closed is
# created before the program takes its next events, so the program is asked to answer from its
# event loop before the boxes are looked for; once none is left, nothing is sent.
close_boxes() {
    local box rounds=0
    # A box on its way shows once the window manager has it; a closing one goes when its own
    # event loop ends, unless a newer box holds that loop up.
    settled() { window_shown "$box" || window_gone "$box" || [ "$(newest_box)" != "$box" ]; }
    # Gone, or held up by a newer box that opened before the Return was taken: that one is next.
    closed() { window_gone "$box" || [ "$(newest_box)" != "$box" ]; }
    while :; do
        "$ping_window" "$window" || fail "the program did not answer from its event loop"
        box=$(newest_box)
        [ -n "$box" ] || break
        rounds=$((rounds + 1))
        [ "$rounds" -le 20 ] || fail "the message boxes would not close"
        wait_for settled || fail "box $box neither showed nor went"
        window_shown "$box" && [ "$(newest_box)" = "$box" ] || continue
        "$press_return" "$box"
        wait_for closed || fail "box $box did not close on Return"
    done
    wait_for has_focus "$window" || fail "the window did not get the keyboard back"
}

# The Tentativi display, from its label to the column's edge, in the window's designed size.
capture_attempts() {
    local x=$((left + width - column + column * 82 / 150)) y=$((top + menu + width * 184 / 500))
    import -window root -crop "$((column * 68 / 150))x$((width * 29 / 500))+$x+$y" +repage "$1"
}

# Whether the play area shows the invitation to start a game, the board's sign that it is idle:
# dark grey text across its middle, where nothing else the game draws is grey.
invitation_shown() {
    local x y w h middle
    read -r x y w h < <(window_geometry "$window")
    middle=$((y + menu + (h - menu) / 2))
    import -window root -crop "$((w - column - 10))x20+$((x + 5))+$((middle - 10))" +repage \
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
    close_boxes
    # Each look takes a screenshot: a hundred of them take about as long as the usual ceiling.
    WAIT_TRIES=100 wait_for invitation_shown ||
        fail "the play area did not invite to a new game after the verdict"
}

# Stops the game and closes its verdict: the verdict is a sign that every key given before
# has been handled.
stop_and_close_verdict() {
    xdotool key Escape
    wait_for box_open || fail "Escape during a game gave no verdict"
    close_verdict
}

# Holds F5 for $1 seconds while the game is idle at Facile and no box is open, so that nothing
# but F5 changes the attempts, then stops the game; prints how many presses the window was given.
hold_f5_from_idle() {
    xdotool key a
    xdotool keydown F5
    sleep "$1"
    xdotool keyup F5
    stop_and_close_verdict
    keys_heard
    presses F5
}

# "count x y" of the target's middle and of a random point of a decoy, each "0 0 0" when none
# is shown, in the play area of the window as it is now (maximised or not). One pixel in four
# each way is looked at, enough for circles 30 pixels wide.
circles() {
    local x y w h
    read -r x y w h < <(window_geometry "$window")
    import -window root -crop "$((w - column))x$((h - menu))+$x+$((y + menu))" +repage miff:- |
        convert miff:- -sample 25% -depth 8 txt:- |
        awk -v ox="$((x + 2))" -v oy="$((y + menu + 2))" -v seed="$RANDOM" '
        BEGIN { srand(seed) }
        /#0000FF/ { split($1, at, "[,:]"); n++; sx += at[1]; sy += at[2] }
        /#000080/ { split($1, at, "[,:]"); m++; if (rand() * m < 1) { dx = at[1]; dy = at[2] } }
        END {
            if (n) printf "%d %d %d ", n, ox + 4 * sx / n, oy + 4 * sy / n; else printf "0 0 0 "
            if (m) printf "%d %d %d\n", m, ox + 4 * dx, oy + 4 * dy; else print "0 0 0"
        }'
}

target_shown() { read -r blue _ < <(circles) && [ "$blue" -gt 0 ]; }
decoys_shown() { read -r _ _ _ navy _ < <(circles) && [ "$navy" -gt 0 ]; }

random_between() { echo $(($1 + RANDOM % ($2 - $1 + 1))); }

declare -A done_count=()
stacked_boxes_seen=0
count() { done_count[$1]=$((${done_count[$1]:-0} + 1)); }

press_at() {
    local x=$1 y=$2 button=$3 times=$4
    xdotool mousemove "$x" "$y" click --repeat "$times" --delay 40 "$button"
}

# Whether the screen shows a colour, "#RRGGBB", at a point.
pixel_is() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -q "$3"
}

# Presses a decoy until its reproach comes. At Difficile the circles jump by themselves every
# second tick, and a decoy may leave the place it was seen at before the press reaches it, as
# under a player's hand: a press counts as missed only once that place is seen bare and no box
# has come; a decoy that stays where it was pressed and gives no box fails the test.
reproach_for_a_decoy() {
    local tries dx dy
    answered_or_left() { box_open || ! pixel_is "$dx" "$dy" '#000080'; }
    for tries in 1 2 3 4 5; do
        if ! decoys_shown; then # the game ended while the decoy was hunted: another one
            close_boxes
            xdotool key F5
        fi
        wait_for decoys_shown || fail "Difficile showed no decoys"
        read -r _ _ _ _ dx dy < <(circles)
        press_at "$dx" "$dy" 1 1
        wait_for answered_or_left || fail "a press on a decoy gave no reproach"
        # The press may have come first and its box still be on its way.
        box_open || WAIT_TRIES=60 wait_for box_open && return 0
        echo "the decoy left $dx,$dy before press $tries reached it" >&2
    done
    fail "every press missed a decoy that kept jumping away"
}

maximised() {
    local width_now
    read -r _ _ width_now _ < <(window_geometry "$window")
    [ "$width_now" -gt "$width" ]
}
restored() {
    local width_now
    read -r _ _ width_now _ < <(window_geometry "$window")
    [ "$width_now" -eq "$width" ]
}

# A press or a double press on a circle, beside the target or anywhere in the play area, as
# the screen shows them now; where no game is running, a game is started half the time instead.
random_press() {
    local boxes=$1 roll=$((RANDOM % 100)) blue tx ty navy dx dy x y w h
    read -r blue tx ty navy dx dy < <(circles)
    if [ "$blue" -eq 0 ] && [ "$boxes" -eq 0 ] && [ "$roll" -lt 50 ]; then
        xdotool key "$(echo a m d p | cut -d' ' -f"$(random_between 1 4)")" F5 &&
            count "level key and F5"
    elif [ "$roll" -lt 45 ] && [ "$blue" -gt 0 ]; then
        press_at "$tx" "$ty" 1 1 && count "press on the target"
    elif [ "$roll" -lt 60 ] && [ "$blue" -gt 0 ]; then
        press_at "$tx" "$ty" 1 2 && count "double press on the target"
    elif [ "$roll" -lt 70 ] && [ "$navy" -gt 0 ]; then
        press_at "$dx" "$dy" 1 "$(random_between 1 2)" && count "press or double press on a decoy"
    elif [ "$roll" -lt 73 ] && [ "$blue" -gt 0 ]; then
        press_at "$tx" "$ty" "$(random_between 2 3)" 1 &&
            count "right or middle press on the target"
    elif [ "$roll" -lt 88 ] && [ "$blue" -gt 0 ]; then
        press_at "$((tx + $(random_between -40 40)))" "$((ty + $(random_between -40 40)))" 1 \
            "$(random_between 1 2)" && count "press or double press beside the target"
    else
        read -r x y w h < <(window_geometry "$window")
        press_at "$((x + RANDOM % (w - column)))" "$((y + menu + RANDOM % (h - menu)))" 1 \
            "$(random_between 1 2)" && count "press or double press anywhere in the play area"
    fi
}

# One random action of a player who does everything at once. A box is closed a third of the
# time; otherwise anything goes, at the box as much as at the window behind it, and boxes left
# open long enough see the countdown end behind them.
random_action() {
    local boxes roll=$((RANDOM % 100))
    boxes=$(open_boxes "$window")
    [ "$boxes" -lt 2 ] || stacked_boxes_seen=$((stacked_boxes_seen + 1))
    if [ "$boxes" -gt 0 ] && [ "$roll" -lt 35 ]; then
        xdotool key Return && count "Return on a box"
        return
    fi
    roll=$((RANDOM % 100))
    if [ "$roll" -lt 65 ]; then
        random_press "$boxes"
    elif [ "$roll" -lt 73 ]; then
        xdotool key F5 && count "F5"
    elif [ "$roll" -lt 78 ]; then
        xdotool keydown F5 && sleep "0.$(random_between 4 9)" && xdotool keyup F5 && count "F5 held"
    elif [ "$roll" -lt 83 ]; then
        xdotool key F1 && count "F1"
    elif [ "$roll" -lt 87 ]; then
        xdotool key F9 && count "F9"
    elif [ "$roll" -lt 90 ]; then
        xdotool key Escape && count "Escape"
    elif [ "$roll" -lt 96 ]; then
        wmctrl -i -r "$window" -b toggle,maximized_vert,maximized_horz &&
            count "maximise or restore"
    else
        sleep "$(random_between 1 3)" && count "pause of 1 to 3 s"
    fi
}

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }
alive() { running "$game_pid" || fail "the program died"; }

start_game "$work/game.log"

# Every repeat of a held F5 is a new attempt: from the fresh window's 0, Tentativi must show
# exactly as many as the presses the window was given. Compared below, as an image, with the
# same number reached by single presses.
held_presses=$(hold_f5_from_idle 1.5)
[ "$held_presses" -gt 1 ] || fail "a held F5 was not repeated ($held_presses presses)"
capture_attempts "$work/attempts-held.png"
echo "F5 held for 1.5 s: $held_presses presses"

# Warm-up: every kind of abuse once, so that what the toolkit caches for good is in place
# before the memory is measured.
xdotool key p F5 # Impossibile: the countdown is over in 10 s
wait_for target_shown || fail "F5 showed no target"
read -r _ tx ty _ < <(circles)
press_at "$tx" "$ty" 1 2
xdotool key F1
wait_for box_open || fail "F1 showed no box"
# The countdown ends behind the information box; its verdict opens over it.
wait_for two_boxes_open || fail "the game did not end behind an open box"
close_boxes
xdotool key d F5
reproach_for_a_decoy
close_boxes
# F9 ends the game, or gives again the verdict of one the countdown has just ended, and leaves
# no tick to end one behind the next step's keys.
xdotool key F9
wait_for box_open || fail "F9 gave no verdict"
close_verdict
# Facile, where the target stays where it is seen until it is hit, in the maximised window.
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
wait_for maximised || fail "the window was not maximised"
xdotool key a F5
wait_for target_shown || fail "F5 showed no target in the maximised window"
read -r _ tx ty _ < <(circles)
press_at "$tx" "$ty" 3 1
wait_for box_open || fail "a right press on the target gave no reproach"
close_boxes
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
wait_for restored || fail "the window was not restored to its designed size"
xdotool key F9
wait_for box_open || fail "F9 during a game gave no verdict"
close_verdict
alive
rss_after_warm_up=$(resident_kb)

deadline=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$deadline" ]; do
    random_action
    alive
    sleep "0.$(printf '%02d' "$(random_between 5 25)")"
done

# The last word: a box is open while the window is closed. A game may still be running and its
# verdict come at any time: whichever box is open when the window is closed will do, and the
# keys the window was given are counted once it is gone, when no box can take one meant for it.
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
close_boxes
rss_at_end=$(resident_kb)
xdotool key F1
wait_for box_open || fail "F1 showed no box before the close"
wmctrl -i -c "$window"
expect_clean_end "closing the window while a box was open"
end_process "$keys_pid"
f5_in_all=$(presses F5)
! grep -q 'Sanitizer' "$work/game.log" || fail "the sanitizers reported a fault"

actions=0
for kind in "${!done_count[@]}"; do
    actions=$((actions + ${done_count[$kind]}))
done
echo "$actions random actions in $seconds s, besides the warm-up:"
for kind in "${!done_count[@]}"; do
    printf '  %6d  %s\n' "${done_count[$kind]}" "$kind"
done | sort -k2
echo "actions taken while a box was open over another: $stacked_boxes_seen"
echo "F5 presses given to the main window in all, repeats included: $f5_in_all"
growth=$((rss_at_end - rss_after_warm_up))
echo "resident memory: $rss_after_warm_up kB after the warm-up," \
    "$rss_at_end kB at the end ($growth kB)"
if [ -z "$sanitized" ] && [ "$growth" -ge 1024 ]; then
    fail "resident memory grew by $growth kB"
fi
echo "closed while a box was open: status 0, no sanitizer report"

# The number a held F5 left in Tentativi is the one as many single presses leave there, and
# not the one a press fewer leaves.
start_game "$work/game-reference.log"
xdotool key a
xdotool key --repeat $((held_presses - 1)) --repeat-delay 15 F5
stop_and_close_verdict
capture_attempts "$work/attempts-one-fewer.png"
xdotool key F5
stop_and_close_verdict
keys_heard
[ "$(presses F5)" -eq "$held_presses" ] || fail "the single presses did not all arrive"
capture_attempts "$work/attempts-single.png"
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
same_image "$work/attempts-held.png" "$work/attempts-single.png" ||
    fail "Tentativi after the held F5 is not what $held_presses single presses show"
! same_image "$work/attempts-held.png" "$work/attempts-one-fewer.png" ||
    fail "Tentativi does not tell $held_presses from one fewer"
echo "Tentativi after the held F5 shows $held_presses, as after $held_presses single presses"
quit_with_f12
! grep -q 'Sanitizer' "$work/game-reference.log" ||
    fail "the sanitizers reported a fault in the reference run"
