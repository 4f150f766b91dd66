#!/usr/bin/env bash
# Builds a release build in build/bench and runs every benchmark, each figure beside its
# reference, under an X server of its own. Not a test: nothing here passes or fails on a time.
# The results are printed and kept in build/bench/results/ (docs/performance.md explains them).
# With --web-only only the web page's section runs, with no X server, its results kept in
# build/bench/results-web/.
#
#     scripts/bench.sh [--web-only]
set -euo pipefail
cd "$(dirname "$0")/.."

web_only=false
case "${1-}" in
--web-only) web_only=true ;;
'') ;;
*)
    echo "usage: $0 [--web-only]" >&2
    exit 2
    ;;
esac

section() {
    printf '\n== %s\n' "$1"
}

machine_section() {
    section "Machine"
    echo "processors: $(nproc); $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')"
    echo "Qt: $(pkg-config --modversion Qt6Core)"
    echo "load at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
}

# The page built as scripts/play-web.sh --build-only builds it, into build/web, and measured
# beside the reference page in headless browsers; the build's own output is kept apart.
web_page_section() {
    section "7. The web page (bench/web/page_benchmark.py build/web bench/web/reference 100)"
    if ! bash scripts/play-web.sh --build-only >"$results/web-build.txt" 2>&1; then
        echo "web page: not measured, the page did not build ($results/web-build.txt)"
        return
    fi
    /usr/bin/python3 bench/web/page_benchmark.py build/web bench/web/reference 100 "$results" ||
        echo "web page: not measured, the benchmark failed"
}

scripts/install-deps.sh
if $web_only; then
    results=build/bench/results-web
    rm -rf "$results"
    mkdir -p "$results"
    {
        machine_section
        web_page_section
        section "Load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
    } 2>&1 | tee "$results/summary.txt"
    exit
fi
# Only the press-to-screen benchmark presses through XTEST, so only this script installs it.
scripts/install-deps.sh libxcb-xtest0-dev

build=build/bench
results=$build/results
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DGUIZZOLI_BENCHMARKS=ON
cmake --build "$build" -j "$(nproc)"
rm -rf "$results"
mkdir -p "$results"
game=$build/app/Guizzoli
reference=$build/bench/reference_window
tools=$build/bench

# A bare X server, without a window manager, which would take its own time at every start-up.
source tests/support/x_session.sh
prepare_x_test
start_x_server "$work" 1280x1024x24
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

{
    machine_section

    section "1. Countdown fidelity (countdown_fidelity 3)"
    "$tools/countdown_fidelity" 3

    section "2. Start-up to the window's map and 3. peak memory (startup_race 25)"
    "$tools/startup_race" 25 "Guizzoli=$game" "reference=$reference"

    section "2. Start-up instructions under callgrind (show_and_close valgrind --tool=callgrind)"
    declare -A instructions
    for program in "$game" "$reference"; do
        name=$(basename "$program")
        "$tools/show_and_close" valgrind --tool=callgrind \
            --callgrind-out-file="$results/callgrind.$name.%p" "$program" 2>/dev/null
        # A fork inherits the counts so far, so the program's own profile has the largest total.
        profile=$(grep -H '^totals:' "$results"/callgrind."$name".* | sort -t' ' -k2 -n | tail -1)
        instructions[$name]=${profile##* }
        printf '%-18s %12d instructions  (%s)\n' "$name" "${instructions[$name]}" \
            "${profile%%:*}"
        callgrind_annotate --inclusive=yes "${profile%%:*}" >"$results/callgrind.$name.txt" \
            2>/dev/null
    done
    awk -v game="${instructions[Guizzoli]}" -v reference="${instructions[reference_window]}" \
        'BEGIN { printf "ratio              %12.3f\n", game / reference }'

    section "4. Idle cost (idle_cost 10)"
    "$tools/idle_cost" 10 "$game" "$reference"

    section "5. Reaction: the rules alone (hit_logic_benchmark)"
    "$tools/hit_logic_benchmark" | grep -E '^(Benchmark|.*_median)'

    section "5. Reaction: press to repaint on the window offscreen (press_to_repaint_benchmark)"
    "$tools/press_to_repaint_benchmark" | grep -E '^(Benchmark|.*_median)'

    section "6. Press to screen on each desktop (bench/screen/press_to_screen.sh DESKTOP ... 120)"
    # Each desktop on X servers of its own, the game and the reference pressed in turn; a
    # compositor's frames spread the times widely, so the medians need more than the 50 presses
    # that would do without one.
    for desktop in openbox mutter-x11 mutter-xwayland kwin-xwayland; do
        bash bench/screen/press_to_screen.sh "$desktop" "$game" "$reference" \
            "$tools/press_to_screen" 120 "$results/press-to-screen.$desktop.txt" ||
            echo "press to screen, $desktop: not measured, the benchmark failed"
    done

    web_page_section

    section "Load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
} 2>&1 | tee "$results/summary.txt"
