"""Each level on the page, as the player meets it: which circles are in play and in what colours,
whether they jump by themselves every second tick, the tick's interval, and a press on a decoy.

    levels.py chromium|firefox PAGE_FOLDER"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

from web_page import (browser, element, open_boxes, open_page, press, served,  # noqa: E402
                      text, wait_until)

# Level, decoys in play, circles jumping by themselves, tick interval in ms.
LEVELS = [
    ("Facile", False, False, 1000),
    ("Medio", False, True, 1000),
    ("Difficile", True, True, 1000),
    ("Impossibile", True, True, 500),
]
BLUE, NAVY = "rgb(0, 0, 255)", "rgb(0, 0, 128)"
LIGHTER_CIRCLE = "Devi cliccare sul cerchio più chiaro !!!"


def places(driver):
    """Where each circle stands in the play area, in designed units, shown or hidden: hidden
    decoys jump too."""
    return driver.execute_script("""
        return ['Cerchio', 'Shape1', 'Shape2'].map((id) => {
            const style = document.getElementById(id).style;
            return [style.getPropertyValue('--l'), style.getPropertyValue('--t')]; });""")


def fill(driver, element_id):
    return driver.execute_script(
        "return getComputedStyle(document.getElementById(arguments[0])).backgroundColor",
        element_id)


def play_level(driver, level, decoys, jumping, interval):
    press(driver, element(driver, level).find_element("xpath", ".."))
    wait_until(lambda: element(driver, level).is_selected(), f"{level} selected")
    driver.execute_script("""
        window.tickObserver?.disconnect();
        window.ticksAt = [];
        window.tickObserver = new MutationObserver(() => window.ticksAt.push(performance.now()));
        window.tickObserver.observe(document.getElementById('Tempo'), {childList: true});""")
    press(driver, element(driver, "Inizia"))
    wait_until(lambda: text(driver, "Tempo") == "20", "a game started")
    at_start = places(driver)
    assert element(driver, "Cerchio").is_displayed() and fill(driver, "Cerchio") == BLUE
    for decoy in ("Shape1", "Shape2"):
        assert element(driver, decoy).is_displayed() == decoys, (level, decoy)
        assert fill(driver, decoy) == NAVY, (decoy, fill(driver, decoy))

    wait_until(lambda: text(driver, "Tempo") == "18", "two ticks")
    moved = [a != b for a, b in zip(at_start, places(driver))]
    assert moved == [jumping] * 3, (level, at_start, places(driver))
    ticks = driver.execute_script("return window.ticksAt")  # the start, then each tick
    mean = (ticks[2] - ticks[0]) / 2
    assert abs(mean - interval) <= interval * 0.15, f"{level}: ticks every {mean:.0f} ms"

    if decoys:
        driver.execute_script("window.soundsStarted.length = 0")
        press(driver, element(driver, "Shape1"))
        wait_until(lambda: open_boxes(driver), "the decoy's box")
        assert [b["text"] for b in open_boxes(driver)] == [LIGHTER_CIRCLE], open_boxes(driver)
        assert driver.execute_script("return window.soundsStarted") == [
            {"file": "bell.oga", "boxesOpen": 0}]
        assert text(driver, "Centri") == "0"
        press(driver, driver.execute_script("return document.querySelector('dialog[open] button')"))
        wait_until(lambda: not open_boxes(driver), "the decoy's box closed")
    press(driver, element(driver, "Stop"))
    wait_until(lambda: open_boxes(driver), "the verdict")
    press(driver, driver.execute_script("return document.querySelector('dialog[open] button')"))
    wait_until(lambda: not open_boxes(driver) and element(driver, "Inizia").is_enabled(),
               "the window idle again")


def main():
    with served(Path(sys.argv[2])) as address, browser(sys.argv[1]) as driver:
        open_page(driver, address)
        for row in LEVELS:
            play_level(driver, *row)
            print(f"ok: {row[0]}", flush=True)


if __name__ == "__main__":
    main()
