"""A game played on the page in a headless browser, as a player plays it: pointer presses on the
circle at Facile, the game's keys, and what the player reads checked on the page itself: the
texts, the counters and their colours, the ticks, the boxes and their sounds, the records.

    play.py chromium|firefox PAGE_FOLDER"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

from selenium.webdriver.common.keys import Keys  # noqa: E402
from web_page import (browser, colour, element, key, open_boxes, open_page,  # noqa: E402
                      pointer_kinds, pointers_seen, press, served, text, wait_until)

BLUE, NAVY, LIME, YELLOW, RED = (0, 0, 255), (0, 0, 128), (0, 255, 0), (255, 255, 0), (255, 0, 0)

# What the window shows before any game: each element with its text, as the player reads it.
IDLE_TEXTS = [
    ("File1", "File"), ("N", "?"),
    ("Inizia", "Inizia"), ("Stop", "Stop"),
    ("lbTempo", "Tempo:"), ("lbCentri", "Centri:"), ("lbPunteggio", "Punteggio:"),
    ("LbTentativi", "Tentativi:"), ("lbDifficoltaCaption", "Difficoltà:"),
    ("AreaGiocoCaption", "Clicca sul pulsante 'Inizia'"),
    ("Tempo", "0"), ("Centri", "0"), ("Punteggio", "0"), ("Tentativi", "0"),
]
# Each control's caption and its underlined access letter.
ACCESS_KEYS = [
    ("Inizia", "Inizia", "I"), ("Stop", "Stop", "S"),
    ("Facile", "Facile", "a"), ("Medio", "Medio", "M"),
    ("Difficile", "Difficile", "D"), ("Impossibile", "Impossibile", "p"),
    ("File1", "File", "F"), ("N", "?", "?"),
]
# Each menu with its items: caption, underlined letter, shortcut.
MENUS = {
    "File1": [("Inizia", "I", "F5"), ("Stop", "S", "F9"), ("Esci", "E", "F12")],
    "N": [("Informazioni", "n", "F1")],
}
TEMPO_BANDS = [(14, 20, LIME), (7, 13, YELLOW), (0, 6, RED)]
CENTRI_BANDS = [(21, 10**9, LIME), (20, 20, YELLOW), (0, 19, RED)]
LEFT_BUTTON = "Devi cliccare con il tasto sinistro del mouse !!!"
BRAVO = "Bravo !!!"
HITS_RECORD = "Hai realizzato il nuovo record di centri: 21 centri"
SCORE_RECORD = "Hai realizzato il nuovo punteggio: 210 punti"
COFFEE = "Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!"
INFORMATION = "Guizzoli \nby Morvane\nVersione 1.3.1.0 del 09/03/2001"
TADA, BEEP = "complete.oga", "bell.oga"
TICK_MS = 1000  # Facile's tick


def band_colour(bands, value):
    return next(colour for lowest, highest, colour in bands if lowest <= value <= highest)


def check_counters(driver, expected):
    """`expected`: each counter's text and colour, as (id, text, (r, g, b))."""
    for counter, number, rgb in expected:
        wait_until(lambda: text(driver, counter) == number,
                   f"{counter} to read {number} (it reads {text(driver, counter)})")
        assert colour(driver, counter) == rgb, f"{counter} {number} in {colour(driver, counter)}"


def window_state(driver):
    """What the player sees, for a failure's message."""
    return driver.execute_script("""
        const shown = (id) => document.getElementById(id).textContent;
        return {boxes: [...document.querySelectorAll('dialog[open] p')].map((p) => p.textContent),
                Tempo: shown('Tempo'), Centri: shown('Centri'), Tentativi: shown('Tentativi'),
                Stop: !document.getElementById('Stop').disabled,
                focus: document.activeElement.id || document.activeElement.tagName,
                keys: window.keysSeen};""")


def sounds_started(driver):
    return driver.execute_script("return window.soundsStarted.splice(0)")


def check_idle_window(driver):
    assert driver.title == "Guizzoli", driver.title
    # The desktop's face, shipped with the page, in its two weights.
    faces = wait_until(lambda: driver.execute_script("""
        const faces = [...document.fonts].filter((f) => f.family.replace(/"/g, '') === 'Guizzoli Sans');
        return faces.every((f) => f.status === 'loaded')
            && faces.map((f) => f.weight + ' ' + f.status).sort();"""), "the page's faces")
    assert faces == ["bold loaded", "normal loaded"], faces
    for element_id, expected in IDLE_TEXTS:
        assert text(driver, element_id) == expected, (element_id, text(driver, element_id))
    for counter in ("Tempo", "Centri", "Punteggio", "Tentativi"):
        assert colour(driver, counter) == BLUE, (counter, colour(driver, counter))
    for control, caption, letter in ACCESS_KEYS:
        shown = driver.execute_script("""
            const control = document.getElementById(arguments[0]);
            const holder = control.matches('input') ? control.parentElement : control;
            return [holder.textContent, holder.querySelector('u').textContent];""", control)
        assert shown == [caption, letter], (control, shown)
    assert element(driver, "Medio").is_selected()
    assert element(driver, "Inizia").is_enabled() and not element(driver, "Stop").is_enabled()
    for menu, items in MENUS.items():
        press(driver, element(driver, menu))
        rows = wait_until(lambda: [row.text.split("\n") for row in element(
            driver, menu + "Items").find_elements("css selector", "button") if row.is_displayed()],
            f"the menu {menu} open")
        letters = driver.execute_script(
            "return [...document.querySelectorAll('#' + arguments[0] + 'Items u')]"
            ".map((u) => u.textContent)", menu)
        assert [[caption, shortcut] for caption, _, shortcut in items] == rows, rows
        assert [letter for _, letter, _ in items] == letters, letters
        key(driver, Keys.ESCAPE)
        wait_until(lambda: not element(driver, menu + "Items").is_displayed(), "the menu closed")


def record_tempo(driver):
    """From now on, every text Tempo shows with its colour and the time it was shown."""
    driver.execute_script("""
        window.tempoShown = [];
        const tempo = document.getElementById('Tempo');
        new MutationObserver(() => window.tempoShown.push({text: tempo.textContent,
            colour: getComputedStyle(tempo).color, at: performance.now()}))
            .observe(tempo, {childList: true, characterData: true, subtree: true});""")


def hit_until(driver, hits, pointers=None):
    """Presses the target until Centri reads `hits`, each press by the next kind of pointer (by
    default every kind the browser's driver has), and checks the counters after each."""
    pointers = pointers or pointer_kinds(driver)
    pointers_seen(driver)
    pressed = []
    for hit in range(int(text(driver, "Centri")) + 1, hits + 1):
        pressed.append(pointers[hit % len(pointers)])
        press(driver, element(driver, "Cerchio"), kind=pressed[-1])
        check_counters(driver, [("Centri", str(hit), band_colour(CENTRI_BANDS, hit)),
                                ("Punteggio", str(hit * 10), BLUE)])
    # Each press reached the page as the kind of pointer that made it.
    seen = pointers_seen(driver)
    assert seen == pressed, f"pressed by {pressed}, seen as {seen}"


def close_boxes_in_turn(driver, expected, closers):
    """Closes the newest box, in turn, by each of `closers`, checking before each closing which
    boxes are open, oldest first, and that each is a modal dialog titled Guizzoli with one OK."""
    for texts, closer in zip(expected, closers):
        boxes = wait_until(lambda: [b["text"] for b in open_boxes(driver)] == texts
                           and open_boxes(driver), f"the boxes {texts}", explain=lambda: window_state(driver))
        for box in boxes:
            assert box["title"] == "Guizzoli" and box["buttons"] == ["OK"], box
            assert box["modal"], f"box not modal: {box}"
        if closer == "OK":
            ok = driver.execute_script("return [...document.querySelectorAll('dialog[open]')]"
                                       ".pop().querySelector('button')")
            press(driver, ok)
        else:
            key(driver, closer)
    wait_until(lambda: not open_boxes(driver), "every box closed")


def play_won_game_with_a_box_left_open(driver):
    press(driver, element(driver, "Facile").find_element("xpath", ".."))
    wait_until(lambda: element(driver, "Facile").is_selected(), "Facile selected")
    assert not element(driver, "Medio").is_selected()
    record_tempo(driver)
    press(driver, element(driver, "Inizia"))
    check_counters(driver, [("Tentativi", "1", BLUE), ("Tempo", "20", LIME), ("Centri", "0", RED),
                            ("Punteggio", "0", BLUE)])
    assert text(driver, "AreaGiocoCaption") == ""
    assert element(driver, "Cerchio").is_displayed()
    assert not element(driver, "Shape1").is_displayed() and not element(driver, "Shape2").is_displayed()
    assert not element(driver, "Inizia").is_enabled() and element(driver, "Stop").is_enabled()
    assert not element(driver, "Facile").is_enabled()

    hit_until(driver, 21)
    # A right press near the end: its box stays open while the countdown ends behind it, and
    # the verdict's boxes stack on it.
    wait_until(lambda: text(driver, "Tempo") == "2", "Tempo at 2", seconds=25)
    sounds_started(driver)
    press(driver, element(driver, "Cerchio"), button=2)
    wait_until(lambda: open_boxes(driver), "the left button's box")
    assert sounds_started(driver) == [{"file": BEEP, "boxesOpen": 0}]
    check_counters(driver, [("Centri", "21", LIME)])
    wait_until(lambda: len(open_boxes(driver)) == 2, "the verdict over the open box", seconds=10)
    assert text(driver, "Tempo") == "0"
    assert not element(driver, "Cerchio").is_displayed()
    assert sounds_started(driver) == [{"file": TADA, "boxesOpen": 1}]

    close_boxes_in_turn(driver, [[LEFT_BUTTON, BRAVO], [LEFT_BUTTON, HITS_RECORD],
                                 [LEFT_BUTTON, SCORE_RECORD], [LEFT_BUTTON]],
                        [Keys.ENTER, Keys.ESCAPE, "OK", Keys.ENTER])
    assert [s["file"] for s in sounds_started(driver)] == [TADA, TADA]
    check_counters(driver, [("Tempo", "0", BLUE), ("Centri", "21", LIME),
                            ("Punteggio", "210", BLUE), ("Tentativi", "1", BLUE)])
    assert text(driver, "AreaGiocoCaption") == "Clicca sul pulsante 'Inizia'"
    assert element(driver, "Inizia").is_enabled() and not element(driver, "Stop").is_enabled()


def check_the_countdown(driver):
    shown = driver.execute_script("return window.tempoShown")
    ticks = [s for s in shown if s["text"] != "20"]
    assert [int(s["text"]) for s in ticks] == list(range(19, -1, -1)), [s["text"] for s in shown]
    for tick in ticks:
        expected = band_colour(TEMPO_BANDS, int(tick["text"]))
        assert tick["colour"] == "rgb({}, {}, {})".format(*expected), tick
    mean = (ticks[-1]["at"] - ticks[0]["at"]) / (len(ticks) - 1)
    assert abs(mean - TICK_MS) <= 25, f"ticks every {mean:.1f} ms on average"


def check_records(driver):
    # Equalling the records is no new record; the menu's Stop clears them, so the same game
    # sets both again.
    key(driver, Keys.F5)
    check_counters(driver, [("Tentativi", "2", BLUE), ("Tempo", "20", LIME), ("Centri", "0", RED)])
    hit_until(driver, 21, pointers=("mouse",))
    key(driver, Keys.ESCAPE)
    close_boxes_in_turn(driver, [[BRAVO]], [Keys.ENTER])
    key(driver, Keys.F9)
    close_boxes_in_turn(driver, [[BRAVO], [HITS_RECORD], [SCORE_RECORD]],
                        [Keys.ENTER, Keys.ENTER, Keys.ENTER])
    key(driver, Keys.F5)
    check_counters(driver, [("Tentativi", "3", BLUE)])
    key(driver, Keys.ESCAPE)
    close_boxes_in_turn(driver, [[COFFEE]], [Keys.ESCAPE])
    sounds_started(driver)


# Typed in the idle window: keys held, the letter, and the level selected after it.
LEVEL_KEYS = [
    ([], "p", "Impossibile"),
    ([Keys.SHIFT], "D", "Difficile"),
    ([Keys.ALT], "m", "Medio"),
    ([], "a", "Facile"),
    ([Keys.CONTROL], "m", "Facile"),  # Ctrl with a letter is the browser's
]


def check_access_keys(driver):
    for held, letter, level in LEVEL_KEYS:
        key(driver, letter, held)
        wait_until(lambda: element(driver, level).is_selected(), f"{letter} to select {level}")
        assert driver.switch_to.active_element == element(driver, level), letter
    # I starts a game, S stops it: the verdict of a game without hits.
    key(driver, "i")
    check_counters(driver, [("Tentativi", "4", BLUE), ("Tempo", "20", LIME)])
    key(driver, "s", [Keys.ALT])
    close_boxes_in_turn(driver, [[COFFEE]], [Keys.ENTER])
    sounds_started(driver)
    # The verdict closed, the window is idle and its first enabled control has the keyboard.
    wait_until(lambda: driver.switch_to.active_element == element(driver, "Inizia"),
               "Inizia to have the keyboard",
               explain=lambda: driver.switch_to.active_element.get_attribute("outerHTML")[:80])


def check_information_and_leaving(driver):
    key(driver, Keys.F1)
    wait_until(lambda: open_boxes(driver), "the information box")
    assert sounds_started(driver) == [{"file": TADA, "boxesOpen": 0}]
    close_boxes_in_turn(driver, [[INFORMATION]], [Keys.ENTER])
    key(driver, Keys.F12)
    wait_until(lambda: element(driver, "Chiuso").is_displayed(), "the closed page")
    assert not element(driver, "Form1").is_displayed()
    assert element(driver, "Chiuso").text.split("\n")[0] == "Guizzoli è stato chiuso."


def main():
    name, folder = sys.argv[1], Path(sys.argv[2])
    with served(folder) as address, browser(name) as driver:
        open_page(driver, address)
        for step in (check_idle_window, play_won_game_with_a_box_left_open, check_the_countdown,
                     check_records, check_access_keys, check_information_and_leaving):
            step(driver)
            print(f"ok: {step.__name__}", flush=True)


if __name__ == "__main__":
    main()
