# SPDX-License-Identifier: MIT
"""The game on KWin with the output scaled as System Settings scales it, by 1.25 and 1.5: the window keeps its
logical size, and the title picture is drawn crisp at the output's own pixels, each a colour of the picture
pixel under it as the game shows it unscaled on X11. KWin 6 with Qt 6.8 (Debian 13) speak fractional scale, and
the game draws at the output's scale itself (KWin 6 takes the scale from its output settings, as System Settings
writes them); KWin 5 (Debian 12) offers a client only whole scales, and KWin
brings what Qt 6.4 draws to the output's scale."""
import filecmp
import math
import re
import time

import pytest

from torvane_harness.displays import KWin, X11
from torvane_harness.facts import client_size, title_box
from torvane_harness.game import Game
from torvane_harness.pictures import Xwd
from torvane_harness.waiting import wait_for

SCALES = (1.25, 1.5)
BORDER = 2  # the title's sunken border, in logical pixels, drawn by the style rather than from the picture


@pytest.fixture(params=SCALES, ids=str)
def scaled(request, session):
    """KWin at the scale, the game shown on it."""
    display = session.display = KWin(session, scale=request.param)
    game = Game(session, display).start()
    return display, game, request.param


def test_the_window_keeps_its_logical_size(scaled):
    """KWin 6 gives the size it shows, whole device pixels, in logical ones: 751 at 1.25 is 938.75 device
    pixels, shown as 939, and told as 751.2. Within a device pixel is the same size."""
    _, game, ratio = scaled
    assert all(abs(got - wanted) * ratio < 1 for got, wanted in zip(game.size(), client_size())), game.window


def settled_shot(display, path):
    """The display's screen once the window's first frames have come: two shots a moment apart the same."""
    def still():
        display.shot(path)
        time.sleep(0.2)
        display.shot(path + '.again')
        return filecmp.cmp(path, path + '.again', shallow=False)
    wait_for(still, 30, 'the window to stay the same')
    return Xwd(path)


def title_pixels(picture, left, top, ratio):
    """The title's pixels that lie wholly inside its picture, as device pixels of a window whose client area
    starts at (left, top) on the screen, each with the logical pixel it lies in."""
    box_left, box_top, width, height = title_box()
    inner = (box_left + BORDER, box_top + BORDER, box_left + width - BORDER, box_top + height - BORDER)
    for y in range(math.ceil(inner[1] * ratio), math.floor(inner[3] * ratio)):
        for x in range(math.ceil(inner[0] * ratio), math.floor(inner[2] * ratio)):
            yield picture.pixel(left + x, top + y), (int((x + 0.5) / ratio), int((y + 0.5) / ratio))


def test_the_title_picture_stays_crisp(scaled, session):
    kwin, game, ratio = scaled
    scaled_picture = settled_shot(kwin, f'{session.home}/scaled.xwd')
    # The same window unscaled: the game on an X display of the session's own.
    plain = X11(session)
    reference = Game(session, plain).start()
    origin = [int(v) for v in re.findall(r'Absolute upper-left [XY]: +(-?\d+)', reference.window)]
    unscaled = settled_shot(plain, f'{session.home}/plain.xwd')
    left, top = round(game.window['x'] * ratio), round(game.window['y'] * ratio)
    for colour, (x, y) in title_pixels(scaled_picture, left, top, ratio):
        # Nearest neighbour: the colour of the logical pixel under it, or of one beside it (the rounding of
        # the pixel's edge).
        near = {unscaled.pixel(origin[0] + nx, origin[1] + ny) for ny in (y - 1, y, y + 1) for nx in (x - 1, x, x + 1)}
        assert colour in near, f'device pixel of logical {x},{y} at {ratio}: {colour} is none of {near}'
