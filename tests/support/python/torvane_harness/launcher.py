# SPDX-License-Identifier: MIT
"""A desktop's launcher, as a player meets it: a GTK 3 window of its own that holds the keyboard and starts a
desktop entry when Return is pressed in it, as a menu starts the entry the player picked. With a token, it asks
its display for one through GTK's launch context (on Wayland an xdg_activation token from its focused surface,
with the serial of that key press) where the entry has StartupNotify=true, as a desktop's menu does, and hands
it on in XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID, as GLib from 2.76 does; without one it starts the entry
plainly. The program's own output goes to a file the harness names.

The program (`python3 -m torvane_harness.launcher ENTRY token|plain [NAME]`, NAME the program name its window
takes) reads `arm <log file>` lines and says on standard output what happens:
  armed             it will start the entry on the next Return
  focused           its window has the keyboard
  unfocused         its window has lost the keyboard
  key <code>        a key came to it (evdev code)
  launched <token>  it started the entry, armed before Return (- for no token)
"""
import glob
import os
import select
import subprocess
import sys
import time

import pytest

from .keyboard import TAB
from .waiting import need

RETURN = 28  # evdev


class Launcher:
    """The harness's side: the launcher started on the session's display, its window shown but not yet sure to
    have the keyboard (take_keyboard)."""

    def __init__(self, session, display, entry, token):
        need('/usr/bin/python3', 'python3')
        if not glob.glob('/usr/lib/*/girepository-1.0/Gtk-3.0.typelib'):
            pytest.skip('GTK 3 is missing for Python: install python3-gi and gir1.2-gtk-3.0')
        self.display = display
        self.keys = []
        self.focused = False  # as the launcher last said
        self._unread = b''  # what it wrote that is not yet a whole line
        backend = 'wayland' if display.qt_platform == 'wayland' else 'x11'
        self.process = session.spawn(
            ['/usr/bin/python3', '-m', 'torvane_harness.launcher', entry, 'token' if token else 'plain',
             *([display.launcher_id] if display.launcher_id else [])],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=session.log('launcher.log'), text=True,
            env={'GDK_BACKEND': backend, 'QT_QPA_PLATFORM': display.qt_platform})

    def _said(self, seconds):
        """The launcher's next line, or None when it says nothing for that long. Read from the pipe itself: a
        buffered reader would keep a second line that came with the first where select cannot see it."""
        end = time.monotonic() + seconds
        while b'\n' not in self._unread:
            if not select.select([self.process.stdout], [], [], max(0, end - time.monotonic()))[0]:
                return None
            more = os.read(self.process.stdout.fileno(), 4096)
            if not more:
                pytest.fail(f'the launcher exited with {self.process.wait()} (see launcher.log)', pytrace=False)
            self._unread += more
        line, self._unread = self._unread.split(b'\n', 1)
        line = line.decode().split()
        if line[0] == 'key':
            self.keys.append(int(line[1]))
        elif line[0] in ('focused', 'unfocused'):
            self.focused = line[0] == 'focused'
        return line

    def take_keyboard(self):
        """Tab into the launcher until it has the keyboard, as a player does: a desktop whose seat has no keyboard
        until a key comes hands the focus over only then."""
        for _ in range(40):
            line = self._said(0.5)
            while line is not None:
                line = self._said(0)
            if self.focused:
                self.display.guard_new_windows()
                return
            self.display.keyboard.code(TAB)
        pytest.fail('the launcher never had the keyboard (see launcher.log)', pytrace=False)

    def launch(self, log):
        """Return pressed in the launcher, which starts the entry, its output into the file `log`; returns the
        token it handed on, or None."""
        print('arm', log, file=self.process.stdin, flush=True)
        self._wait_for('armed', 'the launcher to be armed')
        assert self.focused, 'the launcher lost the keyboard before Return'
        self.display.keyboard.code(RETURN)
        line = self._wait_for('launched', 'the launcher to start the entry')
        return None if line[1] == '-' else line[1]

    def _wait_for(self, word, what, seconds=30):
        """The launcher's next line that starts with the word."""
        end = time.monotonic() + seconds
        while True:
            line = self._said(max(0, end - time.monotonic()))
            if line is None:
                pytest.fail(f'timed out after {seconds} s waiting for {what} (see launcher.log)', pytrace=False)
            if line[0] == word:
                return line

    def wait_for_focus_lost(self, seconds=30):
        """Returns once the launcher's window has lost the keyboard: the desktop has moved it elsewhere."""
        end = time.monotonic() + seconds
        while self.focused:
            if self._said(max(0, end - time.monotonic())) is None:
                pytest.fail(f'the launcher kept the keyboard for {seconds} s', pytrace=False)

    def wait_for_key(self, code, seconds=10):
        """Returns once the key has come to the launcher."""
        end = time.monotonic() + seconds
        while code not in self.keys:
            if self._said(max(0, end - time.monotonic())) is None:
                pytest.fail(f'key {code} never came to the launcher; it had {self.keys}', pytrace=False)

    def heard(self, seconds=1):
        """The keys that came to the launcher so far, after waiting that long for any more."""
        while self._said(seconds) is not None:
            pass
        return self.keys


def main(entry, mode, name=None):
    import gi
    gi.require_version('Gdk', '3.0')
    gi.require_version('Gtk', '3.0')
    from gi.repository import Gdk, Gio, GLib, Gtk

    if name:
        GLib.set_prgname(name)
    info = Gio.DesktopAppInfo.new_from_filename(entry)
    armed = []

    def told(*_):
        armed.append(sys.stdin.readline().split()[1])
        say('armed')
        return True
    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT, GLib.IO_IN, told)

    def say(*words):
        print(*words, flush=True)

    def launch(log):
        context = Gio.AppLaunchContext()
        token = None
        if mode == 'token' and info.get_boolean('StartupNotify'):
            token = Gdk.Display.get_default().get_app_launch_context().get_startup_notify_id(info, [])
            for variable in ('XDG_ACTIVATION_TOKEN', 'DESKTOP_STARTUP_ID'):
                context.setenv(variable, token)
        with open(log, 'a') as output:
            info.launch_uris_as_manager_with_fds([], context, GLib.SpawnFlags.SEARCH_PATH, None, None, None, None,
                                                 -1, output.fileno(), output.fileno())
        say('launched', token or '-')

    def pressed(_, event):
        code = event.hardware_keycode - 8  # X and Wayland key codes are evdev's plus 8
        say('key', code)
        if code == RETURN and armed:
            launch(armed.pop())
        return True

    window = Gtk.Window(title='Launcher')
    window.set_default_size(320, 240)
    window.connect('destroy', Gtk.main_quit)
    window.connect('focus-in-event', lambda *_: say('focused'))
    window.connect('focus-out-event', lambda *_: say('unfocused'))
    window.connect('key-press-event', pressed)
    window.show_all()
    Gtk.main()


if __name__ == '__main__':
    main(*sys.argv[1:])
