#!/usr/bin/env bash
# Builds and tests this tree on Debian 13, in a root of its own made with mmdebstrap from Debian's
# archive: the Release build as the test command makes it and every one of its tests, from the
# rules to GNOME's and Plasma's compositors, the accessibility bus and Orca, and the Debian
# package built, checked by lintian and hardening-check, installed with apt and run by its
# autopkgtest; then the WebAssembly build as the test command makes it, with Debian 13's
# emscripten, and its tests: the rules under Node.js and the page in the browsers. It needs root,
# and asks sudo for it otherwise.
#
#     scripts/test-on-debian-13.sh
#     scripts/test-on-debian-13.sh COMMAND [ARGUMENT...]
#
# Given a command, it builds the tree there as above and then runs that command in it instead of
# the tests, with the tree's docs/screenshots the one on this machine, so that what the command
# photographs outlives the run: for instance
#     scripts/test-on-debian-13.sh bash tests/desktops/play_on_wayland.sh kwin \
#         build/release/app/Guizzoli docs/screenshots/debian-13
#
# The root, with every package scripts/install-deps.sh installs, is kept under $cache between
# runs on this machine and made anew when that script changes. Each run writes into a layer of its
# own over it, thrown away at the end, so one run leaves nothing behind for the next but the
# compiler's cache.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || exec sudo "$0" "$@"
cd "$(dirname "$0")/.."

cache=/var/cache/guizzoli/debian-13
suite=trixie
# ccache, for the build of the tree, whose objects it keeps beside the root between runs.
extra_packages=ccache

scripts/install-deps.sh mmdebstrap

# Whatever mounted or left running in a root must go before the root does: a folder still
# bind-mounted from this machine, such as /dev, would be emptied with it.
mounts=()
mount_in() { # mount_in <target> <mount option...>
    mkdir -p "$1"
    mount "${@:2}" "$1"
    mounts+=("$1")
}
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}"
    done
    mounts=()
}
remove_root() { # remove_root <folder>: refused while anything is still mounted inside
    if findmnt -rn -o TARGET | awk -v d="$1" '$0 == d || index($0, d "/") == 1' | grep -q .; then
        echo "not removing $1: something is still mounted inside" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}
run=$(mktemp -d /var/tmp/guizzoli-debian-13.XXXXXX)
clean_up() {
    unmount_all
    remove_root "$run"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

# The devices, processes and system of this machine, seen from inside a root.
mount_system() { # mount_system <root>
    mount_in "$1/proc" -t proc proc
    mount_in "$1/sys" --bind /sys
    mount_in "$1/dev" --bind /dev
    mount_in "$1/dev/pts" --bind /dev/pts
    mount_in "$1/dev/shm" --bind /dev/shm
    cp /etc/resolv.conf "$1/etc/resolv.conf"
}
inside() { # inside <root> <command...>: a login's clean environment, as root
    chroot "$1" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "${@:2}"
}

# --- The root: from the cache, or made and installed anew ------------------------------------
key=$(cat scripts/install-deps.sh <(echo "$suite $extra_packages") | sha256sum | cut -c1-16)
root=$cache/roots/$key
if [ -d "$root" ]; then
    echo "Debian 13 root from $root"
else
    echo "Making a Debian 13 root in $root"
    started=$SECONDS
    fresh=$cache/new-root
    mkdir -p "$cache/roots"
    [ ! -e "$fresh" ] || remove_root "$fresh"
    mmdebstrap --variant=apt --include="$extra_packages" "$suite" "$fresh"
    mkdir "$fresh/guizzoli"
    cp scripts/install-deps.sh "$fresh/guizzoli/"
    mount_system "$fresh"
    inside "$fresh" bash /guizzoli/install-deps.sh
    unmount_all
    rm -rf "$fresh/guizzoli" "$fresh/etc/resolv.conf"
    # Roots made from another package list are of no more use.
    find "$cache/roots" -mindepth 1 -maxdepth 1 -print0 |
        while IFS= read -r -d '' old; do remove_root "$old"; done
    mv "$fresh" "$root"
    echo "=== Debian 13 root made in $((SECONDS - started)) s"
fi

# --- This run: a layer over the cached root, with the tree copied in ------------------------
mkdir -p "$run"/{changes,work} "$cache/ccache"
mount_in "$run/root" -t overlay overlay \
    -o "lowerdir=$root,upperdir=$run/changes,workdir=$run/work"
mount_system "$run/root"
mount_in "$run/root/var/cache/ccache" --bind "$cache/ccache"
scripts/copy-tree.sh "$run/root/guizzoli"
if [ $# -gt 0 ]; then
    mount_in "$run/root/guizzoli/docs/screenshots" --bind docs/screenshots
fi

failed=()
step() { # step <name> <shell commands, run in the tree inside the root>
    local started=$SECONDS
    echo "=== $1"
    if inside "$run/root" bash -euo pipefail -c "cd /guizzoli && $2"; then
        echo "=== $1: passed in $((SECONDS - started)) s"
    else
        echo "=== $1: FAILED after $((SECONDS - started)) s"
        failed+=("$1")
    fi
}
ctest="ctest --test-dir build/release --output-on-failure"
step "packages" "scripts/install-deps.sh"
step "build" "export CCACHE_DIR=/var/cache/ccache
    CMAKE_CXX_COMPILER_LAUNCHER=ccache cmake -S . -B build/release -G Ninja \\
        -DCMAKE_BUILD_TYPE=Release -DGUIZZOLI_WERROR=ON
    cmake --build build/release -j2"
if [ $# -gt 0 ]; then
    step "$*" "$(printf '%q ' "$@")"
    [ ${#failed[@]} -eq 0 ]
    exit
fi
step "every test" "$ctest -j2"
step "WebAssembly: the rules under Node.js, the page in the browsers" "export CCACHE_DIR=/var/cache/ccache
    CMAKE_CXX_COMPILER_LAUNCHER=ccache cmake -S . -B build/wasm -G Ninja \\
        -DCMAKE_BUILD_TYPE=Release -DGUIZZOLI_WERROR=ON \\
        -DCMAKE_TOOLCHAIN_FILE=\"\$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake\"
    cmake --build build/wasm -j2
    ctest --test-dir build/wasm --output-on-failure -j2"

if [ ${#failed[@]} -gt 0 ]; then
    printf 'FAILED on Debian 13: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "Passed on Debian 13 in $SECONDS s"
