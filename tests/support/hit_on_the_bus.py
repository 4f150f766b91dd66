"""Hits the running game's target with its press action over the accessibility bus, as a screen
reader's user does, as many times as asked. Usage: hit_on_the_bus.py HITS"""

import sys

from atspi_client import application, do_action, find

frame = find(application("Guizzoli"), "frame", "Guizzoli")
target = find(frame, "push button", "Bersaglio")
for _ in range(int(sys.argv[1])):
    do_action(target, "Press")
