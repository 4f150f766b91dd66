"""Prints where the running game's object of role ROLE named NAME stands on the screen, as the
bus tells a screen reader: "x y width height" of the whole widget, the part its parent hides
included. Pixels show only what is left unclipped, so a circle pushed past the play area's edge
still looks as if it were inside. Usage: place_on_the_bus.py ROLE NAME"""

import sys

import pyatspi

from atspi_client import application, find

frame = find(application("Guizzoli"), "frame", "Guizzoli")
box = find(frame, sys.argv[1], sys.argv[2]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
print(box.x, box.y, box.width, box.height)
