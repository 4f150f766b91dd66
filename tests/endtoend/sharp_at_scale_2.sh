#!/usr/bin/env bash
# At a device scale of 2 (QT_SCALE_FACTOR=2) the window is twice the size and is drawn afresh at
# that size, not blown up: the target's edge and the stop button's glyph come out as crisp as
# at scale 1, which a picture enlarged from scale 1 cannot be, and the window manager is handed
# the icon's genuine renders at the doubled sizes. Each edge is judged by how many of its pixels
# are mixtures of the picture's colours: a render at twice the size has the outline and the
# fill meet within a pixel or so, an enlarged picture within two pixels (each pixel doubled,
# nearest) or three or four (bilinear); so the native render must have at most two thirds of the
# mixed pixels of either enlargement. Usage: sharp_at_scale_2.sh path/to/Guizzoli
set -euo pipefail
game=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../support/game.sh"

prepare_x_test
start_x_session "$work" 2048x1536x24 # room for the doubled window at its doubled place

# Sets shot_width and shot_height to the window's inside; leaves window-$1.png (a game at
# Facile, its target shown) and icons-$1 (one line "WxH checksum" for each icon handed to the
# window manager).
shoot_at_scale() {
    local scale=$1 window left top width height
    start_game "$work/game-$scale.log" QT_SCALE_FACTOR="$scale"

    xprop -id "$window" -notype 32c _NET_WM_ICON | tr -d ',' | awk '
        { for (i = 3; i <= NF; i++) v[n++] = $i }
        END {
            for (p = 0; p < n; p += 2 + v[p] * v[p + 1]) {
                sum = 0
                for (k = 0; k < v[p] * v[p + 1]; k++) sum = (sum * 31 + v[p + 2 + k]) % 1000000007
                print v[p] "x" v[p + 1], sum
            }
        }' >"$work/icons-$scale"

    local margin=$((width * 20 / 500)) area_x area_y side
    read -r area_x area_y side _ < <(play_area)
    # Away from the play area's edge, whose bevel would mix into the target's edge: a hit moves
    # it elsewhere (at Facile nothing else moves it).
    clear_of_the_edge() {
        [ "$((target_x - area_x))" -ge "$margin" ] &&
            [ "$((area_x + side - target_x))" -ge "$margin" ] &&
            [ "$((target_y - area_y))" -ge "$margin" ] &&
            [ "$((area_y + side - target_y))" -ge "$margin" ]
    }
    give_keys a Return
    wait_for target_shown || fail "no target at scale $scale"
    local hits=0
    until clear_of_the_edge; do
        [ "$hits" -lt 10 ] || fail "the target keeps to the edge at scale $scale"
        press_in_play_area "$target_x" "$target_y"
        target_moves "$target_x" "$target_y" ||
            fail "a hit did not move the target at scale $scale"
        hits=$((hits + 1))
    done
    move_pointer 0 0
    import -window root -crop "${width}x${height}+${left}+${top}" +repage "$work/window-$scale.png"

    quit_with_f12
    shot_width=$width shot_height=$height
}

shoot_at_scale 1
width1=$shot_width height1=$shot_height
shoot_at_scale 2
width2=$shot_width height2=$shot_height

if [ "$width2" -eq $((2 * width1)) ] && [ "$height2" -eq $((2 * height1)) ]; then
    echo "the window is ${width1}x${height1} at scale 1, ${width2}x${height2} at scale 2"
else
    fail_case "the window is ${width1}x${height1} at scale 1 but ${width2}x${height2} at scale 2"
fi

# "WxH+X+Y" of what a mask expression (fx, 1 where it holds) finds in a picture, grown by a
# margin on every side.
found_box() {
    local picture=$1 mask=$2 margin=$3 box
    box=$(image "$picture" -alpha off -fx "$mask" -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || {
        echo "ImageMagick gave \"$box\" for the box of $mask in ${picture##*/}" >&2
        return 1
    }
    local width=$((BASH_REMATCH[1] + 2 * margin)) height=$((BASH_REMATCH[2] + 2 * margin))
    echo "${width}x${height}+$((BASH_REMATCH[3] - margin))+$((BASH_REMATCH[4] - margin))"
}

# How many pixels of a picture are none of the given colours (within 10 %): the mixed pixels
# of its edges.
mixed_pixels() {
    local picture=$1
    shift
    local colour opaque=()
    for colour in "$@"; do opaque+=(-opaque "$colour"); done
    image "$picture" -alpha off -fuzz 10% -fill lime "${opaque[@]}" \
        -fuzz 0 -fill black +opaque lime -fill white -opaque lime -format '%[fx:round(w*h*(1-mean))]' info:
}

# Judges a part of the picture, cropped alike at both scales as part-1.png and part-2.png,
# against the scale-1 crop enlarged twice, pixel-doubled and bilinear.
judge_crispness() {
    local part=$1
    shift
    image "$work/$part-1.png" -sample 200% "$work/$part-doubled.png"
    image "$work/$part-1.png" -filter Triangle -resize 200% "$work/$part-bilinear.png"
    local native doubled bilinear
    native=$(mixed_pixels "$work/$part-2.png" "$@")
    doubled=$(mixed_pixels "$work/$part-doubled.png" "$@")
    bilinear=$(mixed_pixels "$work/$part-bilinear.png" "$@")
    echo "$part: $native mixed pixels at scale 2, $doubled pixel-doubled, $bilinear bilinear"
    [ $((3 * native)) -le $((2 * doubled)) ] && [ $((3 * native)) -le $((2 * bilinear)) ] ||
        fail_case "$part at scale 2 is no crisper than scale 1 enlarged"
}

# Designed units at a scale: the window is 500 of them wide, the play area all but the
# 150-unit command column at the right.
units() { echo $(($2 * ($1 == 1 ? width1 : width2) / 500)); }

# The target: the pure blue disc, with its black outline, on the white play area.
for scale in 1 2; do
    image "$work/window-$scale.png" -crop "$(units "$scale" 350)x+0+0" +repage "$work/play-area-$scale.png"
    box=$(found_box "$work/play-area-$scale.png" 'r==0 && g==0 && b==1 ? 1 : 0' "$(units "$scale" 3)") ||
        { fail_case "no target found at scale $scale"; continue; }
    image "$work/play-area-$scale.png" -crop "$box" +repage "$work/target-$scale.png"
done
judge_crispness target white '#0000FF' black

# The stop button's glyph: the red cross in its 75x25 button, 37 by 45 units into the command
# column, below the menu bar (20 more units are ample for it).
for scale in 1 2; do
    image "$work/window-$scale.png" \
        -crop "$(units "$scale" 75)x$(units "$scale" 65)+$(units "$scale" 387)+$(units "$scale" 45)" \
        +repage "$work/stop-button-$scale.png"
    box=$(found_box "$work/stop-button-$scale.png" 'r - max(g, b) > 0.2 ? 1 : 0' "$(units "$scale" 2)") ||
        { fail_case "no red glyph on the stop button at scale $scale"; continue; }
    image "$work/stop-button-$scale.png" -crop "$box" +repage "$work/glyph-$scale.png"
done
button_face=$(image "$work/glyph-2.png" -format '%[pixel:p{0,0}]' info:)
judge_crispness glyph '#8a1414' '#e02c2c' "$button_face"

# The icon: each one handed over at scale 2 is a genuine render, the same one that scale 1
# hands over at that size, and the smallest sizes come at double size.
echo "icons at scale 1: $(cut -d' ' -f1 "$work/icons-1" | tr '\n' ' ')"
echo "icons at scale 2: $(cut -d' ' -f1 "$work/icons-2" | tr '\n' ' ')"
while read -r size sum; do
    grep -qx "$size $sum" "$work/icons-1" || fail_case "the ${size} icon at scale 2 is not the ${size} render"
done <"$work/icons-2"
smallest1=$(head -n 1 "$work/icons-1" | cut -d' ' -f1)
smallest2=$(head -n 1 "$work/icons-2" | cut -d' ' -f1)
[ "${smallest2%%x*}" -eq $((2 * ${smallest1%%x*})) ] ||
    fail_case "the smallest icon is $smallest1 at scale 1 but $smallest2 at scale 2"

[ "$failures" -eq 0 ]
