# SPDX-License-Identifier: MIT
"""Orca in a GNOME session on Wayland (desktop layout): with NumLock on the keypad plays and each notice is
spoken once; with it off, the keypad stays Orca's. Skipped where mutter offers screen readers no keyboard
monitor (before GNOME 48 Orca hears no keys on Wayland)."""
import time

from torvane_harness.keyboard import TAB
from torvane_harness.waiting import wait_for
from torvane_harness.words import PLAYER, ROUND, START


def test_keypad_plays_with_numlock_on_and_stays_orcas_with_it_off(orca, keyboard, game):
    orca.start()
    notices = orca.notices()
    game.start()
    # On a busy machine a second Tab can go out before the first is seen: any hand button Orca reads will do.
    wait_for(lambda: any(hand in notices.said() for hand in PLAYER.values()), 30, 'Orca to read the focused button',
             orca.step)
    notices.skip()
    keyboard.numlock(True)
    keyboard.keys('.')
    notices.expect(START)
    keyboard.keys('2')
    assert ROUND.fullmatch(notices.next(matches=ROUND.fullmatch)).group(2) == PLAYER['2']
    # NumLock off, keypad 1 is Orca's (flat review): it speaks for itself and the round goes on, to stop at
    # keypad 2 with NumLock on.
    keyboard.keys('.')
    notices.expect(START)
    keyboard.numlock(False)
    before = len(orca.utterances)
    keyboard.keys('1')
    wait_for(lambda: len(orca.utterances) > before, 10, 'Orca to act on keypad 1 with NumLock off', orca.step)
    time.sleep(0.5)  # the rest of what Orca says for itself
    notices.skip()
    keyboard.numlock(True)
    keyboard.keys('2')
    said = notices.next(matches=ROUND.fullmatch)
    assert ROUND.fullmatch(said).group(2) == PLAYER['2'], f'keypad 1 with NumLock off reached the game: {said}'
    # A key Orca speaks, then nothing more than checked: each notice said once.
    before = len(orca.utterances)
    keyboard.code(TAB)
    wait_for(lambda: len(orca.utterances) > before, 10, 'Orca to read the next button', orca.step)
    notices.once()
    assert game.errors() == ''
