# SPDX-License-Identifier: MIT
"""The game launched from its menu entry on a desktop that keeps the keyboard from a new window unless the launch
brings a token (GNOME's mutter and KWin at their strictest), by a launcher that holds the keyboard and starts the
entry on Return: with the token it asked its desktop for, the game comes up with the keyboard and the keypad plays
a round at once; started plainly, the keys stay with the launcher. The second case is what shows the first can
fail: the desktop's policy is what it meets. Each key goes only once the desktop has settled where the keyboard
is: a key pressed while the game's request is on its way would go to the launcher and, on mutter, outdate the
token (it holds only while the key press it was asked with is the latest)."""
import pytest

from torvane_harness import menu_entry
from torvane_harness.keyboard import KEYPAD
from torvane_harness.launcher import Launcher
from torvane_harness.words import PLAYER, ROUND, START


@pytest.fixture
def launcher(request, session, desktop, keyboard):
    started = Launcher(session, desktop, menu_entry.installed(session), token=request.param)
    started.take_keyboard()
    return started


@pytest.mark.guard_focus
@pytest.mark.parametrize('launcher', [True], ids=['with_a_token'], indirect=True)
def test_a_launch_with_its_token_comes_up_with_the_keyboard(accessibility, keyboard, launcher, game):
    notices = accessibility.notices()
    game.start(launcher=launcher)
    assert game.token, 'the launcher made no token for the entry'
    launcher.wait_for_focus_lost()
    game.wait_for_keyboard()
    keyboard.keys('.')
    notices.expect(START)
    keyboard.keys('2')
    said = notices.next(matches=ROUND.fullmatch)
    assert ROUND.fullmatch(said).group(2) == PLAYER['2'], f'the round is said with the player\'s hand: {said}'
    assert not set(launcher.heard()) & set(KEYPAD.values()), f'keypad keys went to the launcher: {launcher.keys}'
    assert game.errors() == ''


@pytest.mark.guard_focus
@pytest.mark.parametrize('launcher', [False], ids=['without_a_token'], indirect=True)
def test_a_plain_launch_leaves_the_keyboard_with_the_launcher(accessibility, desktop, keyboard, launcher, game):
    if desktop.admits_untokened:
        pytest.skip(desktop.admits_untokened)
    notices = accessibility.notices()
    game.start(launcher=launcher)
    assert game.token is None
    assert not desktop.focused_on_map(), 'the desktop gave a window launched without a token the keyboard'
    keyboard.keys('.')
    launcher.wait_for_key(KEYPAD['.'])
    assert launcher.focused, 'the launcher lost the keyboard'
    notices.step()
    assert START not in notices.said(), 'the game had the keyboard without a token'
