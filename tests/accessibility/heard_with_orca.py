"""Plays the game with the keyboard while Orca listens, and checks what Orca says, line by line:
the launch, each box of each verdict band and the focus after it, F1's box, and the review of the
window during a game, each counter once with its number. The hits are pressed over the bus with
the target's press action, as a switch device would. Every key goes out once the program has
answered from its event loop. Usage: heard_with_orca.py ORCA_LOG WINDOW_ID PING_PROGRAM"""

import re
import subprocess
import sys

from atspi_client import Failure, application, do_action, find, states, wait_until
from orca_speech import OrcaSpeech

orca_log, window, ping = sys.argv[1:4]
speech = OrcaSpeech(orca_log)
frame = find(application("Guizzoli"), "frame", "Guizzoli")


def key(name):
    """Gives a key to whichever of the program's windows has the keyboard, once the program
    has answered from its event loop."""
    subprocess.run([ping, window], check=True, timeout=60)
    subprocess.run(["xdotool", "key", name], check=True, timeout=60)


speech.until("Screen reader on", "that it is ready")
speech.expect(["Guizzoli frame", "notification Clicca sul pulsante 'Inizia'",
               "Inizia push button"], "the launch")

INFORMATION = "Guizzoli \nby Morvane\nVersione 1.3.1.0 del 09/03/2001"
# Once the game has ended, the play area's invitation appears again.
AFTER_LAST_BOX = ["return ", "Guizzoli frame", "notification Clicca sul pulsante 'Inizia'",
                  "Inizia push button"]


def box(text):
    """What Orca says as a box appears: an alert, its text, its button."""
    return ["alert Guizzoli", text, "OK push button"]


def play(level_key, level_heard, hits):
    key(level_key)
    speech.expect([level_key + " "] + level_heard, "the level chosen")
    key("Return")
    speech.expect(["return "], "Enter starting the game")
    target = find(frame, "push button", "Bersaglio")
    wait_until(lambda: "showing" in states(target), "the target shown")
    for _ in range(hits):
        do_action(target, "Press")
    wait_until(lambda: find(frame, "label", f"Centri: {hits}"), f"{hits} hits counted")


def hear_verdict(texts):
    key("Escape")
    heard = ["escape "]
    for i, text in enumerate(texts):
        heard += box(text)
        speech.expect(heard, f"the box {text!r}")
        key("Return")
        heard = ["return "]
    speech.expect(AFTER_LAST_BOX, "the focus after the verdict")


# Reaching a level, the focus enters its frame, which Orca names first.
FACILE = ["Difficoltà: panel", "Facile", "selected radio button"]
MEDIO = ["Difficoltà: panel", "Medio", "selected radio button"]
DIFFICILE = ["Difficoltà: panel", "Difficile", "selected radio button"]

# A won game, with both records; and during it the review of the window, line by line from its
# top: each counter heard once, caption and number together.
play("a", FACILE, 21)
key("Insert+KP_Page_Up")
last = speech.until(lambda line: True, "the bottom of the window")[-1]
key("Insert+KP_Home")
review = speech.until(lambda line: True, "the top of the window")
while review[-1] != last and len(review) < 30:
    key("KP_Page_Up")
    review += speech.until(lambda line: True, "the next line of the review")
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
speech.expect(box(INFORMATION), "F1's box during a game")
key("Return")
speech.expect(["return ", "Guizzoli frame", "Stop push button"], "the focus after it")
hear_verdict(["Per questa volta ce l'hai fatta !!!"])
play("d", DIFFICILE, 6)
hear_verdict(["Devi essere più veloce; ritenta"])
play("a", FACILE, 0)
hear_verdict(["Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!"])

# F1 tells about the program; Orca names no function key as it is pressed.
key("F1")
speech.expect(box(INFORMATION), "F1's box")
key("Return")
speech.expect(["return ", "Guizzoli frame", "Inizia push button"], "the focus after F1's box")
