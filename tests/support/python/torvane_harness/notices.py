# SPDX-License-Identifier: MIT
"""The game's notices as they come, checked in order, from whatever hears them (the accessibility bus, Orca)."""
import pytest

from .waiting import wait_for
from .words import ROUND


class Notices:
    """The game's notices as they come, checked in order. `said` returns everything heard so far, each item
    the game's words or None for anything else; `step` waits a moment and takes in what came meanwhile.
    A notice is looked for from where the last one was found; what lies between may be other speech (a
    button read as the focus reaches it, its tooltip, Orca's own words), never a notice again. `then`, where
    given, is called with each notice found before it is returned: a listener taking it in before the next
    key."""

    def __init__(self, said, step, then=None):
        self.said, self.step, self.then = said, step, then
        self.heard = []   # the notices found, in order
        self.at = 0       # how much of what was said has been looked at
        self.passed = []  # what was passed over on the way

    def _find(self, matches, seconds, what):
        found = []

        def look():
            said = self.said()
            while self.at < len(said):
                self.at += 1
                words = said[self.at - 1]
                if words is not None and matches(words):
                    found.append(words)
                    return True
                self.passed.append(words)
            return False
        try:
            wait_for(look, seconds, what, self.step)
        except pytest.fail.Exception as failure:
            pytest.fail(f'{failure}; heard meanwhile: {self.passed[-6:]}', pytrace=False)
        self.heard.append(found[0])
        if self.then:
            self.then(found[0])
        return found[0]

    def next(self, seconds=10, matches=lambda words: True):
        """The next notice that matches (by default, whatever is said next)."""
        return self._find(matches, seconds, f'a notice after {self.heard[-1:] or "none"}')

    def expect(self, expected, seconds=10):
        self._find(lambda w: w == expected, seconds, f'"{expected}" after {self.heard[-1:] or "none"}')

    def perhaps(self, expected, otherwise, seconds=10):
        """Takes the expected notice if it comes before one that matches otherwise, which is left for the next
        look; returns whether it came."""
        if self._find(lambda w: w == expected or otherwise(w), seconds, f'"{expected}" or what follows') == expected:
            return True
        self.heard.pop()
        self.at -= 1
        return False

    def skip(self):
        """Passes over everything said so far (what a reader says for itself)."""
        self.step()
        self.at = len(self.said())

    def once(self):
        """Fails where a notice was said more than once: found again among what was passed over."""
        self.skip()
        again = [w for w in self.passed if w is not None and (w in self.heard or ROUND.fullmatch(w))]
        if again:
            pytest.fail(f'notices said again: {again}', pytrace=False)
