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
source "$here/../endtoend/x_session.sh"
source "$here/../sound/sound_server.sh"

cpack_config=$1
app_id=$2
package=guizzoli
timeout_seconds=60

workdir=$(mktemp -d)
# apt reads a local package as its unprivileged download user.
chmod 755 "$workdir"
installed_by_us=false
xvfb_pid=
game_pid=

cleanup() {
    local status=$?
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid"
        wait "$game_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    stop_sound_server
    if $installed_by_us; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$package" >/dev/null ||
            dpkg --purge "$package" || true
    fi
    rm -rf "$workdir"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# --- Build --------------------------------------------------------------------------------
cpack --config "$cpack_config" -B "$workdir" >"$workdir/cpack.log" 2>&1 ||
    { cat "$workdir/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$workdir"/*.deb)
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
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ { print $6 }' | sort >"$workdir/files.actual"
printf '%s\n' "${expected_files[@]}" | sort >"$workdir/files.expected"
diff -u "$workdir/files.expected" "$workdir/files.actual" ||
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
# The first three come from dpkg-shlibdeps reading the executable; the last two are loaded or
# read only at run time, so they must be declared by hand.
for needed in libqt6widgets6 libqt6gui6 libcanberra0 libqt6svg6 sound-theme-freedesktop; do
    [[ ", $depends," =~ [,\ ]$needed[\ ,:] ]] || fail "Depends lacks $needed"
done
# Without it libcanberra reaches no desktop sound server.
[[ ", $(field Recommends)," == *", libcanberra-pulse,"* ]] ||
    fail "Recommends lacks libcanberra-pulse: $(field Recommends)"

# --- The unpacked tree as a software centre reads it ----------------------------------------
root=$workdir/root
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
    DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >"$workdir/apt.log" 2>&1 ||
        { cat "$workdir/apt.log" >&2; fail "apt-get $* failed"; }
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

mkfifo "$workdir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" &
xvfb_pid=$!
read -r -t "$timeout_seconds" display_number <"$workdir/display" || fail "Xvfb did not start"
export DISPLAY=:$display_number

start_sound_server "$workdir" || fail "no sound server"

# A user's clean session: nothing from this build's environment, a home of its own, the sound
# server as a desktop's.
mkdir -m 700 "$workdir/home" "$workdir/runtime"
env -i PATH="$user_path" DISPLAY="$DISPLAY" HOME="$workdir/home" \
    XDG_RUNTIME_DIR="$workdir/runtime" PULSE_SERVER="$PULSE_SERVER" "$executable" &
game_pid=$!

window=$(timeout "$timeout_seconds" xdotool search --sync --name '^Guizzoli$' | head -n 1) ||
    fail "no window named Guizzoli appeared"
[ "$(xdotool getwindowpid "$window")" = "$game_pid" ] ||
    fail "the Guizzoli window belongs to another process"
echo "The installed game shows its window $window"

# F1 plays Tada ("complete") and shows the information box; the sound reaches the server first.
xdotool windowfocus --sync "$window" key F1
info_box() { xdotool search --onlyvisible --name '^Guizzoli$' | grep -vx "$window"; }
wait_for info_box || fail "F1 showed no information box"
streams_heard | grep -qx "complete $game_pid" ||
    fail "the sound server heard no 'complete' from the game: $(streams_heard | tr '\n' ' ')"
echo "The installed game's sound reached the sound server"
box=$(info_box)
xdotool windowfocus --sync "$box" key Return
box_closed() { ! info_box; }
wait_for box_closed || fail "the information box did not close"

xdotool windowfocus --sync "$window" key F12
timeout "$timeout_seconds" tail --pid="$game_pid" -f /dev/null || fail "F12 did not quit the game"
game_status=0
wait "$game_pid" || game_status=$?
game_pid=
[ "$game_status" -eq 0 ] || fail "the game exited with status $game_status"

apt_get purge "$package"
installed_by_us=false
for file in "${expected_files[@]}"; do
    [ ! -e "${file#.}" ] || fail "${file#.} is still there after removing $package"
done
echo "Installed, started, quit and removed cleanly"
