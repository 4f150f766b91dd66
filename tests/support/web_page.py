"""What the browser tests share: the built page served from a local server of their own, the
browser that plays it (headless Chromium through Debian's chromedriver, or headless Firefox through
its own Marionette port), bounded waits, and presses made as a player's pointer makes them. Each
process a test starts is ended by its id when the test ends."""

import contextlib
import re
import subprocess
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

from firefox import ELEMENT_KEY, Firefox, firefox
from waiting import wait_until


class PageServer:
    """The folder on a server bound to 127.0.0.1 at a free port, at `address`."""

    def __init__(self, folder):
        self.process = subprocess.Popen(
            [sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
             "--directory", str(folder)],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        # It says where it listens once it does.
        line = self.process.stdout.readline()
        port = re.search(r"port (\d+)", line)
        if not port:
            self.end()
            raise AssertionError(f"the page's server did not start: {line!r}")
        self.address = f"http://127.0.0.1:{port.group(1)}/"

    def end(self):
        """Ends the server, by its process id, and waits until it is gone."""
        if self.process.poll() is None:
            self.process.terminate()
        self.process.wait(timeout=10)


@contextlib.contextmanager
def page_server(folder):
    """A PageServer for the folder, ended when the block ends if it was not before."""
    server = PageServer(folder)
    try:
        yield server
    finally:
        server.end()


@contextlib.contextmanager
def served(folder):
    """The folder on a server bound to 127.0.0.1 at a free port; yields the page's address."""
    with page_server(folder) as server:
        yield server.address


# Records every sound the page starts, with how many boxes were open at that moment: the sound
# must start before its box. The page looks its functions up when it calls them, so the record
# holds from any moment before the first sound. Each started sound is kept too, to ask later what
# the browser read. Records too the keys the page is given and the kind of each pointer pressed
# on it.
_SOUND_LOG = """
window.soundsStarted = [];
window.soundElements = [];
window.keysSeen = [];
window.pointersSeen = [];
document.addEventListener('keydown', (e) => window.keysSeen.push(e.key), true);
document.addEventListener('pointerdown', (e) => window.pointersSeen.push(e.pointerType), true);
const playSound = HTMLMediaElement.prototype.play;
HTMLMediaElement.prototype.play = function () {
    window.soundsStarted.push({file: this.src.replace(/.*\\//, ''),
                               boxesOpen: document.querySelectorAll('dialog[open]').length});
    window.soundElements.push(this);
    return playSound.call(this);
};
"""


@contextlib.contextmanager
def chromium(width=1000, height=760, pixel_ratio=1.0):
    """Headless Chromium at a viewport of width × height CSS pixels and the given pixel ratio."""
    options = webdriver.ChromeOptions()
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})  # the page's console
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--mute-audio",
                     "--autoplay-policy=no-user-gesture-required",
                     f"--window-size={width},{height}"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": pixel_ratio, "mobile": False})
        yield driver
    finally:
        driver.quit()  # chromedriver ends the browser it started, then itself


BROWSERS = {"chromium": chromium, "firefox": firefox}


def browser(name, width=1000, height=760, pixel_ratio=1.0):
    """The browser of that name, headless, at a viewport of width × height CSS pixels and the
    given pixel ratio."""
    return BROWSERS[name](width=width, height=height, pixel_ratio=pixel_ratio)


def empty_http_cache(driver):
    """The browser's own HTTP cache emptied: a page comes from its server or its service worker
    then."""
    if isinstance(driver, Firefox):
        driver.empty_http_cache()
    else:
        driver.execute_cdp_cmd("Network.clearBrowserCache", {})


def console_errors(driver):
    """The errors Chromium printed on the page's console since it was last asked: a file it
    could not read, an exception the page left uncaught. (Marionette hands Firefox's console to
    no client.)"""
    return [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def sounds_heard(driver):
    """Each sound the page has started, oldest first: its address, and what the browser made of
    its file: "read" (enough of it to play, or played to its end already: Firefox then holds only
    its last frame), "error N" (the media error's code), or None while it still reads."""
    return driver.execute_script("""
        return window.soundElements.map((sound) => ({src: sound.src,
            read: sound.error ? 'error ' + sound.error.code
                : sound.readyState >= HTMLMediaElement.HAVE_ENOUGH_DATA || sound.ended ? 'read'
                : null}));""")


def open_page(driver, address):
    """Loads the page and waits until the game is ready: the invitation is shown. From then on
    the page's sounds and the keys it is given are recorded."""
    driver.get(address)
    explain = None if isinstance(driver, Firefox) else lambda: console_errors(driver)
    wait_until(lambda: text(driver, "AreaGiocoCaption"), "the page's invitation", explain=explain)
    record_sounds(driver)


def record_sounds(driver):
    """From now on the page's sounds, keys and pointers are recorded (a new page forgets them)."""
    driver.execute_script(_SOUND_LOG)


def element(driver, element_id):
    return driver.find_element(By.ID, element_id)


def text(driver, element_id):
    return driver.execute_script("return document.getElementById(arguments[0]).textContent",
                                 element_id)


def colour(driver, element_id):
    """The colour the element's text is drawn in, as an (r, g, b) triple."""
    value = driver.execute_script(
        "return getComputedStyle(document.getElementById(arguments[0])).color", element_id)
    return tuple(int(part) for part in re.findall(r"\d+", value)[:3])


def open_boxes(driver):
    """The open message boxes, oldest first: each its title, its text, its button and whether
    it is modal."""
    return driver.execute_script("""
        return [...document.querySelectorAll('dialog[open]')].map((d) => ({
            title: d.querySelector('h2').textContent, text: d.querySelector('p').textContent,
            buttons: [...d.querySelectorAll('button')].map((b) => b.textContent),
            modal: d.matches(':modal')}));""")


# A pointer glides to its target, as selenium's action chains move it.
MOVE_MS = 250


def perform(driver, source):
    """One input source's actions, in WebDriver's words, performed by either browser."""
    driver.execute("actions", {"actions": [source]})


def pointers_seen(driver):
    """The kind of each pointer pressed on the page since this was last asked."""
    return driver.execute_script("return window.pointersSeen.splice(0)")


def pointer_kinds(driver):
    """The pointers the browser's driver presses with. Firefox's WebDriver input keeps the pen
    only as a placeholder that fails every action, so a pen's presses are Chromium's alone."""
    return ("mouse", "touch") if isinstance(driver, Firefox) else ("mouse", "pen", "touch")


def press(driver, target, kind="mouse", button=0):
    """A press and release at the middle of the element, as a mouse (with its button: 0 left,
    2 right), a pen or a finger makes it."""
    perform(driver, {"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                     "actions": [{"type": "pointerMove", "duration": MOVE_MS, "x": 0, "y": 0,
                                  "origin": {ELEMENT_KEY: target.id}},
                                 {"type": "pointerDown", "button": button},
                                 {"type": "pointerUp", "button": button}]})


def key(driver, name, held=()):
    """A key, typed to whatever has the keyboard in the page, while the `held` keys are down."""
    perform(driver, {"type": "key", "id": "keyboard", "actions": [
        *({"type": "keyDown", "value": down} for down in held),
        {"type": "keyDown", "value": name}, {"type": "keyUp", "value": name},
        *({"type": "keyUp", "value": up} for up in reversed(held))]})
