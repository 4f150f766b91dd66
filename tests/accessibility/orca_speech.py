"""What Orca says, read from its debug log as it grows: every `SPEECH OUTPUT` line, its text
whole even where it runs over several lines of the log, which indents the lines after the first."""

import re

from atspi_client import PATIENCE, Failure, wait_until

# Orca closes a text that ends in a letter or digit with a full stop when it pauses after it,
# which depends on what it goes on to say: the stop is not part of the text.
CLOSING_STOP = re.compile(r"(?<=[^\W_])\.$")
CACHE_CLEARED = "GENERATOR: Clearing cache."
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\[?\{'established'", re.DOTALL)


class OrcaSpeech:
    def __init__(self, log_path, echo_in_turn=True):
        self.log_path = log_path
        # Orca 48, busy as a key comes, may echo it after what the key set off.
        self.echo_in_turn = echo_in_turn
        self.heard = 0  # how many of the lines spoken so far the test has taken in

    def lines(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            spoken = SPOKEN.findall(log.read().replace("\r\n", "\n"))
        return [CLOSING_STOP.sub("", re.sub(r"\n +", "\n", text)) for text in spoken]

    def until(self, last, what, patience=PATIENCE):
        """The lines spoken since the previous call, up to and including the first that is
        `last` (a string, one of a tuple of strings, or a predicate on the line); fails after
        `patience` seconds."""
        def spoken():
            new = self.lines()[self.heard:]
            for i, line in enumerate(new):
                if (last(line) if callable(last) else
                        line in last if isinstance(last, tuple) else line == last):
                    return new[:i + 1]
            return None
        said = wait_until(spoken, f"Orca to say {what}", patience)
        self.heard += len(said)
        return said

    def expect(self, expected, what, key=None):
        """Orca says `expected`, exactly these lines in this order and nothing in between, after
        echoing the `key` pressed, if one is given. A line expected may be a tuple of the ways
        Orca words it. Where Orca echoes keys out of turn, the echo may come anywhere, once."""
        said = self.until(expected[-1], what) if expected else []
        if key is not None and key not in said:
            said += self.until(key, f"{what}: the key's echo")
        heard = list(said)
        if key is not None and (self.echo_in_turn or heard.count(key) != 1):
            heard = heard[1:] if heard[:1] == [key] else heard + ["(no echo of the key first)"]
        elif key is not None:
            heard.remove(key)
        if len(heard) != len(expected) or not all(
                line == wanted or (isinstance(wanted, tuple) and line in wanted)
                for line, wanted in zip(heard, expected)):
            raise Failure(f"for {what} Orca said {said}, not {expected} after {key!r}")
        print(f"{what}: " + " | ".join(said))

    def generated_anew(self, what, patience=PATIENCE):
        """Waits until Orca 48 next drops what it has generated for objects, which it keeps up to
        two seconds and logs as it drops: until then a review reads an object's name as Orca
        first generated it, whatever the name has become since."""
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            before = log.read().count(CACHE_CLEARED)

        def cleared():
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read().count(CACHE_CLEARED) > before
        wait_until(cleared, f"Orca to generate {what} anew", patience)
