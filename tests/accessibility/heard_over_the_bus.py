"""Reads the running game over the accessibility bus, as a screen reader would, and plays it with
the objects' actions alone: the window's objects with their roles, names, states and actions;
each tick heard as the new name of the countdown; each verdict band's boxes as alerts holding
their texts, closed with their OK button; the focus after each box. Prints what it checked and
exits 1 at the first difference. Usage: heard_over_the_bus.py x11|wayland (no focus under
Wayland, where the window never gets the keyboard)."""

import sys
import time

from gi.repository import GLib

from atspi_client import (EventLog, Failure, action_names, application, counter_shows,
                          do_action, find, find_all, role, showing, showing_alerts, states,
                          wait_until)

display = sys.argv[1]
app = application("Guizzoli")
frame = find(app, "frame", "Guizzoli")
events = EventLog("object:property-change:accessible-name", "focus:",
                  "object:state-changed:focused", "object:state-changed:showing")


def check(holds, why):
    if not holds:
        raise Failure(why)


# What each control is heard as at start-up: role, name, the states it must have and must not
# have, and its actions.
START_UP = [
    ("push button", "Inizia", {"enabled", "focusable", "showing"}, set(), ["Press", "SetFocus"]),
    ("push button", "Stop", {"focusable", "showing"}, {"enabled"}, []),
    ("radio button", "Facile", {"enabled", "showing"}, {"checked"}, ["Toggle", "SetFocus"]),
    ("radio button", "Medio", {"enabled", "showing", "checked"}, set(), ["Toggle", "SetFocus"]),
    ("radio button", "Difficile", {"enabled", "showing"}, {"checked"}, ["Toggle", "SetFocus"]),
    ("radio button", "Impossibile", {"enabled", "showing"}, {"checked"}, ["Toggle", "SetFocus"]),
    # Each counter once: its caption only within the number's name.
    ("label", "Tempo:", set(), {"showing", "visible"}, []),
    ("label", "Tempo: 0", {"showing"}, set(), []),
    ("label", "Centri: 0", {"showing"}, set(), []),
    ("label", "Punteggio: 0", {"showing"}, set(), []),
    ("label", "Tentativi: 0", {"showing"}, set(), []),
    ("push button", "Bersaglio", set(), {"showing", "visible"}, ["Press"]),
    ("menu item", "Inizia", set(), set(), ["Press"]),
    ("menu item", "Stop", set(), set(), ["Press"]),
    ("menu item", "Esci", set(), set(), ["Press"]),
    ("menu item", "Informazioni", set(), set(), ["Press"]),
]
for wanted, name, having, lacking, actions in START_UP:
    control = find(frame, wanted, name)
    found = states(control)
    check(having <= found, f"{wanted} {name!r} is not {having - found}")
    check(not lacking & found, f"{wanted} {name!r} is {lacking & found}")
    check(action_names(control) == actions,
          f"{wanted} {name!r} offers {action_names(control)}, not {actions}")
# The levels are members of their frame.
levels = [a.name for a in find(frame, "panel", "Difficoltà:") if role(a) == "radio button"]
check(levels == ["Facile", "Medio", "Difficile", "Impossibile"], f"Difficoltà: holds {levels}")
decoys = find_all(frame, "push button", "Esca")
check(len(decoys) == 2, f"{len(decoys)} decoys named Esca")
for decoy in decoys:
    check(not {"showing", "visible"} & states(decoy), "a decoy shows before any game")
# The play area is a part of the window, whose invitation is a notification.
play_area = find(frame, "panel", "Area di gioco")
INVITATION = "Clicca sul pulsante 'Inizia'"
check(play_area.description == INVITATION, f"the play area invites with {play_area.description!r}")
invitation = find(play_area, "notification", INVITATION)
check({"showing", "visible"} <= states(invitation), "the invitation is not there")
print("the window's controls are heard as they are, with their states and actions")


def name_changes(label_prefix):
    return [name for kind, role, name, _ in events.of("object:property-change:accessible-name")
            if role == "label" and name.startswith(label_prefix)]


def focused_since_cleared():
    return [(role, name) for kind, role, name, _ in events.of("focus:")]


def invitation_shown():
    """The invitation has appeared, once, since the events were last cleared."""
    return [(role, name, shown) for kind, role, name, shown
            in events.of("object:state-changed:showing") if role == "notification"] == [
        ("notification", INVITATION, 1)]


def start_game(level):
    do_action(find(frame, "radio button", level), "Toggle")
    wait_until(lambda: "checked" in states(find(frame, "radio button", level)), level + " chosen")
    events.clear()
    do_action(find(frame, "push button", "Inizia"), "Press")
    wait_until(lambda: "Tempo: 20" in name_changes("Tempo"), "the game to start")
    target = find(frame, "push button", "Bersaglio")
    wait_until(lambda: {"showing", "visible"} <= states(target), "the target shown")
    return target


def open_box():
    boxes = showing_alerts(app)
    return boxes[0] if len(boxes) == 1 else None


def read_and_close_box(text, focus_after):
    """Waits for the box, checks it is an alert named by the program holding `text`, closes it
    with its OK button, and checks the focus that follows (x11 only)."""
    box = wait_until(open_box, f"the box {text!r}")
    check(box.name == "Guizzoli", f"the box is named {box.name!r}")
    texts = [a.name for a in find_all(box, "label") if a.name]
    check(texts == [text], f"the box reads {texts}, not {text!r}")
    # The alert's own text is the message too: a screen reader that reads it before the labels
    # passes over a short label as a likely caption. No description, which would be read twice.
    own_text = box.queryText().getText(0, -1)
    check(own_text == text, f"the box's own text is {own_text!r}")
    check(box.description == "", f"the box is described as {box.description!r}")
    ok = find(box, "push button", "OK")
    if display == "x11":
        wait_until(lambda: "focused" in states(ok), f"the focus on the OK of {text!r}")
    events.clear()
    do_action(ok, "Press")
    wait_until(lambda: not showing(box), f"{text!r} closed")
    if display == "x11":
        wait_until(lambda: focused_since_cleared(), f"a focus after {text!r}")
        wait_until(lambda: "active" in states(frame) or open_box(), f"the window after {text!r}")
        if focus_after == "Inizia":
            wait_until(lambda: "enabled" in states(find(frame, "push button", "Inizia")),
                       "the game to end")
            wait_until(invitation_shown, f"the invitation shown after {text!r}")
        check(focused_since_cleared() == [("push button", focus_after)],
              f"after {text!r} the focus went to {focused_since_cleared()}, "
              f"not the {focus_after} push button alone")
    print(f"heard the alert {text!r}, closed it with OK"
          + (f", then the focus on {focus_after}" if display == "x11" else ""))


# Each tick is heard as the countdown's new name, one step at a time.
start_game("Facile")
check(not {"showing", "visible"} & states(invitation), "the invitation stays during a game")
wait_until(lambda: "Tempo: 18" in name_changes("Tempo"), "two ticks")
ticks = name_changes("Tempo")
check(ticks[:3] == ["Tempo: 20", "Tempo: 19", "Tempo: 18"], f"the countdown was heard as {ticks}")
print("each tick was heard as the countdown's new name:", ", ".join(ticks[:3]))
do_action(find(frame, "push button", "Stop"), "Press")
read_and_close_box("Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!", "Inizia")

# A game of each verdict band, played with the press action, stopped with Stop's.
BANDS = [
    ("Facile", 21, ["Bravo !!!", "Hai realizzato il nuovo record di centri: 21 centri",
                    "Hai realizzato il nuovo punteggio: 210 punti"]),
    ("Medio", 20, ["Per questa volta ce l'hai fatta !!!"]),
    ("Difficile", 6, ["Devi essere più veloce; ritenta"]),
    ("Impossibile", 5, ["Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!"]),
]
for level, hits, boxes in BANDS:
    target = start_game(level)
    if level == "Difficile":
        # A decoy's reproach, its box closed, leaves the focus on Stop as the game goes on.
        do_action(find_all(frame, "push button", "Esca")[0], "Press")
        read_and_close_box("Devi cliccare sul cerchio più chiaro !!!", "Stop")
    for _ in range(hits):
        do_action(target, "Press")
    wait_until(lambda: counter_shows(frame, "Centri", hits), f"{hits} hits counted")
    do_action(find(frame, "push button", "Stop"), "Press")
    for i, text in enumerate(boxes):
        read_and_close_box(text, "OK" if i + 1 < len(boxes) else "Inizia")
    print(f"{level}: {hits} hits pressed over the bus gave the verdict {boxes}")

# After a game the circles are neither there to see nor to find.
for circle in [find(frame, "push button", "Bersaglio")] + find_all(frame, "push button", "Esca"):
    check(not {"showing", "visible"} & states(circle),
          f"after the game {circle.name} is {states(circle)}")
print("after the game the circles are neither showing nor visible")

def board():
    """What the player's commands could change: the counters but the countdown, the checked
    level, which buttons take a press, whether the target shows."""
    counters = sorted(a.name for a in find_all(frame, "label")
                      if a.name.split(":")[0] in ("Centri", "Punteggio", "Tentativi"))
    checked = [a.name for a in find_all(frame, "radio button") if "checked" in states(a)]
    enabled = [a.name for a in find_all(frame, "push button")
               if a.name in ("Inizia", "Stop") and "enabled" in states(a)]
    showing = "showing" in states(find(frame, "push button", "Bersaglio"))
    return counters, checked, enabled, showing


def answered_at_once(accessible, action):
    """Does the action and checks that its answer came within a second: a screen reader is never
    kept waiting while a box is open, nor for a box's whole life."""
    name = accessible.name
    started = time.monotonic()
    do_action(accessible, action)
    took = time.monotonic() - started
    check(took < 1.0, f"{action} on {name!r} was answered after {took:.1f} s")


MENU = [("menu item", name, "Press") for name in ("Inizia", "Stop", "Esci", "Informazioni")]
IDLE = [("push button", "Inizia", "Press"), ("push button", "Inizia", "SetFocus")] + [
    ("radio button", level, action) for level in ("Facile", "Medio", "Difficile", "Impossibile")
    for action in ("Toggle", "SetFocus")] + [("push button", "Bersaglio", "Press")]
PLAYING = [("push button", "Stop", "Press"), ("push button", "Stop", "SetFocus"),
           ("push button", "Bersaglio", "Press")]


def nothing_reaches_the_window_behind_the_box(commands):
    """Opens F1's box with the menu's Informazioni and does every command behind it: none changes
    the board or takes the box's place, and each is answered at once. Then closes the box."""
    before = board()
    answered_at_once(find(frame, "menu item", "Informazioni"), "Press")
    box = wait_until(open_box, "F1's box")
    for wanted, name, action in commands + MENU:
        answered_at_once(find(frame, wanted, name), action)
        check(open_box() == box, f"after {action} on the {wanted} {name!r} the box is not the "
              "one open")
        check(board() == before, f"{action} on the {wanted} {name!r} behind the box made the "
              f"board {board()}, not {before}")
    do_action(find(box, "push button", "OK"), "Press")
    wait_until(lambda: open_box() is None, "F1's box closed")
    print(f"behind F1's box, {len(commands + MENU)} actions were answered at once and changed "
          "nothing")


# Behind a box a screen reader's actions reach nothing, idle or during a game; once it is closed,
# the same actions act.
nothing_reaches_the_window_behind_the_box(IDLE)
answered_at_once(find(frame, "radio button", "Facile"), "Toggle")
wait_until(lambda: "checked" in states(find(frame, "radio button", "Facile")), "Facile chosen")
answered_at_once(find(frame, "menu item", "Inizia"), "Press")
target = find(frame, "push button", "Bersaglio")
wait_until(lambda: "showing" in states(target), "a game started by the menu's Inizia")
nothing_reaches_the_window_behind_the_box(PLAYING)
answered_at_once(target, "Press")
wait_until(lambda: counter_shows(frame, "Centri", 1), "the hit counted")
answered_at_once(find(frame, "push button", "Stop"), "Press")
read_and_close_box("Ti consiglio una caraffa di caffè ed un paio d'occhiali !!!", "Inizia")
print("once the box was closed, Toggle, the menu's Inizia, the target's and Stop's Press acted")

# The menu's Esci ends the program for a screen reader's user too. Its answer is queued on the bus
# before the window closes, but a program that ends at once, as it does on Wayland, may go before
# the bus has sent it.
try:
    do_action(find(frame, "menu item", "Esci"), "Press")
except GLib.GError as error:
    check("disconnected" in error.message, f"Esci's press action failed: {error.message}")
