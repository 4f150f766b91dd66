"""The page played offline in a headless browser: a first visit, served from 127.0.0.1, installs
its worker, then the server is ended and the browser's own cache emptied, and a reload still
brings a page that plays a game to its verdict, with its sound. The page is also one Chromium
offers to install (Firefox installs no page on Linux). And a new build of the page reaches the
player who closes the game and opens it again, its cache replacing the old one.

    offline.py chromium|firefox PAGE_FOLDER CMAKE WEB_SOURCES"""

import json
import shutil
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "support"))

from firefox import Firefox  # noqa: E402
from web_page import (browser, element, empty_http_cache, open_boxes, page_server,  # noqa: E402
                      press, record_sounds, sounds_heard, text, wait_until)

INVITATION = "Clicca sul pulsante 'Inizia'"
COFFEE = "Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!"
BEEP = "bell.oga"


def invitation(driver):
    """The play area's caption, if the page shown is the game's."""
    return driver.execute_script(
        "return document.getElementById('AreaGiocoCaption')?.textContent")


def controlled(driver):
    return driver.execute_script("return navigator.serviceWorker.controller !== null")


def check_installable(driver):
    manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
    assert manifest["url"].endswith("/manifest.webmanifest"), manifest["url"]
    assert manifest["errors"] == [], manifest["errors"]
    read = json.loads(manifest["data"])
    assert (read["name"], read["display"], read["start_url"]) == (
        "Guizzoli", "standalone", "./"), read
    errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    assert errors == [], errors


def check_server_gone(address):
    try:
        urllib.request.urlopen(address, timeout=5)
    except urllib.error.URLError:
        return
    raise AssertionError(f"{address} still answers")


def sound_read(driver, file):
    """Whether the last sound started, `file`, was read whole enough to play, or why not."""
    sounds = sounds_heard(driver)
    if not sounds or not sounds[-1]["src"].endswith("/" + file):
        return None
    return sounds[-1]["read"]


def play_offline(driver):
    """Inizia, a hit on the target, Stop: the verdict of a game with one hit, and its sound."""
    press(driver, element(driver, "Facile"))
    press(driver, element(driver, "Inizia"))
    wait_until(lambda: element(driver, "Cerchio").is_displayed(), "the target shown")
    press(driver, element(driver, "Cerchio"))
    wait_until(lambda: (text(driver, "Centri"), text(driver, "Punteggio")) == ("1", "10"),
               "the hit counted", explain=lambda: text(driver, "Centri"))
    press(driver, element(driver, "Stop"))
    boxes = wait_until(lambda: open_boxes(driver), "the verdict")
    assert [(box["title"], box["text"], box["buttons"]) for box in boxes] == [
        ("Guizzoli", COFFEE, ["OK"])], boxes
    read = wait_until(lambda: sound_read(driver, BEEP), "the verdict's sound read")
    assert read == "read", f"the verdict's sound, {BEEP}: {read}"


def caches(driver):
    return driver.execute_async_script("caches.keys().then(arguments[0])")


def served_text(driver, file):
    return driver.execute_async_script(
        "fetch(arguments[0]).then((r) => r.text()).then(arguments[1])", file)


def rebuild(folder, cmake, sources, file, addition):
    """A new build of the page: one file changed, and the worker written again, as the build
    writes it."""
    with open(folder / file, "a") as changed:
        changed.write(addition)
    subprocess.run([cmake, f"-DPAGE_DIR={folder}", f"-DWORKER_CODE={sources / 'service-worker.js'}",
                    "-P", str(sources / "WriteServiceWorker.cmake")], check=True)


def close_the_game(driver, address):
    """The player opens another page of the site in a tab of its own and closes the game's tab.
    (Only a closed tab lets the game go: Firefox keeps a page the tab has left behind, ready for
    the Back button.)"""
    game = driver.current_window_handle
    driver.switch_to.new_window("tab")
    elsewhere = driver.current_window_handle
    driver.get(address)
    driver.switch_to.window(game)
    driver.close()
    driver.switch_to.window(elsewhere)


def check_update(name, folder, cmake, sources):
    """The page served from a folder of a site whose other page the player keeps open when the
    game is closed: there the browser is seen to let the next build take over."""
    with tempfile.TemporaryDirectory() as scratch:
        site = Path(scratch)
        page = site / "page"
        shutil.copytree(folder, page)
        (site / "elsewhere.html").write_text("<!DOCTYPE html><title>Elsewhere</title>\n")
        with page_server(site) as server, browser(name) as driver:
            game = server.address + "page/"
            driver.get(game)
            wait_until(lambda: controlled(driver), "the worker to serve the page", seconds=30)
            first = caches(driver)
            assert len(first) == 1, first

            rebuild(page, cmake, sources, "page.css", "/* the next build */\n")
            # Opened again while the first build still serves it, the page finds the next build
            # and keeps it waiting until the player closes the game.
            driver.get(game)
            wait_until(lambda: driver.execute_async_script(
                "navigator.serviceWorker.getRegistration()"
                ".then((r) => arguments[0](!!r?.waiting))"),
                "the next build installed", seconds=30)
            assert "the next build" not in served_text(driver, "page.css")
            close_the_game(driver, server.address + "elsewhere.html")
            wait_until(lambda: len(caches(driver)) == 1 and caches(driver) != first,
                       "the next build's cache alone", explain=lambda: caches(driver))
            driver.get(game)
            wait_until(lambda: invitation(driver) == INVITATION, "the page opened again")
            assert controlled(driver)
            assert "the next build" in served_text(driver, "page.css")


def main():
    name, folder = sys.argv[1], Path(sys.argv[2])
    check_update(name, folder, sys.argv[3], Path(sys.argv[4]))
    print("ok: updated", flush=True)
    with page_server(folder) as server, browser(name) as driver:
        driver.get(server.address)
        wait_until(lambda: invitation(driver) == INVITATION, "the first visit")
        # A worker is given only to a secure context, as the player's own machine is.
        assert driver.execute_script("return isSecureContext"), server.address
        # The worker fetches every file of the page before it takes the page over.
        wait_until(lambda: controlled(driver), "the worker to serve the page", seconds=30)
        if not isinstance(driver, Firefox):
            check_installable(driver)
            print("ok: installed", flush=True)

        server.end()
        check_server_gone(server.address)
        empty_http_cache(driver)
        driver.refresh()
        wait_until(lambda: invitation(driver) == INVITATION, "the page offline",
                   explain=lambda: driver.execute_script("return document.body.innerText")[:200])
        assert controlled(driver)
        record_sounds(driver)
        play_offline(driver)
        print("ok: played offline", flush=True)


if __name__ == "__main__":
    main()
