"""The page as assistive technologies read it, from Chromium's own accessibility tree: the roles
and names the desktop gives its controls, counters read with their numbers, the circle a button
that presses it, a box an alert with its text that hides what it covers. Only Chromium shows its
tree to a test, through its DevTools protocol.

    read.py chromium PAGE_FOLDER"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

from web_page import (browser, element, open_boxes, open_page, press, served,  # noqa: E402
                      wait_until)

IDLE = [
    ("menuitem", "File"), ("menuitem", "?"),
    ("button", "Inizia"), ("button", "Stop"),
    ("radiogroup", "Difficoltà:"),
    ("radio", "Facile"), ("radio", "Medio"), ("radio", "Difficile"), ("radio", "Impossibile"),
    ("status", "Tempo: 0"), ("status", "Centri: 0"), ("status", "Punteggio: 0"),
    ("status", "Tentativi: 0"),
    ("status", "Clicca sul pulsante 'Inizia'"),
]
IN_A_GAME = [("button", "Cerchio"), ("status", "Tempo: 20"), ("status", "Tentativi: 1")]
LEFT_BUTTON = "Devi cliccare con il tasto sinistro del mouse !!!"


def tree(driver):
    """Every node the tree does not ignore, as (role, name, description)."""
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    return {(node.get("role", {}).get("value"), node.get("name", {}).get("value", ""),
             node.get("description", {}).get("value", ""))
            for node in nodes if not node.get("ignored")}


def roles_and_names(driver):
    return {(role, name) for role, name, _ in tree(driver)}


def check_nodes(driver, expected, what):
    wait_until(lambda: set(expected) <= roles_and_names(driver),
               f"{what}: missing {set(expected) - roles_and_names(driver)}")


def main():
    with served(Path(sys.argv[2])) as address, browser(sys.argv[1]) as driver:
        open_page(driver, address)
        check_nodes(driver, IDLE, "the idle window")
        assert ("button", "Cerchio") not in roles_and_names(driver), "a hidden circle is read"
        print("ok: the idle window", flush=True)

        press(driver, element(driver, "Inizia"))
        check_nodes(driver, IN_A_GAME, "a game")
        # What an assistive technology's press does: a click that no pointer made.
        driver.execute_script("document.getElementById('Cerchio').click()")
        check_nodes(driver, [("status", "Centri: 1"), ("status", "Punteggio: 20")],
                    "the circle pressed as a button")
        print("ok: a game", flush=True)

        press(driver, element(driver, "Cerchio"), button=2)
        wait_until(lambda: open_boxes(driver), "the box")
        wait_until(lambda: ("alertdialog", "Guizzoli", LEFT_BUTTON) in tree(driver),
                   f"the box read as an alert: {[n for n in tree(driver) if n[0] == 'alertdialog']}")
        covered = {("button", "Inizia"), ("button", "Stop"), ("status", "Tentativi: 1")}
        assert not covered & roles_and_names(driver), "the window is read behind its box"
        print("ok: a box", flush=True)


if __name__ == "__main__":
    main()
