"""Prints where the running game's push button named NAME stands on the screen, as the bus tells
a screen reader: "x y width height" of the whole widget, the part the play area hides included.
Pixels show only what is left unclipped, so a circle pushed past the area's edge still looks as
if it were inside. Usage: place_on_the_bus.py NAME"""

import sys

import pyatspi

from atspi_client import application, find

frame = find(application("Guizzoli"), "frame", "Guizzoli")
box = find(frame, "push button", sys.argv[1]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
print(box.x, box.y, box.width, box.height)
