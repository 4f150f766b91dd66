"""What Orca says, read from its debug log as it grows: every `SPEECH OUTPUT` line, its text
whole even where it runs over several lines of the log, which indents the lines after the first."""

import re

from atspi_client import Failure, wait_until

# Orca closes a text that ends in a letter or digit with a full stop when it pauses after it,
# which depends on what it goes on to say: the stop is not part of the text.
CLOSING_STOP = re.compile(r"(?<=[^\W_])\.$")
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\[?\{'established'", re.DOTALL)


class OrcaSpeech:
    def __init__(self, log_path):
        self.log_path = log_path
        self.heard = 0  # how many of the lines spoken so far the test has taken in

    def lines(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            spoken = SPOKEN.findall(log.read().replace("\r\n", "\n"))
        return [CLOSING_STOP.sub("", re.sub(r"\n +", "\n", text)) for text in spoken]

    def until(self, last, what, patience=20.0):
        """The lines spoken since the previous call, up to and including the first that is
        `last` (a string, or a predicate on the line); fails after `patience` seconds."""
        def spoken():
            new = self.lines()[self.heard:]
            for i, line in enumerate(new):
                if (last(line) if callable(last) else line == last):
                    return new[:i + 1]
            return None
        said = wait_until(spoken, f"Orca to say {what}", patience)
        self.heard += len(said)
        return said

    def expect(self, expected, what):
        """Orca says `expected`, exactly these lines in this order, and nothing in between."""
        said = self.until(expected[-1], what)
        if said != expected:
            raise Failure(f"for {what} Orca said {said}, not {expected}")
        print(f"{what}: " + " | ".join(said))
