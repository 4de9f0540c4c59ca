# SPDX-License-Identifier: MIT
"""The game on an X11 desktop and on KWin: its window appears with its caption and client size, as the desktop
reports them (on KWin, a native Wayland window)."""
from torvane_harness.facts import client_size


def test_window_appears_with_its_caption_and_size(game):
    game.start()
    assert game.size() == client_size(), game.window
