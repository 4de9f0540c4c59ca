# SPDX-License-Identifier: MIT
"""The keyboard of a session: the one of tests/support/keyboards/ that its display takes (X11 through XTEST,
Wayland through a virtual keyboard, GNOME through mutter's remote-desktop input, KWin through its fake input),
there before the game, as a plugged-in one would be. All four take the same lines: numlock on|off, key <evdev
code>."""
import os
import subprocess
import sys

import pytest

# The keypad's evdev codes, which every keyboard here sends.
KEYPAD = {'0': 82, '1': 79, '2': 80, '3': 81, '.': 83}
TAB = 15
KEYPAD_ENTER = 96


def program(kind):
    """The keyboard program for a display, or a skip naming what builds it."""
    if kind == 'gnome':
        here = os.path.dirname(os.path.abspath(__file__))
        return [sys.executable, os.path.join(here, '..', '..', 'keyboards', 'remote_desktop_keyboard.py')]
    variable, packages = {'x11': ('TORVANE_X11_KEYBOARD', 'libxtst-dev'),
                          'sway': ('TORVANE_WAYLAND_KEYBOARD', 'libwayland-dev and libxkbcommon-dev'),
                          'kwin': ('TORVANE_KWIN_KEYBOARD', 'libwayland-dev and plasma-wayland-protocols')}[kind]
    path = os.environ.get(variable, '')
    if not path or not os.path.exists(path):
        pytest.skip(f'the {kind} keyboard was not built: install {packages}')
    return [path]


class Keyboard:
    def __init__(self, session, desktop):
        self.desktop = desktop
        self.process = session.spawn(program(desktop.kind), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=session.log('keyboard.log'), text=True)
        self._answer('start')

    def _answer(self, command):
        if self.process.stdout.readline().strip() != 'ok':
            pytest.fail(f'the keyboard failed: {command} (see keyboard.log)', pytrace=False)

    def _send(self, command):
        print(command, file=self.process.stdin, flush=True)
        self._answer(command)

    def numlock(self, on):
        """NumLock on or off; returns once the desktop has it so."""
        self._send(f'numlock {"on" if on else "off"}')
        self.desktop.numlock_set(on)

    def code(self, code):
        self._send(f'key {code}')

    def keys(self, *names):
        """Keypad keys by what they show: 0 1 2 3 and the decimal point."""
        for name in names:
            self.code(KEYPAD[name])
