"""What the browser tests share: the built page served from a local server of their own, headless
Chromium driving it through Debian's chromedriver, bounded waits, and presses made as a player's
pointer makes them. Each process a test starts is ended by its id when the test ends."""

import contextlib
import re
import subprocess
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.interaction import POINTER_PEN, POINTER_TOUCH
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By


def wait_until(condition, what, seconds=10.0, explain=None):
    """The condition's first true answer, asked again until `seconds` have passed; a failure
    says what it waited for, and what `explain` answers then."""
    deadline = time.monotonic() + seconds
    while True:
        answer = condition()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {seconds} s for {what}"
                                 + (f": {explain()}" if explain else ""))
        time.sleep(0.02)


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
# must start before its box. Each started sound is kept too, to ask later what the browser read.
_SOUND_LOG = """
window.soundsStarted = [];
window.soundElements = [];
window.keysSeen = [];
document.addEventListener('keydown', (e) => window.keysSeen.push(e.key), true);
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
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": _SOUND_LOG})
        yield driver
    finally:
        driver.quit()  # chromedriver ends the browser it started, then itself


def console_errors(driver):
    """The errors the browser printed on the page's console since it was last asked: a file it
    could not read, an exception the page left uncaught."""
    return [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def sounds_heard(driver):
    """Each sound the page has started, oldest first: its address, and what the browser made of
    its file: "read" (enough of it to play), "error N" (the media error's code), or None while
    it still reads."""
    return driver.execute_script("""
        return window.soundElements.map((sound) => ({src: sound.src,
            read: sound.error ? 'error ' + sound.error.code
                : sound.readyState >= HTMLMediaElement.HAVE_ENOUGH_DATA ? 'read' : null}));""")


def open_page(driver, address):
    """Loads the page and waits until the game is ready: the invitation is shown."""
    driver.get(address)
    wait_until(lambda: text(driver, "AreaGiocoCaption"), "the page's invitation",
               explain=lambda: console_errors(driver))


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


def press(driver, target, kind="mouse", button=0):
    """A press and release at the middle of the element, as a mouse (with its button: 0 left,
    2 right), a pen or a finger makes it."""
    if kind == "mouse":
        actions = ActionChains(driver)
        actions.move_to_element(target)
        if button == 0:
            actions.click()
        else:
            actions.context_click()
        actions.perform()
        return
    pointer = PointerInput(POINTER_TOUCH if kind == "touch" else POINTER_PEN, kind)
    builder = ActionBuilder(driver, mouse=pointer)
    builder.pointer_action.move_to(target).pointer_down().pointer_up()
    builder.perform()


def key(driver, name):
    """A key, typed to whatever has the keyboard in the page."""
    ActionChains(driver).send_keys(name).perform()
