"""Reading the game over the accessibility bus as an assistive technology does, for the tests in
this folder: the program's objects found by role and name, their actions done, and the bus's
events gathered while waiting, each wait bounded in seconds."""

import os
import time

import pyatspi
from gi.repository import GLib

# A ceiling only a stuck program reaches: the tests' one figure for it, set by x_session.sh.
PATIENCE = float(os.environ["GUIZZOLI_PATIENCE_SECONDS"])


class Failure(Exception):
    """What the program showed the bus was not what a listener is to meet."""


def wait_until(condition, what, patience=PATIENCE):
    """Handles the bus's events until condition() holds; fails with `what` after `patience`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + patience
    while True:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("gave up waiting for " + what)
        time.sleep(0.01)


def role(accessible):
    """The object's role, named as pyatspi names it. The bus's own role names are the library's
    words and change with it (at-spi2-core 2.56 calls a push button a "button"): the role behind
    them does not."""
    return pyatspi.role.ROLE_NAMES[pyatspi.Role(int(accessible.getRole()))]


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def gone_from_the_bus(error):
    """Whether the bus refused a call because its object no longer exists: a box that closed
    between being listed and being asked."""
    return isinstance(error, GLib.GError) and "No such object path" in error.message


def showing(accessible, wanted_role=None):
    """Whether the object is on screen (and has `wanted_role`, if given). An object gone from the
    bus shows nothing: a box can close while it is being read, and asking it then fails."""
    try:
        return ((wanted_role is None or role(accessible) == wanted_role)
                and "showing" in states(accessible))
    except GLib.GError as error:
        if gone_from_the_bus(error):
            return False
        raise


def showing_alerts(app):
    """The program's message boxes on screen, in the order the bus lists them."""
    return [a for a in app if a is not None and showing(a, "alert")]


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def find_all(root, wanted, name=None):
    return [a for a in descendants(root)
            if role(a) == wanted and (name is None or a.name == name)]


def counter_names(root, caption):
    """The names of the labels of `root` that show the counter captioned `caption`: one,
    "CAPTION: NUMBER", where the counter is shown once."""
    return [a.name for a in find_all(root, "label") if a.name.startswith(caption + ": ")]


def counter_shows(root, caption, number):
    """Whether the counter captioned `caption` shows `number`, and only once: a look that finds
    no such label is a miss to look again after, not a failure."""
    return counter_names(root, caption) == [f"{caption}: {number}"]


def find(root, wanted, name):
    """The one object of `root` with this role and name."""
    found = find_all(root, wanted, name)
    if len(found) != 1:
        raise Failure(f"{len(found)} objects are a {wanted} named {name!r}, not one")
    return found[0]


def action_names(accessible):
    try:
        actions = accessible.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(i) for i in range(actions.nActions)]


def do_action(accessible, name):
    """Does the named action, as a screen reader's user asks for it."""
    actions = action_names(accessible)
    if name not in actions:
        raise Failure(f"{role(accessible)} {accessible.name!r} offers {actions}, "
                      f"not {name}")
    accessible.queryAction().doAction(actions.index(name))


def application(name, patience=PATIENCE):
    """The program registered on the bus under `name`, once it has shown its main window."""
    def registered():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        return None
    return wait_until(registered, f"{name} on the accessibility bus", patience)


class EventLog:
    """Every event of the given kinds since it was made (or last cleared), as
    (type, role, name, detail1), the source read as the event arrived."""

    def __init__(self, *kinds):
        self.events = []
        self.kinds = kinds
        for kind in kinds:
            pyatspi.Registry.registerEventListener(self._note, kind)

    def _note(self, event):
        try:
            source = (role(event.source), event.source.name)
        except Exception:  # the object was gone before it could be read: a box just closed
            source = (None, None)
        self.events.append((event.type, *source, event.detail1))

    def clear(self):
        self.events = []

    def of(self, kind):
        return [e for e in self.events if e[0].startswith(kind)]
