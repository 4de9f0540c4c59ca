# SPDX-License-Identifier: MIT
"""The game on an X11 desktop: its window appears with its caption and client size."""
import re

from torvane_harness.facts import client_size


def test_window_appears_with_its_caption_and_size(game):
    game.start()
    width, height = client_size()
    assert re.search(rf'Width: {width}$', game.window, re.M), game.window
    assert re.search(rf'Height: {height}$', game.window, re.M), game.window
