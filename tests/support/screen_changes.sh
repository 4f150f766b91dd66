# shellcheck shell=bash
# What a Wayland desktop shows, read from photographs of its screen (photograph, compositors.sh):
# where a client cannot tell where the compositor put its windows, nor what the compositor drew
# around them, the screen is compared before and after, and a window found as what changed most.
# Source x_session.sh and compositors.sh first; left and top are the desktop's screen on the X
# screen, as a nested compositor's start sets them.

# "x y width height" on the X screen of what changed most between two photographs of the
# desktop: the largest patch of changed pixels, a window that came up or changed as a whole.
# Thin strokes, such as the digits of a countdown that moved on beside a box, are left out, lest
# they join the box's patch and stretch it.
largest_change() {
    # compare exits 1 when the photographs differ, which is the point here. Its picture of the
    # changes carries an alpha channel whose mean ImageMagick 7 prints past 1 for each patch
    # ("srgba(255,255,255,1.32298)"), where 6 prints 1; without the channel both print the
    # changed patches as srgb(255,255,255).
    { compare "$1" "$2" -compose src -highlight-color white -lowlight-color black miff:- 2>/dev/null || true; } |
        image - -alpha off -morphology Open Square:2 \
            -define connected-components:verbose=true -connected-components 8 null: |
        awk -v ox="$left" -v oy="$top" '
            $NF ~ /255\)$|white/ && $4 > best {
                best = $4; split($2, g, /[x+]/); x = g[3]; y = g[4]; w = g[1]; h = g[2]
            }
            END { if (best) print ox + x, oy + y, w, h; else exit 1 }'
}

# The buttons on the title bar of a window photographed in $1 at "x y width height" in $2..$5:
# one line "x y" a button from left to right, the small dark shapes in the title bar's right half.
# The letters of the centred title merge into one shape wider than any button, spaces and all
# (a compositor may add " <2>" to a title already shown), while the buttons stand further apart;
# the window's edges and corners, and whatever of the desktop shows past them, reach the edges
# of the strip looked at, where no button does.
title_bar_buttons() {
    local x=$2 y=$3 w=$4
    image "$1" -crop "${w}x24+$((x - left))+$((y - top + 2))" +repage -colorspace gray \
        -threshold 45% -negate -morphology Dilate Rectangle:11x1 \
        -define connected-components:verbose=true -connected-components 8 null: |
        awk -v ox="$x" -v oy="$((y + 2))" -v w="$w" -v half="$((w / 2))" '
            $NF ~ /255(,1)?\)$|white/ {
                split($2, g, /[x+]/)
                if (g[3] > half && g[3] + g[1] < w && g[4] > 0 && g[4] + g[2] < 24 &&
                    g[1] <= 30 && g[2] <= 16 && $4 >= 6)
                    printf "%d %d\n", ox + g[3] + g[1] / 2, oy + g[4] + g[2] / 2
            }' | sort -n
}

# Whether the screen stands still: two photographs a moment apart, $1 and one beside it, agree.
screen_still() {
    photograph "$1"
    photograph "${1%.miff}-again.miff"
    [ "$(compare -metric AE "$1" "${1%.miff}-again.miff" null: 2>&1)" = 0 ]
}

# Waits until the screen has settled since the photograph $1, two photographs in a row the
# same, with something at least $2 by $3 pixels come up on it, a window and not a stray change
# of what was there; sets shown to "x y width height" of what changed most, and keeps the
# photograph in $work/shown.miff. A try takes two photographs, a second or more on a busy
# machine: a window that has not settled within a minute or so has hung.
wait_shown() {
    local before=$1 least_width=$2 least_height=$3
    settled() {
        local w h
        screen_still "$work/shown.miff" &&
            shown=$(largest_change "$before" "$work/shown.miff") &&
            read -r _ _ w h <<<"$shown" && [ "$w" -ge "$least_width" ] && [ "$h" -ge "$least_height" ]
    }
    WAIT_SECONDS=$long_wait_seconds wait_for settled
}
