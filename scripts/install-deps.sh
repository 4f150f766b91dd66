#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing, on Debian 12 and on
# Debian 13: with --play what building and playing the game need, with --web what building the
# web page needs, with no argument all that and everything the tests and the package build need
# besides. Given package names, it installs those instead, the same way.
#
#     scripts/install-deps.sh [--play | --web | package...]
set -euo pipefail

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
updated=false
update_package_lists() {
    $updated || "${sudo[@]}" apt-get update -q
    updated=true
}
# Offered means this release has a version to install, not only that apt knows the name: an
# installed package's dependencies make names known that the release may not carry.
offered() {
    local policy
    policy=$(LC_ALL=C apt-cache policy "$1" 2>/dev/null)
    [[ $policy =~ Candidate:\ [^\(] ]]
}

play_packages() {
    # Qt's SVG icon engine draws the buttons' glyphs. From Qt 6.7 on it has a package of its own,
    # which only a recommendation of Qt's GUI library brings; before, the SVG library carried it.
    # A new root's apt knows no package at all until its lists are fetched.
    offered libqt6svg6 || update_package_lists
    local svg_icon_engine=libqt6svg6
    if offered qt6-svg-plugins; then
        svg_icon_engine=qt6-svg-plugins
    fi
    packages+=(
        g++ cmake ninja-build pkg-config
        qt6-base-dev qt6-svg-dev "$svg_icon_engine" qt6-wayland
        libcanberra-dev sound-theme-freedesktop libcanberra-pulse
        fonts-dejavu-core fonts-dejavu-extra
        libxcb1-dev
    )
}
web_packages() {
    # The core compiled to WebAssembly; the page plays the desktop's own theme sounds and
    # shows its face, cut by fontTools; the server that play-web.sh starts is Python's.
    packages+=(emscripten cmake ninja-build sound-theme-freedesktop fonts-dejavu-extra
        python3 python3-fonttools)
}
test_packages() {
    packages+=(
        pulseaudio
        libgtest-dev libgmock-dev libbenchmark-dev valgrind librapidcheck-dev
        qt6-base-private-dev # the offscreen accessibility test turns Qt's accessibility on
        fonts-open-sans
        xvfb xauth xdotool x11-utils openbox imagemagick
        wmctrl x11-xserver-utils strace dbus-daemon
        weston
        at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca util-linux
        mutter kwin-wayland kwin-style-breeze xwayland
        desktop-file-utils appstream fontconfig
        build-essential dpkg-dev debhelper lintian devscripts blhc autopkgtest diffoscope-minimal
        chromium chromium-driver python3-selenium firefox-esr # the page played in browsers
    )
}

packages=()
case "${1-}" in
--play) play_packages ;;
--web) web_packages ;;
'') play_packages && web_packages && test_packages ;;
*) packages=("$@") ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
update_package_lists
# Another program may be installing: wait for it, a while.
"${sudo[@]}" apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=120 "${missing[@]}"
