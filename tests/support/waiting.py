"""The browser tests' one way to wait: a condition asked again and again, for a bounded time."""

import time


def wait_until(condition, what, seconds=10.0, explain=None):
    """The condition's first true answer, asked again until `seconds` have passed; a failure
    says what it waited for, and what `explain` answers then."""
    deadline = time.monotonic() + seconds
    while True:
        answer = condition()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {seconds} s for {what}"
                                 + (f": {explain()}" if explain else ""))
        time.sleep(0.02)
