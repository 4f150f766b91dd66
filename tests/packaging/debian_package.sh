#!/usr/bin/env bash
# The Debian package, built from the source package the way Debian builds it and checked as
# Debian's tools and a user would meet it: its files and declared dependencies, its hardening
# (hardening-check on the executable, blhc on the build log), lintian's opinion of the source and
# binary packages, then its autopkgtest run on this machine, which installs it with apt, starts it
# from its desktop entry, hears it and quits it, and finally removed again. A user who is not root
# installs and removes with sudo, as scripts/install-deps.sh does.
#
#     debian_package.sh <source tree> [folder to keep the built packages in]
#
# The packages kept are what scripts/reproducible.sh builds again and compares with.
set -euo pipefail
source_dir=$1
keep=${2:-}
source "$source_dir/tests/support/x_session.sh" # for fail
package=guizzoli
app_id=it.morvane.Guizzoli

work=$(mktemp -d)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
# Another program may hold dpkg's lock (an upgrade, another install): every install and removal
# here waits for it, apt by this setting, autopkgtest's own calls of dpkg through a waiting dpkg.
lock_timeout=120
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o "DPkg::Lock::Timeout=$lock_timeout")

# A run that installed the package writes down, before the install, where its autopkgtest keeps
# its log, and deletes the note once it has removed what it installed. A note found at the start
# is therefore an earlier run stopped half-way (killed, or the machine switched off), and what it
# installed is removed before anything else. The note lives in /var/lib, beside dpkg's own
# records, because what it speaks of belongs to the machine: a new clone or another build folder
# meets the same installed package. A guizzoli installed with no note was installed by someone
# for their own reasons: the test runs over it and leaves it installed, from the package it built.
note_dir=/var/lib/guizzoli-package-test
note=$note_dir/installing
ours_by_name=("$package" "$package-dbgsym" autopkgtest-satdep)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }
# Installed, or left half-way by an install that was stopped: either way something to remove.
present() {
    local status
    status=$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) || return 1
    [ -n "$status" ] && [ "$status" != not-installed ]
}

# What an autopkgtest run installed: dpkg names each package it had not had before when it
# unpacks it, and the log keeps what apt printed under autopkgtest.
installed_by_autopkgtest() {
    local log=$1/log package
    {
        printf '%s\n' "${ours_by_name[@]}"
        [ ! -f "$log" ] || sed -n 's/.*Selecting previously unselected package \([^ ]*\)\.$/\1/p' "$log"
    } | sort -u | while read -r package; do
        ! present "$package" || echo "$package"
    done
}

remove_what_autopkgtest_installed() {
    local packages
    mapfile -t packages < <(installed_by_autopkgtest "$1")
    if [ ${#packages[@]} -gt 0 ]; then
        echo "Removing what autopkgtest installed: ${packages[*]}"
        "${sudo[@]}" "${apt_get[@]}" purge -y "${packages[@]}" >"$work/purge.log" 2>&1 ||
            { cat "$work/purge.log" >&2; return 1; }
    fi
    # autopkgtest points apt at a folder of its own while it runs and takes it back at its end;
    # a run stopped before that leaves apt a source that no longer exists, on which every later
    # apt-get update fails.
    local source=/etc/apt/sources.list.d/autopkgtest.list folder
    if [ -f "$source" ]; then
        folder=$(sed -n 's|^deb .*file://\([^ ]*\) .*|\1|p' "$source")
        [ -d "$folder" ] || "${sudo[@]}" rm -f "$source" /etc/apt/preferences.d/90autopkgtest
    fi
    "${sudo[@]}" rm -f "$note"
    "${sudo[@]}" rmdir --ignore-fail-on-non-empty "$note_dir"
}

kept_install=
clean_up() {
    local status=$?
    if [ -f "$note" ]; then
        remove_what_autopkgtest_installed "$work/autopkgtest" || status=1
    fi
    if [ -n "$kept_install" ] && ! installed "$package"; then
        "${sudo[@]}" "${apt_get[@]}" install -y "$deb" >/dev/null || status=1
        [ "$kept_install" = manual ] || "${sudo[@]}" apt-mark auto "$package" >/dev/null
    fi
    # autopkgtest, run as root, leaves files of root's.
    "${sudo[@]}" rm -rf "$work"
    exit "$status"
}
trap clean_up EXIT

if [ -f "$note" ]; then
    stale=$(cat "$note")
    echo "An earlier run of this test was stopped before removing what it installed: removing it"
    # dpkg stopped in the middle of an install refuses every other until it has finished it.
    "${sudo[@]}" "$source_dir/tests/packaging/dpkg_waiting_for_its_lock.sh" --configure -a ||
        fail "dpkg cannot finish the install an earlier run left half-way"
    remove_what_autopkgtest_installed "$stale" || fail "what an earlier run installed could not be removed"
    # Its scratch folder too, if the note names one as this test makes them.
    if [[ "$stale" == /*/autopkgtest && -d "$stale" ]]; then
        "${sudo[@]}" rm -rf "${stale%/autopkgtest}"
    fi
elif installed "$package"; then
    kept_install=auto
    apt-mark showmanual "$package" | grep -qx "$package" && kept_install=manual
    echo "$package $(dpkg-query -W -f='${Version}' "$package") is installed, not by this test:" \
        "tested over, and installed again at the end"
fi

# --- Build ----------------------------------------------------------------------------------
changes=$("$source_dir/scripts/package.sh" "$work") || fail "the package did not build"
if [ -n "$keep" ]; then
    rm -rf "$keep"
    mkdir -p "$keep"
    cp "$work"/*.deb "$keep"/
fi
log=$work/build.log
# blhc and the warning search below read it: an empty log would pass both.
[ -s "$log" ] || fail "the package build left no log at $log"
debs=("$work/${package}_"*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single $package .deb: ${debs[*]}"
deb=${debs[0]}
echo "Built $(cd "$work" && ls ./*.deb ./*.dsc ./*.changes | tr '\n' ' ')"

# --- Contents: exactly the application's files, all under /usr ------------------------------
expected_files=(
    ./usr/games/Guizzoli
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/doc/$package/changelog.gz"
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
# The program's own version, or a later package of it: 1.4.0.0-2, made before the source
# package, must upgrade to it.
version=$(field Version)
[[ "$version" =~ ^1\.4\.0\.0(\+[0-9]+)?$ ]] || fail "version is '$version'"
dpkg --compare-versions "$version" gt 1.4.0.0-2 || fail "version $version does not upgrade 1.4.0.0-2"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ "$(field Maintainer)" = "Morvane <guizzoli@morvane.it>" ] ||
    fail "maintainer is '$(field Maintainer)'"
depends=$(field Depends)
echo "Depends: $depends"
# The first two come from dpkg-shlibdeps reading the executable; the others are loaded or read
# only at run time, so they must be declared by hand: the window's designed face among them.
for needed in libqt6widgets6 libqt6gui6 libcanberra0 sound-theme-freedesktop \
    fonts-dejavu-core fonts-dejavu-extra; do
    [[ ", $depends," =~ [,\ ]$needed[\ ,:] ]] || fail "Depends lacks $needed"
done
# Qt's SVG icon engine draws the glyphs; which package carries it depends on the Qt release (the
# SVG library until 6.7, a package of its own since), so ask this machine's.
svg_icon_engine=$(dpkg-query -S '*/qt6/plugins/iconengines/libqsvgicon.so' | cut -d: -f1 |
    sort -u) || fail "no installed package carries Qt's SVG icon engine"
[[ ", $depends," =~ [,|\ ]${svg_icon_engine}[\ ,] ]] ||
    fail "Depends lacks $svg_icon_engine, which carries Qt's SVG icon engine here"
# Built on Qt's public API alone, the package works with any Qt build of the release: it binds
# no ABI (qt6-base-abi, qt6-base-private-abi), which would pin it to one.
abi=$(grep -o '[a-z0-9.+-]*-abi\b[^,]*' <<<"$depends" || true)
[ -z "$abi" ] || fail "Depends binds the package to one build: $abi"
recommends=$(field Recommends)
# Without them the game's sounds reach no desktop sound server, and Wayland sees it through X.
for wanted in libcanberra-pulse qt6-wayland; do
    [[ ", $recommends," == *", $wanted,"* ]] || fail "Recommends lacks $wanted: $recommends"
done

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

# What would bind it to one Qt build: a symbol of Qt's private API.
dynamic_symbols=$(objdump -T "$root/usr/games/Guizzoli") ||
    fail "objdump cannot read the executable's dynamic symbols"
private_symbols=$(grep -c 'Qt_6_PRIVATE_API' <<<"$dynamic_symbols" || true)
[ "$private_symbols" -eq 0 ] ||
    fail "the executable imports $private_symbols symbols of Qt's private API"

# --- Debug symbols: the executable's, under its build id -------------------------------------
build_id=$(readelf -n "$root/usr/games/Guizzoli" | awk '/Build ID:/ { print $3 }')
[ -n "$build_id" ] || fail "the executable has no build id"
dbgsym=("$work/$package-dbgsym_"*.deb)
[ -f "${dbgsym[0]}" ] || fail "no $package-dbgsym package was built"
dpkg-deb -x "${dbgsym[0]}" "$work/dbgsym"
[ -f "$work/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ] ||
    fail "$package-dbgsym lacks the symbols of build id $build_id"

# --- Hardening: the executable as shipped, every compiler and linker call, every source file --
# The linker marks an executable as protected for control flow only when every file it links
# carries the mark, and the C library's start files on Debian 12 and 13 do not: no program there
# earns it. Stack clash protection shows only in functions with a frame larger than a page, which
# this program may not have. Both are proven instead by the compiler's record of every source
# file. Branch protection, which hardening-check checks from Debian 13 on, is AArch64's alone.
checks=()
start_file_notes=$(readelf -n "$(c++ -print-file-name=Scrt1.o)")
[[ "$start_file_notes" == *"x86 feature: IBT, SHSTK"* ]] || checks+=(--nocfprotection)
if [[ "$(hardening-check --help)" == *--nobranchprotection* ]] &&
    [ "$(dpkg --print-architecture)" != arm64 ]; then
    checks+=(--nobranchprotection)
fi
hardening-check "${checks[@]}" "$root/usr/games/Guizzoli" ||
    fail "hardening-check ${checks[*]} finds a protection missing"
# Debian's compiler makes position-independent code unasked: --debian does not require -fPIE.
[ -z "$(blhc --debian --all "$log")" ] || fail "blhc finds hardening flags missing in the build log"
# Debian builds at -O2, which no other build of the test command compiles: what the compiler
# says there is as much the program's to answer for as in the builds that make warnings errors.
warnings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: warning:' "$log" || true)
[ -z "$warnings" ] || { echo "$warnings" >&2; fail "the compiler warned while building the package"; }
producers=$(find "$work/dbgsym" -name '*.debug' -exec readelf --debug-dump=info {} + 2>/dev/null |
    sed -n 's/.*DW_AT_producer.*: \(GNU .*\)/\1/p')
[ -n "$producers" ] || fail "the debug symbols name no compiler"
for flag in -O2 -fstack-protector-strong -fstack-clash-protection -fcf-protection=full; do
    lacking=$(grep -cv -- " $flag\( \|$\)" <<<"$producers" || true)
    [ "$lacking" -eq 0 ] || fail "$lacking source files of the executable were compiled without $flag"
done
echo "Every source file of the executable: -O2 -fstack-protector-strong -fstack-clash-protection -fcf-protection=full"

# --- Lintian, with every tag it knows, on the source and binary packages ---------------------
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning "$changes" ||
    fail "lintian reports errors or warnings"

# --- autopkgtest on this machine: installs the package and runs debian/tests ------------------
# Noted first: a run stopped half-way through the install must still be undone, by the next run
# if not by this one.
"${sudo[@]}" mkdir -p "$note_dir"
echo "$work/autopkgtest" | "${sudo[@]}" tee "$note" >/dev/null
mkdir "$work/bin"
ln -s "$source_dir/tests/packaging/dpkg_waiting_for_its_lock.sh" "$work/bin/dpkg"
# APT_CONFIG stands in for /etc/apt/apt.conf, which is read from it where the machine has one.
{
    [ ! -f /etc/apt/apt.conf ] || echo '#include "/etc/apt/apt.conf";'
    echo "DPkg::Lock::Timeout \"$lock_timeout\";"
} >"$work/apt.conf"
# In the C locale, so that its log names what dpkg unpacked anew in the words read above.
"${sudo[@]}" env PATH="$work/bin:$PATH" APT_CONFIG="$work/apt.conf" DPKG_LOCK_TIMEOUT="$lock_timeout" \
    LC_ALL=C.UTF-8 autopkgtest --output-dir "$work/autopkgtest" "$changes" -- null ||
    fail "the package's autopkgtest failed (status $?)"
installed "$package" || fail "autopkgtest left $package not installed"

# A player who installed the package and then builds the game from its source: the package's
# dependencies must not lead the install script astray.
bash "$source_dir/scripts/install-deps.sh" --play ||
    fail "scripts/install-deps.sh --play fails while $package is installed"

remove_what_autopkgtest_installed "$work/autopkgtest" ||
    fail "removing what autopkgtest installed failed"
for file in "${expected_files[@]}"; do
    [ ! -e "${file#.}" ] || fail "${file#.} is still there after removing $package"
done
echo "Built, checked, installed, started, quit and removed cleanly"
