#!/usr/bin/env bash
# Builds the Debian package with CPack and checks it as a user would meet it: its files and
# declared dependencies, lintian's opinion, then (as root only) installed with apt, started from
# the command its desktop entry names on a private X server, heard on a private sound server,
# quit with its F12 key, and removed again.
#
#     install_deb.sh <build>/CPackConfig.cmake <application id>
#
# Exits 77 (skipped) after the checks that need no root, when not running as root.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
source "$here/../sound/sound_server.sh"

cpack_config=$1
app_id=$2
package=guizzoli
timeout_seconds=60

prepare_x_test
# apt reads a local package as its unprivileged download user.
chmod 755 "$work"
installed_by_us=false

remove_our_install() {
    if $installed_by_us; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$package" >/dev/null ||
            dpkg --purge "$package" || true
    fi
}
trap 'end_x_test; remove_our_install' EXIT

# --- Build --------------------------------------------------------------------------------
cpack --config "$cpack_config" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "Built $(basename "$deb")"

# --- Contents: exactly the application's files, all under /usr ------------------------------
expected_files=(
    ./usr/games/Guizzoli
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/doc/$package/changelog.Debian.gz"
    "./usr/share/doc/$package/copyright"
    ./usr/share/man/man6/Guizzoli.6.gz
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    "./usr/share/metainfo/$app_id.metainfo.xml"
)
icon_sizes=(16 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    expected_files+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
# Regular files only: the sixth column of a long listing is the path.
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $6 }' | sort >"$work/files.actual"
printf '%s\n' "${expected_files[@]}" | sort >"$work/files.expected"
diff -u "$work/files.expected" "$work/files.actual" ||
    fail "the package's files differ from the expected ones (- expected, + packaged)"

# --- Control fields --------------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "package name is '$(field Package)'"
[[ "$(field Version)" == 1.4.0.0-* ]] || fail "version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ "$(field Maintainer)" = "Morvane <guizzoli@morvane.it>" ] ||
    fail "maintainer is '$(field Maintainer)'"
depends=$(field Depends)
echo "Depends: $depends"
# The first three come from dpkg-shlibdeps reading the executable; the others are loaded or read
# only at run time, so they must be declared by hand: the window's designed face among them.
for needed in libqt6widgets6 libqt6gui6 libcanberra0 libqt6svg6 sound-theme-freedesktop \
    fonts-dejavu-core fonts-dejavu-extra; do
    [[ ", $depends," =~ [,\ ]$needed[\ ,:] ]] || fail "Depends lacks $needed"
done
# Without it libcanberra reaches no desktop sound server.
[[ ", $(field Recommends)," == *", libcanberra-pulse,"* ]] ||
    fail "Recommends lacks libcanberra-pulse: $(field Recommends)"

# --- The unpacked tree as a software centre reads it ----------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
# Checks the metainfo against the desktop entry and icons it names, not each file alone.
appstreamcli validate-tree --no-net "$root" ||
    fail "appstreamcli finds the installed tree inconsistent"
png_size() {
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    od -An -tu4 --endian=big -j16 -N8 "$1" | awk '{ print $1 "x" $2 }'
}
for size in "${icon_sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ "$(png_size "$png")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon measures $(png_size "$png")"
done

# Lintian, with every tag it knows: an error or a warning fails.
lintian --tag-display-limit 0 --fail-on error,warning "$deb" ||
    fail "lintian reports errors or warnings"

# --- Installed, started from its launcher, quit, removed ------------------------------------
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package needs root; the package itself has been checked."
    exit 77
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
    fail "$package is already installed here; this test only removes an install it made itself"
fi

apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log" >&2; fail "apt-get $* failed"; }
}

# Marked first: a failure half-way through the install must still be undone.
installed_by_us=true
apt_get install --no-install-recommends "$deb"

desktop_file=/usr/share/applications/$app_id.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
exec_command=${exec_line%% *}
# The launcher looks the command up on a user's PATH, Debian's default, not on this test's.
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
executable=$(PATH=$user_path command -v "$exec_command") ||
    fail "the launcher's command '$exec_command' is not on the PATH"
owner=$(dpkg-query -S "$executable" 2>/dev/null | cut -d: -f1) || true
[ "$owner" = "$package" ] || fail "the launcher would start $executable, which $package does not own"

start_x_session "$work" 1280x1024x24
start_sound_server "$work" || fail "no sound server"

# A user's clean session: nothing from this build's environment, a home of its own, the sound
# server as a desktop's.
mkdir -m 700 "$work/home" "$work/runtime"
env -i PATH="$user_path" DISPLAY="$DISPLAY" HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" PULSE_SERVER="$PULSE_SERVER" "$executable" &
game_pid=$!

window=$(timeout "$timeout_seconds" xdotool search --sync --onlyvisible --name '^Guizzoli$' | head -n 1) ||
    fail "no window named Guizzoli appeared"
[ "$(xdotool getwindowpid "$window")" = "$game_pid" ] ||
    fail "the Guizzoli window belongs to another process"
echo "The installed game shows its window $window"

# F1 plays Tada ("complete") and shows the information box; the sound reaches the server first.
focus_window "$window"
xdotool key F1
info_box() { xdotool search --onlyvisible --name '^Guizzoli$' | grep -vx "$window"; }
wait_for info_box || fail "F1 showed no information box"
streams_heard | grep -qx "complete $game_pid" ||
    fail "the sound server heard no 'complete' from the game: $(streams_heard | tr '\n' ' ')"
echo "The installed game's sound reached the sound server"
focus_window "$(info_box)"
xdotool key Return
box_closed() { ! info_box; }
wait_for box_closed || fail "the information box did not close"

focus_window "$window"
quit_with_f12

apt_get purge "$package"
installed_by_us=false
for file in "${expected_files[@]}"; do
    [ ! -e "${file#.}" ] || fail "${file#.} is still there after removing $package"
done
echo "Installed, started, quit and removed cleanly"
