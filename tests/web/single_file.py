"""The page as one file, opened from the disk in a headless browser, copied alone into an empty
folder so that nothing beside it can stand in for what it must carry: its faces, glyphs, icon and
sounds inside it, nothing printed on the console (in Chromium, whose console its driver reads),
and a short game played as on the served page: a level chosen, a game started, presses on the
circle counted, Stop with its verdict and sound, then F5 and F9.

    single_file.py BROWSER PAGE_FOLDER SINGLE_FILE"""

import base64
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

from selenium.webdriver.common.keys import Keys  # noqa: E402
from firefox import Firefox  # noqa: E402
from web_page import (browser, colour, console_errors, element, key, open_boxes,  # noqa: E402
                      open_page, press, sounds_heard, text, wait_until)

BLUE, LIME, RED = (0, 0, 255), (0, 255, 0), (255, 0, 0)
INVITATION = "Clicca sul pulsante 'Inizia'"
COFFEE = "Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!"
BEEP = "sounds/bell.oga"  # the verdict of a game with few hits


def check_counters(driver, expected):
    """`expected`: each counter's text and colour, as (id, text, (r, g, b))."""
    for counter, number, rgb in expected:
        wait_until(lambda: text(driver, counter) == number,
                   f"{counter} to read {number}", explain=lambda: text(driver, counter))
        assert colour(driver, counter) == rgb, f"{counter} {number} in {colour(driver, counter)}"


def check_nothing_outside(driver):
    """Every address the page names is inside it, and everything it shows was read."""
    outside = driver.execute_script("""
        const named = [...document.querySelectorAll('[src], [href]')]
            .map((e) => e.getAttribute('src') ?? e.getAttribute('href'));
        const sheets = [...document.styleSheets].map((s) => s.href).filter((h) => h);
        return [...named, ...sheets].filter((address) => !address.startsWith('data:'));""")
    assert outside == [], f"the page names files outside itself: {outside}"
    faces = wait_until(lambda: driver.execute_script("""
        const faces = [...document.fonts]
            .filter((f) => f.family.replace(/"/g, '') === 'Guizzoli Sans');
        return faces.every((f) => f.status !== 'loading' && f.status !== 'unloaded')
            && faces.map((f) => f.weight + ' ' + f.status).sort();"""), "the page's faces read")
    assert faces == ["bold loaded", "normal loaded"], faces
    glyphs = driver.execute_script("""
        return [...document.querySelectorAll('img.glyph')]
            .map((img) => img.complete && img.naturalWidth > 0);""")
    assert glyphs == [True] * 4, f"glyphs drawn: {glyphs}"


def check_verdict_with_its_sound(driver, page_folder):
    """The verdict's box, and its sound: started before the box, the theme's own file, read."""
    boxes = wait_until(lambda: open_boxes(driver), "the verdict")
    assert [(b["title"], b["text"], b["buttons"], b["modal"]) for b in boxes] == [
        ("Guizzoli", COFFEE, ["OK"], True)], boxes
    assert [s["boxesOpen"] for s in driver.execute_script(
        "return window.soundsStarted.splice(0)")] == [0]
    heard = wait_until(
        lambda: all(s["read"] for s in sounds_heard(driver)) and sounds_heard(driver),
        "the verdict's sound read", explain=lambda: sounds_heard(driver))
    assert len(heard) == 1, f"sounds started: {[s['read'] for s in heard]}"
    sound = heard[0]
    assert sound["read"] == "read", f"the verdict's sound: {sound['read']}"
    media_type, _, data = sound["src"].partition(";base64,")
    assert media_type == "data:audio/ogg", f"the verdict's sound is read from {sound['src'][:80]}"
    assert base64.b64decode(data) == (page_folder / BEEP).read_bytes(), f"not {BEEP}"
    driver.execute_script("window.soundElements.length = 0")


def play_a_short_game(driver, page_folder):
    # Another level than the one selected at start, seen in the points of a hit.
    press(driver, element(driver, "Facile").find_element("xpath", ".."))
    wait_until(lambda: element(driver, "Facile").is_selected(), "Facile selected")
    press(driver, element(driver, "Inizia"))
    check_counters(driver, [("Tentativi", "1", BLUE), ("Tempo", "20", LIME), ("Centri", "0", RED),
                            ("Punteggio", "0", BLUE)])
    for hit, pointer in ((1, "mouse"), (2, "touch")):
        press(driver, element(driver, "Cerchio"), kind=pointer)
        check_counters(driver, [("Centri", str(hit), RED), ("Punteggio", str(hit * 10), BLUE)])
    check_counters(driver, [("Tempo", "19", LIME)])  # the ticks run

    press(driver, element(driver, "Stop"))
    check_verdict_with_its_sound(driver, page_folder)
    key(driver, Keys.ENTER)
    wait_until(lambda: not open_boxes(driver), "the verdict closed")
    check_counters(driver, [("Centri", "2", RED), ("Punteggio", "20", BLUE),
                            ("Tentativi", "1", BLUE)])
    assert colour(driver, "Tempo") == BLUE, colour(driver, "Tempo")  # stopped where it stood
    assert text(driver, "AreaGiocoCaption") == INVITATION

    # The menu's keys: F5 starts a game, F9 stops it, with its verdict.
    key(driver, Keys.F5)
    check_counters(driver, [("Tentativi", "2", BLUE), ("Tempo", "20", LIME), ("Centri", "0", RED)])
    key(driver, Keys.F9)
    check_verdict_with_its_sound(driver, page_folder)
    key(driver, Keys.ESCAPE)
    wait_until(lambda: not open_boxes(driver), "the verdict closed")
    assert text(driver, "AreaGiocoCaption") == INVITATION


def main():
    name, page_folder, single_file = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    with tempfile.TemporaryDirectory() as alone, browser(name) as driver:
        page = Path(alone) / single_file.name
        shutil.copyfile(single_file, page)
        open_page(driver, page.as_uri())
        assert driver.title == "Guizzoli", driver.title
        check_nothing_outside(driver)
        print("ok: nothing outside the file", flush=True)
        play_a_short_game(driver, page_folder)
        print("ok: a short game", flush=True)
        if not isinstance(driver, Firefox):
            errors = console_errors(driver)
            assert errors == [], f"printed on the console: {errors}"
            print("ok: nothing on the console")


if __name__ == "__main__":
    main()
