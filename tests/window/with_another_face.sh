#!/usr/bin/env bash
# The window on a desktop that lacks its designed face: a private fontconfig set-up offers only
# Open Sans, which is taller for its size than DejaVu Sans Condensed. The layout tests then have
# to find every font and place scaled by the window font's height over 13, and no text clipped.
# Usage: with_another_face.sh path/to/window_tests
set -euo pipefail
tests=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts"
for style in Regular Bold; do
    ln -s "/usr/share/fonts/truetype/open-sans/OpenSans-$style.ttf" "$work/fonts/"
done
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf

face=$(fc-match -f '%{family[0]}' 'DejaVu Sans Condensed')
[ "$face" = "Open Sans" ] || { echo "the set-up offers $face, not Open Sans" >&2; exit 1; }

QT_QPA_PLATFORM=offscreen "$tests" --gtest_filter='LayoutTest.*' \
    --gtest_output="xml:$work/layout.xml"

# The run proves something only if the window really took the other face, at another scale.
property() { grep -o "name=\"$1\" value=\"[^\"]*\"" "$work/layout.xml" | head -n 1 | cut -d'"' -f4; }
echo "window face: $(property windowFace), layout scale: $(property layoutScale)"
[ "$(property windowFace)" = "Open Sans" ] || { echo "the window did not use Open Sans" >&2; exit 1; }
awk -v scale="$(property layoutScale)" 'BEGIN { exit !(scale > 1.05) }' ||
    { echo "the layout scale is not above 1" >&2; exit 1; }
