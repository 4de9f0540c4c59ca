# SPDX-License-Identifier: MIT
"""The displays a session test asks for: X11 (Xvfb), native Wayland (headless sway) and GNOME on Wayland
(headless mutter). Each starts in the session, puts its variables in the session's environment, says whether
the game's window shows and how large, gives it the keyboard, and takes a screenshot for the artefacts. What
differs between them lives here, so that a test reads the same on each:
  focus()                   the game's window given the keyboard, as a player's click or the desktop gives it
  size(window)              the window's client area, as the desktop reports it
  numlock_set(on)           returns once the desktop itself has NumLock as the keyboard just set it
  keys_kept_from_readers()  why no screen reader can hear the keyboard here, or None
"""
import json
import os
import re
import subprocess

import pytest

from . import x_server
from .accessibility import AccessibilityBus
from .facts import caption
from .keyboard import TAB
from .waiting import need, wait_for


class Display:
    """What a display does unless it says otherwise."""
    keyboard = None  # the session's keyboard, once there is one

    def focus(self):
        pass  # a new window takes the focus

    def numlock_set(self, on):
        pass  # the display takes the keyboard's state as it is sent

    def keys_kept_from_readers(self):
        return None


class X11(Display):
    """Xvfb on a display number it picks itself (-displayfd), so no two tests can meet on one."""
    kind = 'x11'
    qt_platform = 'xcb'

    def __init__(self, session):
        self.session = session
        need('Xvfb', 'xvfb')
        try:
            display = x_server.start(lambda command, **options: session.spawn(command, log='xvfb', **options))
        except x_server.NoDisplay as error:
            pytest.fail(f'{error} (see xvfb.log)', pytrace=False)
        session.env['DISPLAY'] = os.environ['DISPLAY'] = display

    def window(self):
        """xwininfo's report of the game's window once it can be seen (it exists a moment before it is mapped)."""
        found = self.session.run(['xwininfo', '-name', caption()])
        return found.stdout if found.returncode == 0 and 'Map State: IsViewable' in found.stdout else None

    def focus(self):
        """The input focus to the game's window, as a player's click gives it."""
        found = self.session.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', caption()], timeout=60)
        window = found.stdout.split()[0]
        assert self.session.run(['xdotool', 'windowfocus', '--sync', window], timeout=60).returncode == 0

    @staticmethod
    def size(window):
        """The client area xwininfo reports (no window manager here, so no frame around it)."""
        return tuple(int(re.search(rf'^ *{edge}: (\d+)$', window, re.M).group(1)) for edge in ('Width', 'Height'))

    def shot(self, path):
        """The whole screen as xwd writes it."""
        with open(path, 'wb') as picture:
            subprocess.run(['xwd', '-root', '-silent'], env=self.session.env, stdout=picture, check=True)


class Sway(Display):
    """Headless sway without Xwayland: the game a native Wayland client. sway refuses root, so its
    sessions run as an unprivileged user (the runner sees to it)."""
    kind = 'sway'
    qt_platform = 'wayland'

    def __init__(self, session):
        self.session = session
        sway = need('sway', 'sway')
        config = os.path.join(session.home, 'sway.config')
        with open(config, 'w') as file:
            file.write('xwayland disable\noutput HEADLESS-1 resolution 1024x768\n')
        session.spawn([sway, '--config', config], log='sway',
                      env={'WLR_BACKENDS': 'headless', 'WLR_LIBINPUT_NO_DEVICES': '1', 'WLR_RENDERER': 'pixman'})
        wait_for(lambda: self._socket('wayland-') and self._socket('sway-ipc.'), 30, 'sway to start (see sway.log)')
        session.env['WAYLAND_DISPLAY'] = os.path.basename(self._socket('wayland-'))
        session.env['SWAYSOCK'] = self._socket('sway-ipc.')

    def _socket(self, prefix):
        for name in os.listdir(self.session.runtime):
            if name.startswith(prefix) and not name.endswith('.lock'):
                return os.path.join(self.session.runtime, name)
        return None

    def window(self):
        """sway's node of the game's window once it shows."""
        tree = self.session.run(['swaymsg', '-t', 'get_tree', '--raw'])
        if tree.returncode != 0:
            return None
        return next((node for node in _nodes(json.loads(tree.stdout))
                     if node.get('name') == caption() and node.get('visible')), None)

    @staticmethod
    def size(window):
        """The window's surface, which is its client area; a native window's: Xwayland is off, and the tree
        names the Wayland shell."""
        assert window['shell'] == 'xdg_shell', window
        return window['geometry']['width'], window['geometry']['height']

    def shot(self, path):
        subprocess.run(['grim', path], env=self.session.env, check=True, capture_output=True)


def _nodes(node):
    yield node
    for child in node.get('nodes', []) + node.get('floating_nodes', []):
        yield from _nodes(child)


class Gnome(Display):
    """GNOME on Wayland: a headless mutter on the session bus, the game its native Wayland client. mutter runs
    Xwayland too where asked (Orca needs an X display even on Wayland, as a GNOME session has)."""
    kind = 'gnome'
    qt_platform = 'wayland'

    def __init__(self, session, x11=False):
        self.session = session
        mutter = need('mutter', 'mutter')
        session.env.update(XDG_CURRENT_DESKTOP='GNOME', XDG_SESSION_TYPE='wayland')
        # NumLock starts off: mutter takes its state from these settings as the session starts.
        for key, value in (('remember-numlock-state', 'true'), ('numlock-state', 'false')):
            session.gsettings('org.gnome.desktop.peripherals.keyboard', key, value)
        # mutter runs the command after its options inside the session it makes, which tells where that is,
        # and ends the session when it ends: it waits for mutter and ends with it.
        where = os.path.join(session.home, 'where')
        session.spawn([mutter, '--headless', '--wayland', '--virtual-monitor', '1024x768',
                       *([] if x11 else ['--no-x11']),
                       '--', 'sh', '-c', f'echo "$WAYLAND_DISPLAY $DISPLAY" >{where}.part && mv {where}.part {where}'
                       ' && while kill -0 $PPID; do sleep 1; done'], log='mutter')
        wait_for(lambda: os.path.exists(where), 60, 'mutter to start (see mutter.log)')
        with open(where) as file:
            names = file.read().split()
        session.env['WAYLAND_DISPLAY'] = names[0]
        if x11:
            session.env['DISPLAY'] = os.environ['DISPLAY'] = names[1]
        import dbus
        bus = dbus.SessionBus()
        # mutter takes its names on the bus as it starts, each in its own time.
        wait_for(lambda: bus.name_has_owner('org.gnome.Mutter.RemoteDesktop'), 30, 'mutter\'s remote desktop')

    def keys_kept_from_readers(self):
        """Why no screen reader hears the keyboard here, or None: mutter before GNOME 48 offers readers no
        keyboard monitor."""
        import dbus
        bus = dbus.SessionBus()
        try:
            wait_for(lambda: bus.name_has_owner('org.freedesktop.a11y.Manager'), 5, 'a keyboard monitor')
        except pytest.fail.Exception:
            return 'this mutter offers screen readers no keyboard monitor: GNOME 48 (Debian 13) has one'
        return None

    def window(self):
        """The game's frame on the accessibility bus, once it is active (the bus is always up on GNOME)."""
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
            if app is not None and app.name == 'Torvane' and app.childCount:
                frame = app.getChildAtIndex(0)
                frame.clearCache()
                if frame.name == caption() and frame.getState().contains(pyatspi.STATE_ACTIVE):
                    return frame
        return None

    def focus(self):
        """A new window on GNOME comes up active, but keys sent at once can come before mutter hands it the
        keyboard: where the session has one, Tab until the focus moves."""
        if self.keyboard is None:
            return
        import pyatspi
        moved = []
        pyatspi.Registry.registerEventListener(lambda event: moved.append(event.source.name),
                                               'object:state-changed:focused')
        for _ in range(20):
            self.keyboard.code(TAB)
            AccessibilityBus.pump(0.5)
            if moved:
                return
        pytest.fail('Tab never moved the focus: the window has no keyboard', pytrace=False)

    def numlock_set(self, on):
        """mutter takes NumLock from the keyboard in its own time, and says so in its settings."""
        want = 'true' if on else 'false'
        wait_for(lambda: self.session.run(['gsettings', 'get', 'org.gnome.desktop.peripherals.keyboard',
                                           'numlock-state']).stdout.strip() == want, 10, f'NumLock {want}',
                 AccessibilityBus.pump)

    def shot(self, path):
        pass  # a headless mutter offers no screenshot without a portal


DESKTOPS = {'x11': X11, 'sway': Sway, 'gnome': Gnome}
