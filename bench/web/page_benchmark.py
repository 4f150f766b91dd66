"""How fast the web page answers a press and how soon it can be played, each beside a minimal
reference page (a square that moves and a label that counts) in the same run, in each browser of
BROWSERS. Prints, for each browser,
    web press to paint, BROWSER: game p50 X ms p95 Y ms, reference p50 X ms p95 Y ms, ratio R
with what the browser's Event Timing saw of the same presses, then
    web page: N KB gzip without sounds, M KB with, playable in X ms, reference Y ms
Not a test: nothing here passes or fails on a time. docs/performance.md explains the figures.

    page_benchmark.py PAGE_FOLDER REFERENCE_FOLDER [PRESSES] [RESULTS_FOLDER]

PRESSES timed on each page in each browser, 100 unless given; every press is kept in
RESULTS_FOLDER when given."""

import contextlib
import functools
import gzip
import math
import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "support"))

from selenium.webdriver.common.keys import Keys  # noqa: E402

from firefox import firefox  # noqa: E402
from web_page import chromium, element, key, press, served, wait_until  # noqa: E402

# Firefox rounds a page's clock to whole milliseconds, which would hide the gap between the pages:
# its full precision is asked for.
BROWSERS = [("Chromium", chromium),
            ("Firefox", functools.partial(
                firefox, preferences={"privacy.reduceTimerPrecision": False}))]

# Both pages at the viewport where the game is drawn at its designed size, one CSS pixel to the
# designed unit (500 × 350 under a menu bar of 19), as the desktop's window is: larger, it would
# paint more pixels than the reference for each press.
VIEWPORT = {"width": 500, "height": 369}
BLOCK = 10  # presses on one page before the other's turn, so that the load falls on both alike
COLD_LOADS = 7

# Installed in a page once it is loaded: every press on the page with its event's time, the end of
# the page's handling (this listener, on the window, runs after the target's own), and its paint:
# the first frame after the handler in which the page has changed, its animation callback, and
# the moment a task queued from that callback runs, after the frame has been painted. A page that
# put its change off to a later task is timed to the frame that shows it. Beside it, what the
# browser's Event Timing reports of the same presses: only those that took 16 ms or more, in
# steps of 8 ms.
_PRESS_TIMES = """
const aimed = arguments[0];
window.pressTimes = {presses: [], reported: []};
new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
        if (entry.name === 'pointerdown' && entry.target?.id === aimed) {
            pressTimes.reported.push({start: entry.startTime, duration: entry.duration});
        }
    }
}).observe({type: 'event', durationThreshold: 16, buffered: true});
// A change is what shows: an attribute written again with the value it had is none.
let changed = false;
new MutationObserver((records) => {
    changed ||= records.some((r) => r.type !== 'attributes'
                                    || r.oldValue !== r.target.getAttribute(r.attributeName));
}).observe(document.body, {subtree: true, childList: true, attributes: true,
                           attributeOldValue: true, characterData: true});
window.addEventListener('pointerdown', () => { changed = false; }, {capture: true});
window.addEventListener('pointerdown', (e) => {
    const press = {target: e.target.id, start: e.timeStamp, handled: performance.now()};
    pressTimes.presses.push(press);
    if (press.target !== aimed) {
        press.painted = null; // not timed: nothing to wait for
        return;
    }
    const paintOnceChanged = () => requestAnimationFrame(() => {
        if (!changed) {
            paintOnceChanged();
            return;
        }
        press.frame = performance.now();
        setTimeout(() => { press.painted = performance.now(); });
    });
    paintOnceChanged();
});
"""


class Page:
    """One of the two pages: its folder, the element pressed, and the mark its script sets once
    a press would be taken."""

    def __init__(self, name, folder, target, playable_mark):
        self.name, self.folder, self.target = name, folder, target
        self.playable_mark = playable_mark

    def prepare(self, driver):
        """Whatever the page needs before its target can be pressed."""

    def ready_for_press(self, driver):
        """Makes sure the next press can land on the target."""


class GamePage(Page):
    """The game at Facile, where only a hit moves the target; a game that has ended has its boxes
    closed, and Inizia starts the next."""

    def prepare(self, driver):
        press(driver, element(driver, "Facile").find_element("xpath", ".."))
        wait_until(lambda: element(driver, "Facile").is_selected(), "Facile selected")

    def ready_for_press(self, driver):
        while True:
            state = driver.execute_script("""
                const boxes = document.querySelectorAll('dialog[open]');
                window.newestBox = boxes[boxes.length - 1];
                return {box: Boolean(newestBox),
                        idle: !document.getElementById('Inizia').disabled};""")
            if state["box"]:
                key(driver, Keys.ENTER)  # the newest box closes; another may open in its place
                wait_until(lambda: driver.execute_script("return !newestBox.open"), "a box closed")
            elif state["idle"]:
                press(driver, element(driver, "Inizia"))
                wait_until(lambda: driver.execute_script(
                    "return document.getElementById('Inizia').disabled"
                    " || document.querySelector('dialog[open]') !== null"), "a game started")
            else:
                return


def nearest_rank(values, fraction):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


def percentiles(values):
    return f"p50 {statistics.median(values):.1f} ms p95 {nearest_rank(values, 0.95):.1f} ms"


def pointer(driver, actions):
    """The mouse's actions, in WebDriver's words, which either browser's driver performs."""
    driver.execute("actions", {"actions": [{"type": "pointer", "id": "mouse",
                                            "parameters": {"pointerType": "mouse"},
                                            "actions": actions}]})


def timed_press(driver, page):
    """One press on the page's target once the page has answered everything before it; the
    press as the page saw it, or None when the press did not land on the target."""
    while True:
        page.ready_for_press(driver)
        spot = driver.execute_script("""
            const place = document.getElementById(arguments[0]).getBoundingClientRect();
            return place.width && [Math.round(place.x + place.width / 2),
                                   Math.round(place.y + place.height / 2)];""", page.target)
        if spot:  # else the game ended meanwhile and hid its target
            break
    pointer(driver, [{"type": "pointerMove", "duration": 0, "origin": "viewport",
                      "x": spot[0], "y": spot[1]}])
    before = driver.execute_script("return pressTimes.presses.length")  # answered the move
    pointer(driver, [{"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}])
    wait_until(lambda: driver.execute_script("""
        const p = pressTimes.presses;
        return p.length > arguments[0] && 'painted' in p[p.length - 1];""", before),
        f"the {page.name}'s press painted", seconds=5)
    pressed = driver.execute_script("return pressTimes.presses[pressTimes.presses.length - 1]")
    return pressed if pressed["target"] == page.target else None


def event_timing(pressed, reported):
    """Each press's Event Timing duration, 0 for one the browser did not report (under 16 ms)."""
    durations = []
    for each in pressed:
        match = [r["duration"] for r in reported if abs(r["start"] - each["start"]) < 0.5]
        durations.append(match[0] if match else 0)
    return durations


def event_timing_figure(durations, fraction):
    value = nearest_rank(durations, fraction)
    return f"{value:.0f} ms" if value else "under 16 ms"


def measure_presses(browser, open_browser, pages, wanted, kept):
    with contextlib.ExitStack() as stack:
        drivers = {}
        for page in pages:
            address = stack.enter_context(served(page.folder))
            driver = stack.enter_context(open_browser(**VIEWPORT))
            driver.get(address)
            wait_until(lambda: driver.execute_script(
                "return performance.getEntriesByName(arguments[0]).length", page.playable_mark),
                f"the {page.name} playable")
            driver.execute_script(_PRESS_TIMES, page.target)
            page.prepare(driver)
            drivers[page.name] = driver
        timed = {page.name: [] for page in pages}
        missed = {page.name: 0 for page in pages}
        turn = 0
        while any(len(timed[page.name]) < wanted for page in pages):
            # The order changes from round to round.
            for page in pages if turn % 2 == 0 else reversed(pages):
                for _ in range(min(BLOCK, wanted - len(timed[page.name]))):
                    pressed = timed_press(drivers[page.name], page)
                    if pressed:
                        timed[page.name].append(pressed)
                    else:
                        missed[page.name] += 1
            turn += 1
        reported = {page.name: drivers[page.name].execute_script("return pressTimes.reported")
                    for page in pages}

    game, reference = ([p["painted"] - p["start"] for p in timed[page.name]] for page in pages)
    print(f"web press to paint, {browser}: game {percentiles(game)}, "
          f"reference {percentiles(reference)}, "
          f"ratio {statistics.median(game) / statistics.median(reference):.2f}")
    for page in pages:
        pressed = timed[page.name]
        durations = event_timing(pressed, reported[page.name])
        handled = [p["handled"] - p["start"] for p in pressed]
        frame = [p["painted"] - p["frame"] for p in pressed]
        print(f"  {page.name}: {len(pressed)} presses timed, "
              f"{missed[page.name]} missed the target; "
              f"p50 from the event to the handler's end {statistics.median(handled):.1f} ms, "
              f"the frame's work {statistics.median(frame):.1f} ms; Event Timing "
              f"p50 {event_timing_figure(durations, 0.5)}, "
              f"p95 {event_timing_figure(durations, 0.95)}, "
              f"{sum(1 for d in durations if d)} presses reported at 16 ms or more")
        if kept:
            with open(kept / f"web-presses.{browser}.{page.name}.txt", "w") as out:
                out.write("# from the event to the handler's end, to the frame's start, to the"
                          " paint; Event Timing (0: not reported); ms\n")
                for each, duration in zip(pressed, durations):
                    out.write(" ".join(f"{each[moment] - each['start']:.2f}"
                                       for moment in ("handled", "frame", "painted"))
                              + f" {duration:.0f}\n")


def playable_in(open_browser, page, address):
    """From the navigation's start to the later of the page's playable mark and its first
    contentful paint, on a fresh profile: nothing cached, no worker."""
    with open_browser(**VIEWPORT) as driver:
        driver.get(address)
        return wait_until(lambda: driver.execute_script("""
            const mark = performance.getEntriesByName(arguments[0])[0];
            const painted = performance.getEntriesByName('first-contentful-paint')[0];
            return mark && painted && Math.max(mark.startTime, painted.startTime);""",
            page.playable_mark), f"the {page.name} playable", seconds=30)


def measure_playable(open_browser, pages):
    """The median of cold loads of each page, taken in turn."""
    times = {page.name: [] for page in pages}
    with contextlib.ExitStack() as stack:
        addresses = {page.name: stack.enter_context(served(page.folder)) for page in pages}
        for _ in range(COLD_LOADS):
            for page in pages:
                times[page.name].append(playable_in(open_browser, page, addresses[page.name]))
    return [statistics.median(times[page.name]) for page in pages]


def gzip_kilobytes(files):
    """Each file compressed alone at gzip's level 9, in kilobytes of 1000 bytes."""
    return sum(len(gzip.compress(f.read_bytes(), compresslevel=9, mtime=0)) for f in files) / 1000


def main():
    page_folder, reference_folder = Path(sys.argv[1]), Path(sys.argv[2])
    wanted = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    kept = Path(sys.argv[4]) if len(sys.argv) > 4 else None
    pages = [GamePage("game", page_folder, "Cerchio", "guizzoli-playable"),
             Page("reference", reference_folder, "Square", "reference-playable")]

    playable = {}
    for browser, open_browser in BROWSERS:
        measure_presses(browser, open_browser, pages, wanted, kept)
        playable[browser] = measure_playable(open_browser, pages)

    files = [f for f in sorted(page_folder.rglob("*")) if f.is_file()]
    sounds = page_folder / "sounds"
    without_sounds = gzip_kilobytes([f for f in files if sounds not in f.parents])
    first, *others = playable
    game, reference = playable[first]
    print(f"web page: {without_sounds:.1f} KB gzip without sounds, {gzip_kilobytes(files):.1f} KB "
          f"with, playable in {game:.0f} ms, reference {reference:.0f} ms")
    for browser in others:
        game, reference = playable[browser]
        print(f"  playable in {browser}: {game:.0f} ms, reference {reference:.0f} ms")


if __name__ == "__main__":
    main()
