#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, only those missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6
    libcanberra-dev sound-theme-freedesktop libcanberra-pulse pulseaudio
    libgtest-dev libgmock-dev libbenchmark-dev valgrind librapidcheck-dev
    fonts-dejavu-core fonts-dejavu-extra fonts-open-sans
    libxcb1-dev
    xvfb xauth xdotool x11-utils openbox imagemagick
    wmctrl x11-xserver-utils strace dbus-daemon
    weston qt6-wayland
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca util-linux
    mutter kwin-wayland kwin-style-breeze xwayland
    desktop-file-utils appstream fontconfig
    build-essential dpkg-dev debhelper lintian devscripts blhc autopkgtest diffoscope-minimal
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
