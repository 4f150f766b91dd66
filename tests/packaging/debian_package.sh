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
installed_by_us=false

clean_up() {
    if $installed_by_us; then
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -q "$package" >/dev/null ||
            "${sudo[@]}" dpkg --purge "$package" || true
    fi
    # autopkgtest, run as root, leaves files of root's.
    "${sudo[@]}" rm -rf "$work"
}
trap clean_up EXIT

if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
    fail "$package is already installed here; this test only removes an install it made itself"
fi

# --- Build ----------------------------------------------------------------------------------
changes=$("$source_dir/scripts/package.sh" "$work") || fail "the package did not build"
if [ -n "$keep" ]; then
    rm -rf "$keep"
    mkdir -p "$keep"
    cp "$work"/*.deb "$keep"/
fi
log=$work/build.log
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
private_symbols=$(objdump -T "$root/usr/games/Guizzoli" | grep -c 'Qt_6_PRIVATE_API' || true)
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
# Marked first: a failure half-way through the install must still be undone.
installed_by_us=true
"${sudo[@]}" autopkgtest --output-dir "$work/autopkgtest" "$changes" -- null ||
    fail "the package's autopkgtest failed (status $?)"

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -q "$package" >"$work/purge.log" 2>&1 ||
    { cat "$work/purge.log" >&2; fail "apt-get purge $package failed"; }
installed_by_us=false
for file in "${expected_files[@]}"; do
    [ ! -e "${file#.}" ] || fail "${file#.} is still there after removing $package"
done
echo "Built, checked, installed, started, quit and removed cleanly"
