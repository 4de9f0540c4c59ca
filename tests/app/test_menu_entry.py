# SPDX-License-Identifier: MIT
"""The game started from its desktop entry, as a desktop's menu starts it: the entry's command is the game
under test, and its window comes up; started with a launch's start-up id, as a launcher gives one to an entry
with StartupNotify=true, the window carries the id for the window manager and the game tells the launch it has
started."""
import os

from torvane_harness import menu_entry
from torvane_harness.x_startup import StartupNotification


def test_the_menu_entry_starts_the_game(session, game):
    game.start(command=menu_entry.command(session))


def test_a_launch_with_a_startup_id_hears_that_the_game_started(session, desktop, game):
    assert 'StartupNotify=true' in menu_entry.lines(), 'a launcher makes a start-up id only where the entry asks'
    startup = StartupNotification(os.environ['DISPLAY'])
    launch = startup.new('Torvane')
    game.start(command=menu_entry.command(session), env={'DESKTOP_STARTUP_ID': launch})
    startup.wait_for(f'remove: ID={launch}')
    window = int(game.window.split('Window id: ', 1)[1].split()[0], 16)
    # Qt 6.4 puts the id on the client leader and takes it off once the window shows, where the listener sees
    # it; Qt 6.8's is not seen there in time (Debian 13). The remove: message above is the proof on both; no
    # window may carry any other id.
    seen = startup.startup_id_of(window)
    assert seen in (launch, None), f'the window carries another start-up id: {seen}'
    assert set(startup.ids.values()) <= {launch}, f'the start-up ids seen: {startup.ids}'
