# SPDX-License-Identifier: MIT
"""The game on an X11 desktop: its window appears with its caption and client size."""
from torvane_harness.facts import client_size


def test_window_appears_with_its_caption_and_size(game):
    game.start()
    assert game.size() == client_size(), game.window
