#!/usr/bin/env bash
# The Wayland tests read the game's protocol trace (WAYLAND_DEBUG=client) in the form libwayland
# 1.21 writes it (Debian 12) and in the one 1.23 writes (Debian 13: objects as interface#id, an
# event queue named before the message). The same traces, written literally in each form, must
# read the same: a pattern of the tests finds the same lines, and the main window is found
# active, or not, alike. Needs no display. Usage: wayland_trace_in_either_format.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/wayland_input.sh"

prepare_x_test

# The main window's surface is made, a sync asked for, the keyboard enters a surface and the
# sync is answered: "$1" is the surface the keyboard enters, "$2" whether the answer comes
# before the keyboard (early) or after it (late).
write_1_21() {
    local answer='[  1000.400] wl_callback@20.done(41)'
    {
        echo '[  1000.100]  -> xdg_wm_base@5.get_xdg_surface(new id xdg_surface@12, wl_surface@10)'
        echo '[  1000.150]  -> xdg_surface@12.get_toplevel(new id xdg_toplevel@13)'
        echo '[  1000.160]  -> xdg_toplevel@13.set_title("Guizzoli")'
        echo '[  1000.200]  -> wl_display@1.sync(new id wl_callback@20)'
        [ "$2" = late ] || echo "$answer"
        echo "[  1000.300] wl_keyboard@24.enter(7, wl_surface@$1, array[0])"
        [ "$2" = early ] || echo "$answer"
        echo '[  1000.500] wl_keyboard@24.key(8, 1234, 59, 1)'
        echo 'ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default'
    } >"$work/trace-1.21"
}
write_1_23() {
    local answer='[  1000.400] {Default Queue} wl_callback#20.done(41)'
    {
        echo '[  1000.100]  -> xdg_wm_base#5.get_xdg_surface(new id xdg_surface#12, wl_surface#10)'
        echo '[  1000.150] {Default Queue}  -> xdg_surface#12.get_toplevel(new id xdg_toplevel#13)'
        echo '[  1000.160] {Default Queue}  -> xdg_toplevel#13.set_title("Guizzoli")'
        echo '[  1000.200]  -> wl_display#1.sync(new id wl_callback#20)'
        [ "$2" = late ] || echo "$answer"
        echo "[  1000.300] {Qt Wayland event thread}" \
            "wl_keyboard#24.enter(7, wl_surface#$1, array[0])"
        [ "$2" = early ] || echo "$answer"
        echo '[  1000.500] {Default Queue} wl_keyboard#24.key(8, 1234, 59, 1)'
        echo 'ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default'
    } >"$work/trace-1.23"
}

# Each case: the surface the keyboard enters, when the sync is answered, and whether the main
# window is then active.
cases=(
    "10 late active"
    "11 late inactive"
    "10 early inactive"
)
for form in 1.21 1.23; do
    failures_before=$failures
    for case in "${cases[@]}"; do
        read -r surface answer expected <<<"$case"
        "write_${form/./_}" "$surface" "$answer"
        trace=$work/trace-$form
        found=inactive
        ! main_window_active || found=active
        [ "$found" = "$expected" ] || fail_case "$form, keyboard on surface $surface, answer" \
            "$answer: the main window is $found, not $expected"
    done
    # The patterns the tests match, each on the one line meant.
    for pattern in \
        'xdg_toplevel@[0-9]*\.set_title("Guizzoli")' \
        '-> xdg_surface@[0-9]*\.get_toplevel(new id xdg_toplevel@13)' \
        '^\[ *[0-9.]*\] wl_keyboard@[0-9]*\.enter(' \
        'wl_keyboard@[0-9]*\.key([0-9]*, [0-9]*, 59, 1)'; do
        matched=$(count "$pattern")
        [ "$matched" -eq 1 ] || fail_case "$form: '$pattern' matches $matched lines, not 1"
    done
    [ "$(count '^ALSA lib ')" -eq 1 ] || fail_case "$form: a line not of the trace was changed"
    [ "$failures" -gt "$failures_before" ] ||
        echo "libwayland $form: the trace reads as the tests expect"
done

[ "$failures" -eq 0 ]
