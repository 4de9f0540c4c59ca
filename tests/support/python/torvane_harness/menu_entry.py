# SPDX-License-Identifier: MIT
"""The game's desktop entry ($TORVANE_DESKTOP_ENTRY: the build's, or the package's where the game is the installed
one), and the command it starts: the game under test."""
import os
import shlex
import shutil

import pytest

from .facts import facts


def lines():
    """The entry's lines, stripped; skips the case where the build has no entry."""
    entry = os.environ.get('TORVANE_DESKTOP_ENTRY', '')
    if not os.path.exists(entry):
        pytest.skip(f'no desktop entry at {entry}')
    with open(entry, encoding='utf-8') as file:
        return [line.strip() for line in file]


def command(session):
    """The entry's command, with the game's folder first in PATH (a build's entry names the program alone) and,
    for a package unpacked in a folder, that folder before an absolute command."""
    entry = os.environ['TORVANE_DESKTOP_ENTRY']
    said = lines()
    assert '[Desktop Entry]' in said and 'Type=Application' in said
    assert f'StartupWMClass={facts()["TORVANE_APP_ID"].rsplit(".", 1)[1]}' in said
    words = [w for w in shlex.split(next(line[5:] for line in said if line.startswith('Exec='))) if '%' not in w]
    game = os.environ['TORVANE_GAME']
    root = entry[:-len('/usr/share/applications/') - len(os.path.basename(entry))] \
        if os.path.dirname(entry).endswith('/usr/share/applications') else ''
    path = os.path.dirname(game) + os.pathsep + session.env['PATH']
    program = root + words[0] if os.path.isabs(words[0]) else shutil.which(words[0], path=path)
    assert program and os.path.samefile(program, game), f'the entry starts {words[0]}, not the game {game}'
    return [program, *words[1:]]


def installed(session):
    """The entry as the session's own (in XDG_DATA_HOME), for a launcher to start: the same lines, its command
    the game under test by its full path. Returns its path."""
    folder = os.path.join(session.env['XDG_DATA_HOME'], 'applications')
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, os.path.basename(os.environ['TORVANE_DESKTOP_ENTRY']))
    exec_line = 'Exec=' + shlex.join(command(session))
    with open(path, 'w', encoding='utf-8') as file:
        file.writelines(exec_line + '\n' if line.startswith('Exec=') else line + '\n' for line in lines())
    return path
