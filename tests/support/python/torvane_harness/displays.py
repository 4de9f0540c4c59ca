# SPDX-License-Identifier: MIT
"""The displays a session test asks for: X11 (Xvfb), native Wayland (headless sway), GNOME on Wayland
(headless mutter) and KDE Plasma's KWin on Wayland. Each starts in the session, puts its variables in the
session's environment, says whether the game's window shows and how large, gives it the keyboard, and takes a
screenshot for the artefacts. What differs between them lives here, so that a test reads the same on each:
  window()                  what the desktop says of the game's window once it shows, or None
  focus()                   the game's window given the keyboard, as a player's click or the desktop gives it
  size(window)              the window's client area, as the desktop reports it
  numlock_set(on)           returns once the desktop itself has NumLock as the keyboard just set it
  keys_kept_from_readers()  why no screen reader can hear the keyboard here, or None
  focused_on_map()          where the desktop guards new windows: once it has put the game's window on screen,
                            whether it gave it the keyboard then
  shot(path)                a screenshot, where the display can take one
A desktop that guards the keyboard from new windows does so where asked (`guard_focus`): GNOME's and KWin's
strictest policies, under which only a launch's start-up token gives a new window the keyboard; its launcher
presents itself as `launcher_id` says (None: as itself).
"""
import glob
import json
import os
import math
import re
import shlex
import shutil
import struct
import subprocess
import time

import pytest

from . import x_server
from .accessibility import AccessibilityBus
from .facts import caption
from .keyboard import TAB
from .waiting import need, wait_for


class Display:
    """What a display does unless it says otherwise."""
    keyboard = None  # the session's keyboard, once there is one
    launcher_id = None  # the program name a launcher of the session takes, where the desktop's policy asks one
    input_method_option = None  # where it starts an input method of its own: its option naming the command
    # where it guards new windows but still gives one launched without a token the keyboard: why, else None
    admits_untokened = None

    def focus(self):
        pass  # a new window takes the focus

    def numlock_set(self, on):
        pass  # the display takes the keyboard's state as it is sent

    def keys_kept_from_readers(self):
        return None

    def guard_new_windows(self):
        pass  # its policy on new windows holds from the start, where it has one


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

    def window(self, active=True):
        """xwininfo's report of the game's window once it can be seen (it exists a moment before it is mapped);
        active or not: no window manager here makes any window active."""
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
        _xwd(self.session.env, path)


def _xwd(env, path):
    """The X screen as xwd writes it, less the one byte of each colour that xwd leaves unset, so that two shots
    of the same screen are the same file."""
    picture = bytearray(subprocess.run(['xwd', '-root', '-silent'], env=env, capture_output=True, check=True).stdout)
    header_size, colours = struct.unpack_from('>I', picture)[0], struct.unpack_from('>I', picture, 19 * 4)[0]
    for colour in range(colours):
        picture[header_size + 12 * colour + 11] = 0
    with open(path, 'wb') as file:
        file.write(picture)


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

    def window(self, active=True):
        """sway's node of the game's window once it shows (sway gives every new window the keyboard)."""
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
    # mutter's strict policy holds back a new window only while a terminal has the keyboard, as when a program is
    # started from one; it knows a terminal by its class, which for a Wayland window is its app id.
    launcher_id = 'XTerm'

    def __init__(self, session, x11=False, guard_focus=False):
        self.session = session
        mutter = need('mutter', 'mutter')
        session.env.update(XDG_CURRENT_DESKTOP='GNOME', XDG_SESSION_TYPE='wayland')
        # Where it guards new windows, mutter says in its log what it decides as each one maps (its window-state
        # topic): nothing else of a bare mutter tells whether a window was mapped and kept from the keyboard.
        # Its prefs topic says when it has taken a setting changed while it runs (guard_new_windows).
        self._guard = guard_focus
        debug = {'MUTTER_DEBUG': 'window-state,prefs'} if guard_focus else {}
        # NumLock starts off: mutter takes its state from these settings as the session starts.
        for key, value in (('remember-numlock-state', 'true'), ('numlock-state', 'false')):
            session.gsettings('org.gnome.desktop.peripherals.keyboard', key, value)
        # mutter runs the command after its options inside the session it makes, which tells where that is,
        # and ends the session when it ends: it waits for mutter and ends with it.
        where = os.path.join(session.home, 'where')
        session.spawn([mutter, '--headless', '--wayland', '--virtual-monitor', '1024x768',
                       *([] if x11 else ['--no-x11']),
                       '--', 'sh', '-c', f'echo "$WAYLAND_DISPLAY $DISPLAY" >{where}.part && mv {where}.part {where}'
                       ' && while kill -0 $PPID; do sleep 1; done'], log='mutter', env=debug)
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

    def window(self, active=True):
        """The game's frame on the accessibility bus, once it shows and, unless told, is active (the bus is always
        up on GNOME)."""
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
            if app is not None and app.name == 'Torvane' and app.childCount:
                frame = app.getChildAtIndex(0)
                frame.clearCache()
                if frame.name == caption() and (not active or frame.getState().contains(pyatspi.STATE_ACTIVE)):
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

    def guard_new_windows(self):
        """Where asked, `focus-new-windows` strict once the launcher has the keyboard: mutter 48 under strict keeps
        the keyboard from the launcher's own window too, and no key gives it. mutter follows the setting as it
        changes, and says so in its log once it has taken it."""
        if not self._guard:
            return
        self.session.gsettings('org.gnome.desktop.wm.preferences', 'focus-new-windows', 'strict')

        def taken():
            with open(os.path.join(self.session.artefacts, 'mutter.log'), errors='replace') as log:
                return 'FOCUS_NEW_WINDOWS' in log.read()
        wait_for(taken, 10, 'mutter to take the strict policy (see mutter.log)', AccessibilityBus.pump)

    def focused_on_map(self, seconds=60):
        """Whether mutter gave the game's window the keyboard as it mapped it, as its log says: the second
        window it maps, the launcher's being the first."""
        decided = {}

        def mapped():
            with open(os.path.join(self.session.artefacts, 'mutter.log'), errors='replace') as log:
                for window, does in re.findall(r'Window (.+?) (does|does not) focus on map', log.read()):
                    decided.setdefault(window, does == 'does')
            return len(decided) > 1
        wait_for(mapped, seconds, 'mutter to map the game\'s window (see mutter.log)', AccessibilityBus.pump)
        return list(decided.values())[1]

    def numlock_set(self, on):
        """mutter takes NumLock from the keyboard in its own time, and says so in its settings."""
        want = 'true' if on else 'false'
        wait_for(lambda: self.session.run(['gsettings', 'get', 'org.gnome.desktop.peripherals.keyboard',
                                           'numlock-state']).stdout.strip() == want, 10, f'NumLock {want}',
                 AccessibilityBus.pump)

    def shot(self, path):
        pass  # a headless mutter offers no screenshot without a portal


class KWin(Display):
    """KDE Plasma's compositor on Wayland: the game its native Wayland client. KWin runs windowed in an Xvfb of
    its own, whose screen then shows KWin's output, so the X root is a screenshot (KWin's own screenshot
    interface needs OpenGL). What KWin knows of the game's window comes from a KWin script run over D-Bus
    (org.kde.kwin.Scripting), which calls back with it. `scale` is the output's scale, as System Settings sets
    it; `arguments` and `env` go to kwin_wayland as well (an input method, say). KWin runs Xwayland too where
    asked, as a Plasma session always does (Orca needs an X display even on Wayland)."""
    kind = 'kwin'
    qt_platform = 'wayland'
    input_method_option = '--inputmethod'  # as Plasma's Virtual Keyboard setting has it start one
    admits_untokened = ('KWin 6.3 at its high focus stealing prevention still activates a new Wayland window'
                        ' launched without a token, and its extreme level refuses one with a token too')
    # Both major versions: KWin 6 names the window list windowList() and gives the client area; KWin 5 calls
    # it clientList(), and a Wayland window's buffer there is its client area. A window's class tells a native
    # one (XdgToplevelWindow) from an X11 one. KWin shows a caption with its runs of spaces made one.
    SCRIPT = """
        const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
        const found = windows.map(w => {
            const client = w.clientGeometry || w.bufferGeometry;
            return {caption: w.caption, kind: String(w).replace(/\\(.*/, ''), active: w.active,
                    minimized: w.minimized, x: client.x, y: client.y, width: client.width, height: client.height};
        });
        callDBus(%s, '/', 'org.torvane.Windows', 'found', JSON.stringify(found));
    """

    def __init__(self, session, scale=1, arguments=(), env=None, x11=False, guard_focus=False):
        self.session = session
        program = self._program(need('kwin_wayland', 'kwin-wayland'))
        need('Xvfb', 'xvfb')
        # KWin frames windows with its Breeze decoration, as every Plasma desktop has it; without one it asks
        # none of the game, which then draws a frame of its own that KWin counts as the client area.
        if not glob.glob('/usr/lib/*/qt*/plugins/org.kde.kdecoration*/*breeze*.so'):
            pytest.skip('KWin has no window decoration: install kwin-style-breeze')
        width, height = 1024, 768
        screen = f'{math.ceil(width * scale)}x{math.ceil(height * scale)}x24'
        try:
            self.x_display = x_server.start(lambda command, **options: session.spawn(command, log='xvfb', **options),
                                            screen=screen)
        except x_server.NoDisplay as error:
            pytest.fail(f'{error} (see xvfb.log)', pytrace=False)
        # NumLock starts off: KWin takes its state from the keyboard settings as the session starts.
        config = session.env['XDG_CONFIG_HOME']
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, 'kcminputrc'), 'w') as file:
            file.write('[Keyboard]\nNumLock=1\n')
        if guard_focus:
            # KWin 5 activates every new Wayland window, whatever its focus stealing prevention; KWin 6 weighs the
            # launch's token against it (admits_untokened says what it does without one).
            version = subprocess.run([program, '--version'], capture_output=True, text=True, env=session.env)
            if int(re.search(r'(\d+)\.', version.stdout).group(1)) < 6:
                pytest.skip(f'{version.stdout.strip()} activates every new Wayland window: KWin 6 guards them')
            with open(os.path.join(config, 'kwinrc'), 'w') as file:
                file.write('[Windows]\nFocusStealingPreventionLevel=3\n')
        # KWin 6 takes each output's scale from the settings System Settings writes, and makes up its own for
        # an output it has none for (1 for a screen of unknown size), whatever --scale said; KWin 5 keeps
        # --scale. The windowed output is the one X11 window, its mode the X screen.
        mode = {'width': math.ceil(width * scale), 'height': math.ceil(height * scale), 'refreshRate': 60000}
        with open(os.path.join(config, 'kwinoutputconfig.json'), 'w') as file:
            json.dump([{'name': 'outputs', 'data': [{'connectorName': 'X11-0', 'mode': mode, 'scale': scale}]},
                       {'name': 'setups', 'data': [{'lidClosed': False, 'outputs': [
                           {'enabled': True, 'outputIndex': 0, 'position': {'x': 0, 'y': 0}, 'priority': 0}]}]}],
                      file)
        session.env.update(XDG_CURRENT_DESKTOP='KDE', XDG_SESSION_TYPE='wayland')
        if x11:
            need('Xwayland', 'xwayland')
        # KWin hands fake input (the keyboard's way in) only to programs a desktop entry allows it
        # (X-KDE-Wayland-Interfaces), found through KDE's service cache: a session of its own would have to
        # build that cache for a keyboard built anywhere. This session runs nothing but the test's own programs,
        # so it lifts the check instead. QPainter: the OpenGL compositor cannot show its output in Xvfb.
        # Xwayland's display is KWin's to pick: KWin runs each command line after its options once Xwayland is
        # up, with DISPLAY set to it.
        where = os.path.join(session.home, 'xwayland')
        told = shlex.join(['sh', '-c', f'echo "$DISPLAY" >{where}.part && mv {where}.part {where}'])
        xwayland = ['--xwayland', '--', told] if x11 else []
        session.spawn([program, '--x11-display', self.x_display, '--width', str(width), '--height', str(height),
                       '--scale', str(scale), '--socket', 'wayland-kwin', *self._quiet, *arguments, *xwayland],
                      log='kwin',
                      env=dict({'KWIN_WAYLAND_NO_PERMISSION_CHECKS': '1', 'KWIN_COMPOSE': 'Q'}, **(env or {})))
        import dbus
        bus = dbus.SessionBus()
        socket = os.path.join(session.runtime, 'wayland-kwin')
        # KWin takes its name on the bus before it offers scripting there.
        wait_for(lambda: os.path.exists(socket) and bus.name_has_owner('org.kde.KWin') and self._scripting(bus),
                 60, 'KWin to start (see kwin.log)')
        session.env['WAYLAND_DISPLAY'] = 'wayland-kwin'
        if x11:
            wait_for(lambda: os.path.exists(where), 60, 'KWin\'s Xwayland (see kwin.log)')
            with open(where) as file:
                session.env['DISPLAY'] = os.environ['DISPLAY'] = file.read().strip()
        self._script = os.path.join(session.home, 'windows.js')
        self._answers = _Answers()
        with open(self._script, 'w') as file:
            file.write(self.SCRIPT % json.dumps(self._answers.name))

    def _program(self, path):
        """kwin_wayland, or a copy of it without its file capability (CAP_SYS_RESOURCE, for its real-time
        thread) where a container's bounding set lacks it and the kernel refuses to run it. The copy keeps the
        name: KWin loads its own platform plugin only into a program of that name."""
        def listed():
            return subprocess.run([path, '--help'], capture_output=True, text=True, env=self.session.env,
                                  timeout=60)
        try:
            options = listed()
        except PermissionError:
            copy = os.path.join(self.session.home, 'kwin', 'kwin_wayland')
            os.makedirs(os.path.dirname(copy))
            path = shutil.copy(path, copy)
            options = listed()
        # What a bare session needs none of, where this KWin still has the option: an unknown one stops it.
        self._quiet = [option for option in ('--no-lockscreen', '--no-global-shortcuts', '--no-kactivities')
                       if re.search(rf'^\s+{option}\b', options.stdout, re.M)]
        return path

    @staticmethod
    def _scripting(bus):
        import dbus
        try:
            found = bus.call_blocking('org.kde.KWin', '/Scripting', 'org.freedesktop.DBus.Introspectable',
                                      'Introspect', '', ())
        except dbus.exceptions.DBusException:
            return False
        return 'org.kde.kwin.Scripting' in found

    def windows(self):
        """What KWin says of each window: caption, kind, active, minimized, and its client area's place and size
        (x, y, width, height) in logical pixels."""
        import dbus
        scripting = dbus.Interface(dbus.SessionBus().get_object('org.kde.KWin', '/Scripting'),
                                   'org.kde.kwin.Scripting')
        name = 'torvane-windows'
        # loadScript and unloadScript have overloads: the signature picks one.
        scripting.unloadScript(name, signature='s')
        scripting.loadScript(self._script, name, signature='ss')
        self._answers.clear()
        try:
            scripting.start()
            return self._answers.wait()
        finally:
            scripting.unloadScript(name, signature='s')

    def window(self, active=True):
        """KWin's report of the game's window once it shows and, unless told, is active."""
        wanted = ' '.join(caption().split())
        return next((window for window in self.windows() if window['caption'] == wanted
                     and (window['active'] or not active) and not window['minimized']), None)

    @staticmethod
    def size(window):
        """The window's client area, KWin's own account; a native Wayland window's, not Xwayland's."""
        assert window['kind'] == 'KWin::XdgToplevelWindow', window
        return window['width'], window['height']

    def focused_on_map(self, seconds=60):
        """Whether KWin gave the game's window the keyboard as it put it on screen: a window is in KWin's list
        from then on."""
        found = []
        wait_for(lambda: found.append(self.window(active=False)) or found[-1], seconds, 'KWin to show the game')
        return found[-1]['active']

    def numlock_set(self, on):
        pass  # the keyboard answers once KWin's key-state protocol says NumLock is as sent

    def shot(self, path):
        """KWin's output as the Xvfb it runs in shows it, as xwd writes it."""
        _xwd(dict(self.session.env, DISPLAY=self.x_display), path)


class _Answers:
    """The test's end of the KWin script's call back: a private bus connection with a GLib main loop, which
    the script calls by the connection's unique name."""

    def __init__(self):
        import dbus
        import dbus.service
        from dbus.mainloop.glib import DBusGMainLoop
        self._bus = dbus.bus.BusConnection(os.environ['DBUS_SESSION_BUS_ADDRESS'], mainloop=DBusGMainLoop())
        self.name = self._bus.get_unique_name()
        self._got = []
        answers = self

        class Found(dbus.service.Object):
            @dbus.service.method('org.torvane.Windows', in_signature='s')
            def found(self, text):
                answers._got.append(json.loads(text))

        self._object = Found(self._bus, '/')

    def clear(self):
        self._got.clear()

    def wait(self, seconds=10):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while not self._got:
            if time.monotonic() > end:
                pytest.fail(f'KWin\'s script gave no answer in {seconds} s (see kwin.log)', pytrace=False)
            if not context.iteration(False):
                time.sleep(0.002)
        return self._got.pop()


DESKTOPS = {'x11': X11, 'sway': Sway, 'gnome': Gnome, 'kwin': KWin}
