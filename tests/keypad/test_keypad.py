# SPDX-License-Identifier: MIT
"""The game in a real display server, X11 (Xvfb) or native Wayland (headless sway, KWin): a round plays from the
keypad with NumLock on and with it off, keys coming with real key codes as from hardware, and other keys
change nothing."""
import filecmp
import itertools
import os
import time

import pytest

from torvane_harness.facts import client_size
from torvane_harness.waiting import wait_for

# Keys the game must not act on, nor let move the focus: evdev codes of main-row 1 2 3 and ., the letters
# a b c n and `, keypad 5 and +, and keypad 1 2 3 0 once a round has stopped.
OTHERS = (2, 3, 4, 52, 30, 48, 46, 49, 41, 76, 78, 79, 80, 81, 82)


class Screen:
    """Screenshots of the display, compared as files."""

    def __init__(self, desktop, folder):
        self.desktop, self.folder, self.count = desktop, folder, itertools.count()

    def shot(self):
        path = os.path.join(self.folder, f'shot-{next(self.count)}')
        self.desktop.shot(path)
        return path

    def changed_since(self, before):
        return not filecmp.cmp(before, self.shot(), shallow=False)

    def running(self):
        """The roulette changes the pictures every 40 ms: running means some later shot differs."""
        first = self.shot()
        return any(self.changed_since(first) for _ in range(10))

    def settle(self):
        """The first frames may come late on a busy machine: waits until the window stays the same."""
        def still():
            first = self.shot()
            time.sleep(0.2)
            return not self.changed_since(first)
        wait_for(still, 30, 'the window to stay the same')


@pytest.fixture
def screen(session, desktop):
    folder = os.path.join(session.home, 'shots')
    os.mkdir(folder)
    return Screen(desktop, folder)


def test_a_round_plays_from_the_keypad_with_numlock_on_and_off(keyboard, game, screen):
    game.start()
    assert game.size() == client_size(), game.window
    screen.settle()
    # Scissors with NumLock on, then rock: the player's hand on screen shows each round was played.
    for numlock, hand in ((True, 80), (False, 79)):  # keypad 2, keypad 1
        keyboard.numlock(numlock)
        start = screen.shot()
        assert not screen.running(), f'the roulette runs before any key (NumLock {numlock})'
        keyboard.code(83)  # keypad decimal point
        assert screen.running(), f'keypad . started no round (NumLock {numlock})'
        keyboard.code(hand)
        time.sleep(0.5)
        assert not screen.running(), f'keypad key {hand} did not stop the round (NumLock {numlock})'
        assert screen.changed_since(start), f'the round left no result on screen (NumLock {numlock})'
        before = screen.shot()
        for key in OTHERS:
            keyboard.code(key)
            time.sleep(0.2)
            assert not screen.changed_since(before), f'key {key} changed the window (NumLock {numlock})'
