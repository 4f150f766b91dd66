"""The page fitted to the viewport, from a phone held upright at pixel ratio 3 to a wide screen:
the designed window (500 × 350 under a 19-high menu bar) scaled whole to the viewport, centred,
and played there by touch and by pen.

    scaled.py chromium|firefox PAGE_FOLDER"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

from web_page import (browser, element, open_boxes, open_page, pointer_kinds,  # noqa: E402
                      pointers_seen, press, served, text, wait_until)

# Viewport width and height in CSS pixels, pixel ratio, and the pointer the game is played with.
VIEWPORTS = [
    (390, 844, 3, "touch"),
    (1280, 720, 1, "pen"),
    (1000, 369, 2, "mouse"),
]
DESIGN_WIDTH, DESIGN_HEIGHT = 500, 350 + 19


def rect(driver, element_id):
    return driver.execute_script(
        "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height]", element_id)


def check_scaled(driver, width, height):
    unit = min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT)
    left, top, shown_width, shown_height = rect(driver, "Form1")
    expected = [(width - DESIGN_WIDTH * unit) / 2, (height - DESIGN_HEIGHT * unit) / 2,
                DESIGN_WIDTH * unit, DESIGN_HEIGHT * unit]
    assert all(abs(a - b) <= 1 for a, b in zip([left, top, shown_width, shown_height], expected)), \
        (width, height, [left, top, shown_width, shown_height], expected)
    # Designed places in the window, scaled: the play area and a button.
    for element_id, designed in (("AreaGioco", (0, 19, 350, 350)),
                                 ("Inizia", (350 + 37, 19 + 10, 75, 25))):
        shown = rect(driver, element_id)
        place = [left + designed[0] * unit, top + designed[1] * unit,
                 designed[2] * unit, designed[3] * unit]
        assert all(abs(a - b) <= 1 for a, b in zip(shown, place)), (element_id, shown, place)
    return unit


def play(driver, unit, pointer):
    press(driver, element(driver, "Facile").find_element("xpath", ".."), kind=pointer)
    wait_until(lambda: element(driver, "Facile").is_selected(), "Facile selected")
    press(driver, element(driver, "Inizia"), kind=pointer)
    wait_until(lambda: text(driver, "Tentativi") == "1", "a game started")
    diameter = rect(driver, "Cerchio")[2]
    assert abs(diameter - 30 * unit) <= 1, (diameter, 30 * unit)
    for hit in range(1, 4):
        press(driver, element(driver, "Cerchio"), kind=pointer)
        wait_until(lambda: text(driver, "Centri") == str(hit), f"hit {hit} by {pointer}")
    assert text(driver, "Punteggio") == "30"
    press(driver, element(driver, "Stop"), kind=pointer)
    wait_until(lambda: open_boxes(driver), "the verdict")
    ok = driver.execute_script("return document.querySelector('dialog[open] button')")
    press(driver, ok, kind=pointer)
    wait_until(lambda: not open_boxes(driver), f"the box closed by {pointer}")
    # Every press reached the page as the kind of pointer that made it.
    seen = set(pointers_seen(driver))
    assert seen == {pointer}, f"pressed by {pointer}, seen as {seen}"


def main():
    name, folder = sys.argv[1], Path(sys.argv[2])
    with served(folder) as address:
        for width, height, ratio, pointer in VIEWPORTS:
            with browser(name, width, height, ratio) as driver:
                # A browser without a pen plays that viewport by mouse.
                kind = pointer if pointer in pointer_kinds(driver) else "mouse"
                open_page(driver, address)
                assert driver.execute_script("return devicePixelRatio") == ratio
                unit = check_scaled(driver, width, height)
                play(driver, unit, kind)
                print(f"ok: {width} × {height} at {ratio}, by {kind}", flush=True)


if __name__ == "__main__":
    main()
