"""Reads what the running game shows a player, over the accessibility bus, and waits until it is
exactly what is expected; exits 1 with what it read instead. The words on the screen are the
ones the bus carries, so a test reads the number or the text itself rather than a change of
pixels. Usage:
    read_on_the_bus.py counter CAPTION NUMBER   the counter captioned CAPTION shows NUMBER
    read_on_the_bus.py alert TEXT               the newest message box shown holds TEXT"""

import sys

from atspi_client import Failure, application, counter_names, counter_shows, showing_alerts, wait_until


def shown_alert_texts(app):
    return [a.queryText().getText(0, -1) for a in showing_alerts(app)]


def main(kind, *expected):
    app = application("Guizzoli")
    if kind == "counter" and len(expected) == 2:
        caption, number = expected
        wanted = f"{caption}: {number}"
        read = lambda: counter_names(app, caption)
        holds = lambda: counter_shows(app, caption, number)
    elif kind == "alert" and len(expected) == 1:
        wanted = expected[0]
        read = lambda: shown_alert_texts(app)
        holds = lambda: read()[-1:] == [wanted]
    else:
        raise SystemExit(__doc__)
    try:
        wait_until(holds, repr(wanted))
    except Failure:
        print(f"the bus shows {read()!r}, not {wanted!r}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
