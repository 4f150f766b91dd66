"""Headless Firefox driven through Marionette, the port Firefox itself opens, with Python's standard
library alone: Debian packages no geckodriver, which selenium would need. It offers what the
browser tests ask of selenium's driver, under the same names, so that one script plays the page
in either browser.

Marionette speaks WebDriver's commands over TCP: each message is its length in digits, a colon
and a JSON text; a command is [0, id, name, parameters], its answer [1, id, error, result]."""

import contextlib
import json
import os
import shutil
import socket
import subprocess
import tempfile

from waiting import wait_until

# How WebDriver marks a reference to an element, in a script's arguments and results.
ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf"
# A ceiling for one command's answer, a page's load included: only a stuck browser reaches it.
ANSWER_SECONDS = 60

PREFERENCES = {
    # Quiet and offline from Mozilla's services: no first-run pages, no updates, no telemetry, no
    # remote settings, no checks of the network.
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.page": 0,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "startup.homepage_welcome_url": "about:blank",
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.server": "",
    "services.settings.server": "http://127.0.0.1:9/",
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.search.update": False,
    "browser.newtabpage.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.captive-portal-service.enabled": False,
    # Sound allowed before the first press, as the tests' Chromium allows it, and played
    # through ALSA's null device (below).
    "media.autoplay.default": 0,
    "media.cubeb.backend": "alsa",
    # The profile's userChrome.css (below) is read.
    "toolkit.legacyUserProfileCustomizations.stylesheets": True,
}
# The browser's window keeps 500 CSS pixels of width for its toolbars: a phone's viewport is
# narrower.
NARROW_WINDOWS = ":root { --window-min-width: 0 !important; }\n"
# A sound card that plays everything to nowhere, ALSA's own null device: with no sound card at
# all, Firefox fails every sound it has read, as a decoding error.
NULL_SOUND_CARD = "pcm.!default { type null }\nctl.!default { type null }\n"


class MarionetteError(Exception):
    """An error Firefox answered a command with."""


class Element:
    """A reference to an element of the page, as selenium's WebElement is one."""

    def __init__(self, browser, reference):
        self._browser = browser
        self.id = reference

    def __eq__(self, other):
        return isinstance(other, Element) and self.id == other.id

    def __hash__(self):
        return hash(self.id)

    def _ask(self, command, **parameters):
        return self._browser.command(command, id=self.id, **parameters)["value"]

    def find_element(self, by, value):
        return self._browser.command("WebDriver:FindElement", element=self.id, using=by,
                                     value=value)["value"]

    def find_elements(self, by, value):
        return self._browser.command("WebDriver:FindElements", element=self.id, using=by,
                                     value=value)

    def is_selected(self):
        return self._ask("WebDriver:IsElementSelected")

    def is_enabled(self):
        return self._ask("WebDriver:IsElementEnabled")

    def is_displayed(self):
        return self._ask("WebDriver:IsElementDisplayed")

    @property
    def text(self):
        return self._ask("WebDriver:GetElementText")

    def get_attribute(self, name):
        """The element's property of that name, else its attribute, as selenium's answers."""
        value = self._ask("WebDriver:GetElementProperty", name=name)
        return value if value is not None else self._ask("WebDriver:GetElementAttribute",
                                                         name=name)


class _SwitchTo:
    def __init__(self, browser):
        self._browser = browser

    @property
    def active_element(self):
        return self._browser.command("WebDriver:GetActiveElement")["value"]

    def new_window(self, kind):
        """A new tab or window, which the commands go to from now on."""
        opened = self._browser.command("WebDriver:NewWindow", type=kind)
        self.window(opened["handle"])

    def window(self, handle):
        self._browser.command("WebDriver:SwitchToWindow", handle=handle)


class Firefox:
    """A WebDriver session over a Marionette connection at `port` on 127.0.0.1."""

    def __init__(self, port):
        self._connection = socket.create_connection(("127.0.0.1", port),
                                                    timeout=ANSWER_SECONDS)
        self._messages = self._connection.makefile("rb")
        self._last_id = 0
        hello = self._receive()
        if hello.get("marionetteProtocol") != 3:
            raise MarionetteError(f"not Marionette's third protocol: {hello}")
        self.command("WebDriver:NewSession", capabilities={"alwaysMatch": {}})
        self.switch_to = _SwitchTo(self)

    def _receive(self):
        length = b""
        while not length.endswith(b":"):
            byte = self._messages.read(1)
            if not byte:
                raise MarionetteError("Firefox closed its Marionette connection")
            length += byte
        return json.loads(self._messages.read(int(length[:-1])), object_hook=self._element)

    def _element(self, value):
        return Element(self, value[ELEMENT_KEY]) if ELEMENT_KEY in value else value

    @staticmethod
    def _reference(value):
        if isinstance(value, Element):
            return {ELEMENT_KEY: value.id}
        raise TypeError(f"{value!r} cannot be sent to Firefox")

    def command(self, name, **parameters):
        """Sends a command and returns its result, or raises the error it was answered with."""
        self._last_id += 1
        message = json.dumps([0, self._last_id, name, parameters],
                             default=self._reference).encode()
        self._connection.sendall(str(len(message)).encode() + b":" + message)
        kind, answered, error, result = self._receive()
        if (kind, answered) != (1, self._last_id):
            raise MarionetteError(f"{name} answered out of turn: {kind}, {answered}")
        if error:
            raise MarionetteError(f"{name}: {error['error']}: {error['message']}")
        return result

    def execute_script(self, script, *args):
        return self.command("WebDriver:ExecuteScript", script=script, args=args)["value"]

    def execute_async_script(self, script, *args):
        return self.command("WebDriver:ExecuteAsyncScript", script=script, args=args)["value"]

    def execute(self, command, parameters):
        """A command by the name selenium's driver gives it: only input's actions come this way."""
        if command != "actions":
            raise MarionetteError(f"no such command here: {command}")
        return self.command("WebDriver:PerformActions", **parameters)

    @property
    def current_window_handle(self):
        return self.command("WebDriver:GetWindowHandle")["value"]

    def close(self):
        """Closes the tab the commands go to."""
        self.command("WebDriver:CloseWindow")

    def get(self, address):
        self.command("WebDriver:Navigate", url=address)

    def refresh(self):
        """The page loaded again as a player's reload loads it, through its service worker:
        Marionette's own refresh forces the load past every cache, the worker's too."""
        self.get(self.command("WebDriver:GetCurrentURL")["value"])

    @property
    def title(self):
        return self.command("WebDriver:GetTitle")["value"]

    def find_element(self, by, value):
        return self.command("WebDriver:FindElement", using=by, value=value)["value"]

    def empty_http_cache(self):
        """Empties the browser's own HTTP cache, from its privileged scope: a page's service
        worker keeps its caches."""
        self.command("Marionette:SetContext", value="chrome")
        try:
            self.execute_script("Services.cache2.clear()")
        finally:
            self.command("Marionette:SetContext", value="content")

    def set_viewport(self, width, height):
        """The page's viewport made width × height CSS pixels: the window is larger than its
        viewport by the browser's own bars."""
        self.command("WebDriver:SetWindowRect", width=width, height=height)
        inner_width, inner_height = self.execute_script("return [innerWidth, innerHeight]")
        self.command("WebDriver:SetWindowRect", width=width + (width - inner_width),
                     height=height + (height - inner_height))
        viewport = self.execute_script("return [innerWidth, innerHeight]")
        if viewport != [width, height]:
            raise MarionetteError(f"a viewport of {viewport} for {width} × {height}")

    def end_session(self):
        try:
            self.command("WebDriver:DeleteSession")
        finally:
            self._connection.close()


def _session(profile):
    """A session on the port Marionette has written into the profile, or None while it has
    not written it whole."""
    try:
        with open(os.path.join(profile, "MarionetteActivePort")) as written:
            return Firefox(int(written.read()))
    except (FileNotFoundError, ValueError, ConnectionRefusedError):
        return None


@contextlib.contextmanager
def firefox(width, height, pixel_ratio=1.0, preferences=None):
    """Headless Firefox on a fresh profile in a temporary folder, its viewport width × height CSS
    pixels at the given pixel ratio, with the given preferences besides the tests' own; ended by
    its process id, its profile removed."""
    profile = tempfile.mkdtemp(prefix="guizzoli-firefox-")
    # Port 0: Marionette takes a free port and says which in the profile.
    chosen = {**PREFERENCES, "marionette.port": 0, "layout.css.devPixelsPerPx": str(pixel_ratio),
              **(preferences or {})}
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        for name, value in chosen.items():
            prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
    os.mkdir(os.path.join(profile, "chrome"))
    with open(os.path.join(profile, "chrome", "userChrome.css"), "w") as chrome:
        chrome.write(NARROW_WINDOWS)
    sound_card = os.path.join(profile, "asound.conf")
    with open(sound_card, "w") as alsa:
        alsa.write(NULL_SOUND_CARD)
    process = subprocess.Popen(
        ["firefox-esr", "--headless", "--marionette", "--remote-allow-system-access",
         "--no-remote", "--profile", profile],
        env={**os.environ, "ALSA_CONFIG_PATH": sound_card},
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        driver = wait_until(lambda: process.poll() is not None or _session(profile),
                            "Firefox's Marionette port", seconds=30)
        if process.poll() is not None:
            raise AssertionError(f"Firefox ended at its start, with {process.returncode}")
        try:
            driver.set_viewport(width, height)
            yield driver
        finally:
            driver.end_session()
    finally:
        if process.poll() is None:
            process.terminate()
        process.wait(timeout=30)
        shutil.rmtree(profile, ignore_errors=True)
