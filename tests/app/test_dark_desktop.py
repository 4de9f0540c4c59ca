# SPDX-License-Identifier: MIT
"""The game on an X11 desktop in qt6ct's "darker" scheme: every caption reads on its face, the desktop's own
dark faces and the game's pink and light-blue ones, before, during and after a round."""
import os
import subprocess

import pytest
from caption_contrast import judge

from torvane_harness.facts import caption
from torvane_harness.waiting import wait_for

SCHEME = '/usr/share/qt6ct/colors/darker.conf'
# Caption areas in window pixels: each button 7 pixels in, clear of its bevel and focus frame; the start
# button between the two score fields that lie on it.
START, ROCK, SCISSORS, PAPER = '290,223,460,289', '207,311,305,401', '327,311,425,401', '447,311,545,401'
PINK, BLUE, DARK = 'ff80ff', '8080ff', '424245'


@pytest.fixture
def dark_desktop(session):
    if not os.path.exists(SCHEME):
        pytest.skip('qt6ct\'s colour schemes are missing: install qt6ct')
    folder = os.path.join(session.env['XDG_CONFIG_HOME'], 'qt6ct')
    os.makedirs(folder)
    with open(os.path.join(folder, 'qt6ct.conf'), 'w') as conf:
        conf.write(f'[Appearance]\ncolor_scheme_path={SCHEME}\ncustom_palette=true\nstyle=Fusion\n')
    return {'QT_QPA_PLATFORMTHEME': 'qt6ct'}


def painted(session, moment, *checks):
    """Waits for the window to be painted as wanted; the figures are printed either way."""
    picture = os.path.join(session.artefacts, f'{moment}.xwd')
    seen = []

    def as_wanted():
        with open(picture, 'wb') as file:
            subprocess.run(['xwd', '-silent', '-name', caption()], env=session.env, stdout=file, check=True)
        ok, seen[:] = judge(picture, checks)
        return ok
    try:
        wait_for(as_wanted, 15, f'the window painted as wanted at the {moment}')
    finally:
        print(f'{moment}:', *seen, sep='\n  ')


def test_captions_read_before_during_and_after_a_round(session, dark_desktop, keyboard, game):
    game.start(env=dark_desktop)
    painted(session, 'title', f'start:{START}:{PINK}', f'rock:{ROCK}:{DARK}')
    keyboard.keys('.')
    painted(session, 'roulette', f'rock:{ROCK}:{PINK}', f'scissors:{SCISSORS}:{PINK}', f'paper:{PAPER}:{PINK}',
            f'start:{START}:{DARK}')
    keyboard.keys('2')
    painted(session, 'chosen', f'scissors:{SCISSORS}:{BLUE}', f'start:{START}:{PINK}', f'rock:{ROCK}:{DARK}')
