# SPDX-License-Identifier: MIT
"""The game started from its desktop entry, as a desktop's menu starts it: the entry's command is the game
under test, and its window comes up."""
import os
import shlex
import shutil

import pytest

from torvane_harness.facts import facts


def entry_command(session):
    """The entry's command, with the game's folder first in PATH (a build's entry names the program alone) and,
    for a package unpacked in a folder, that folder before an absolute command."""
    entry = os.environ.get('TORVANE_DESKTOP_ENTRY', '')
    if not os.path.exists(entry):
        pytest.skip(f'no desktop entry at {entry}')
    with open(entry, encoding='utf-8') as file:
        lines = [line.strip() for line in file]
    assert '[Desktop Entry]' in lines and 'Type=Application' in lines
    assert f'StartupWMClass={facts()["TORVANE_APP_ID"].rsplit(".", 1)[1]}' in lines
    words = [w for w in shlex.split(next(line[5:] for line in lines if line.startswith('Exec='))) if '%' not in w]
    game = os.environ['TORVANE_GAME']
    root = entry[:-len('/usr/share/applications/') - len(os.path.basename(entry))] \
        if os.path.dirname(entry).endswith('/usr/share/applications') else ''
    path = os.path.dirname(game) + os.pathsep + session.env['PATH']
    program = root + words[0] if os.path.isabs(words[0]) else shutil.which(words[0], path=path)
    assert program and os.path.samefile(program, game), f'the entry starts {words[0]}, not the game {game}'
    return [program, *words[1:]]


def test_the_menu_entry_starts_the_game(session, game):
    game.start(command=entry_command(session))
