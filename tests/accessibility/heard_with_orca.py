"""Plays the game with the keyboard while Orca listens, and checks what Orca says, line by line:
the launch, each box of each verdict band and the focus after it, F1's box, and the review of the
window during a game, each counter once with its number. The hits are pressed over the bus with
the target's press action, as a switch device would. Every key goes out once the program has
answered from its event loop. Usage: heard_with_orca.py ORCA_LOG WINDOW_ID GIVE_KEYS_SCRIPT"""

import re
import subprocess
import sys

from atspi_client import Failure, application, counter_shows, do_action, find, states, wait_until
from orca_speech import OrcaSpeech

orca_log, window, give_keys = sys.argv[1:4]
app = application("Guizzoli")
frame = find(app, "frame", "Guizzoli")

# Orca's own words change between its versions (Debian 12's 43, Debian 13's 48); the program's
# texts within them never do.
ORCA = int(re.search(r"(\d+)\.\d+", subprocess.run(
    ["orca", "--version"], capture_output=True, text=True, check=True, timeout=60).stdout)[1])


speech = OrcaSpeech(orca_log, echo_in_turn=ORCA < 48)


def echo(key_name):
    """How Orca echoes a key as it is pressed: 43 follows the name with the locking keys' state,
    blank here."""
    return key_name if ORCA >= 48 else key_name + " "


# Orca 43 names no function key as it is pressed; 48 does.
F1 = "F1" if ORCA >= 48 else None


def button(name):
    return f"{name} button" if ORCA >= 48 else f"{name} push button"


def level(name):
    """Reaching a level, the focus enters its frame, which Orca names first; it then names the
    radio buttons' group, labelled by the same frame, and the level: 48 on one line with its
    state."""
    if ORCA >= 48:
        return ["Difficoltà: panel", "Difficoltà:", f"{name} selected radio button"]
    return ["Difficoltà: panel", "Difficoltà:", name, "selected radio button"]


# The play area's invitation is a notification, spoken as it appears with the window: Orca 43
# on one line with its role, before the focus; 48, which takes in the focus first, after it, its
# role and its text on lines of their own.
INVITATION = "Clicca sul pulsante 'Inizia'"
# The window as its activation is presented; Orca 48, should it take in the focus first, names the
# window as the focus's surroundings instead, without its role.
WINDOW = ("Guizzoli frame", "Guizzoli") if ORCA >= 48 else "Guizzoli frame"
if ORCA >= 48:
    BACK_TO_IDLE = [WINDOW, button("Inizia"), "notification", INVITATION]
else:
    BACK_TO_IDLE = [WINDOW, "notification " + INVITATION, button("Inizia")]


def key(name):
    """Gives a key to whichever of the program's windows has the keyboard, once the program
    has answered from its event loop."""
    subprocess.run(["bash", give_keys, window, name], check=True)


speech.until("Screen reader on", "that it is ready")
speech.expect(BACK_TO_IDLE, "the launch")

INFORMATION = "Guizzoli \nby Morvane\nVersione 1.3.1.0 del 09/03/2001"
# Once the game has ended, the play area's invitation appears again.


def box(text):
    """What Orca says as a box appears: an alert, its text, its button."""
    return ["alert Guizzoli", text, button("OK")]


def play(level_key, level_heard, hits):
    key(level_key)
    speech.expect(level_heard, "the level chosen", key=echo(level_key))
    key("Return")
    speech.expect([], "Enter starting the game", key=echo("return"))
    target = find(frame, "push button", "Bersaglio")
    wait_until(lambda: "showing" in states(target), "the target shown")
    for _ in range(hits):
        do_action(target, "Press")
    wait_until(lambda: counter_shows(frame, "Centri", hits), f"{hits} hits counted")


def hear_verdict(texts):
    key("Escape")
    pressed = echo("escape")
    for text in texts:
        speech.expect(box(text), f"the box {text!r}", key=pressed)
        key("Return")
        pressed = echo("return")
    speech.expect(BACK_TO_IDLE, "the focus after the verdict", key=pressed)


FACILE, MEDIO, DIFFICILE = level("Facile"), level("Medio"), level("Difficile")

# A won game, with both records; and during it the review of the window, line by line from its
# top: each counter heard once, caption and number together.
play("a", FACILE, 21)


def reviewed(what):
    """The line Orca reads for a review key; 48 echoes the Orca key held with it first."""
    return speech.until(lambda line: line != "insert", what)[-1]


if ORCA >= 48:
    speech.generated_anew("the counters")
key("Insert+KP_Page_Up")
last = reviewed("the bottom of the window")
key("Insert+KP_Home")
review = [reviewed("the top of the window")]
while review[-1] != last and len(review) < 30:
    key("KP_Page_Up")
    review.append(reviewed("the next line of the review"))
print("the review during a game: " + " | ".join(review))
read = " ".join(review)
for caption, number in (("Tempo", "1?[0-9]|20"), ("Centri", "21"), ("Punteggio", "210"),
                        ("Tentativi", "1")):
    if read.count(caption + ":") != 1 or not re.search(f"\\b{caption}: ({number})\\b", read):
        raise Failure(f"the review does not read {caption} once with its number")
if "showing" not in states(find(frame, "push button", "Bersaglio")):
    raise Failure("the countdown ran out during the review")
hear_verdict(["Bravo !!!", "Hai realizzato il nuovo record di centri: 21 centri",
              "Hai realizzato il nuovo punteggio: 210 punti"])

# A game of each other band. In the first, a box during the game leaves the focus on Stop, the
# first control enabled then (in a game of its own: the review takes much of a game's twenty
# seconds on a loaded machine).
play("m", MEDIO, 20)
key("F1")
speech.expect(box(INFORMATION), "F1's box during a game", key=F1)
key("Return")
speech.expect([WINDOW, button("Stop")], "the focus after it", key=echo("return"))
hear_verdict(["Per questa volta ce l'hai fatta !!!"])
play("d", DIFFICILE, 6)
hear_verdict(["Devi essere più veloce; ritenta"])
play("a", FACILE, 0)
hear_verdict(["Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!"])

# F1 tells about the program.
key("F1")
speech.expect(box(INFORMATION), "F1's box", key=F1)
key("Return")
speech.expect([WINDOW, button("Inizia")], "the focus after F1's box", key=echo("return"))
