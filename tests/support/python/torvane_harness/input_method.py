# SPDX-License-Identifier: MIT
"""A Japanese input method in the session, as nearly every Japanese desktop runs one: fcitx5 + mozc or
ibus + mozc. mozc refuses to run as root, so these sessions run as an unprivileged user (the runner sees to
it). The daemon starts on the session's display before the game, set up to switch mozc on in every input
context (hiragana, mozc's own start): the harness starts it, or the desktop does, as its own input method
(`started_by_desktop`, `desktop_command`). `env` is what the game needs to reach it, `switch_on` makes sure mozc is on
where the focus is, and `state` says what is on: (on, the input method's name)."""
import glob
import os
import textwrap
import time

import pytest

from .waiting import need, wait_for


class InputMethod:
    name = ''
    env = {}
    packages = {}  # program or file → the Debian package that brings it
    started_by_desktop = False  # True: only a desktop that starts its own runs it (`desktop_command`)

    def __init__(self, session):
        self.session = session
        self.need()
        if not self.started_by_desktop:
            self.set_up()
        log = session.display.kind if self.started_by_desktop else self.name
        wait_for(self.started, 30, f'{self.name} to start (see {log}.log)')

    @classmethod
    def need(cls):
        for what, package in cls.packages.items():
            if os.path.isabs(what):
                if not glob.glob(what):
                    pytest.skip(f'{what} is missing: install {package}')
            else:
                need(what, package)

    def switch_on(self):
        def on():
            self.turn_on()
            return self.state()[0]
        try:
            wait_for(on, 10, f'{self.name} to switch mozc on', lambda: time.sleep(0.2))
        except pytest.fail.Exception:
            pytest.fail(f'{self.name} did not switch mozc on: it says {self.state()[1]!r}', pytrace=False)


class Fcitx5(InputMethod):
    name = 'fcitx5'
    env = {'QT_IM_MODULE': 'fcitx', 'XMODIFIERS': '@im=fcitx'}
    packages = {'fcitx5': 'fcitx5', '/usr/share/fcitx5/addon/mozc.conf': 'fcitx5-mozc',
                '/usr/lib/*/qt6/plugins/platforminputcontexts/libfcitx5platforminputcontextplugin.so':
                'fcitx5-frontend-qt6'}

    _field = None

    def set_up(self):
        self.configure(self.session)
        self.session.spawn(self.command(), log='fcitx5')

    @staticmethod
    def command():
        return ['fcitx5', '--disable', 'notificationitem,kimpanel,classicui']

    @staticmethod
    def configure(session):
        folder = os.path.join(session.env['XDG_CONFIG_HOME'], 'fcitx5')
        os.makedirs(folder, exist_ok=True)
        # One group, the keyboard and mozc; every new input context starts with mozc on.
        with open(os.path.join(folder, 'profile'), 'w') as profile:
            profile.write(textwrap.dedent('''\
                [Groups/0]
                Name=Default
                Default Layout=us
                DefaultIM=mozc

                [Groups/0/Items/0]
                Name=keyboard-us
                Layout=

                [Groups/0/Items/1]
                Name=mozc
                Layout=

                [GroupOrder]
                0=Default
                '''))
        with open(os.path.join(folder, 'config'), 'w') as config:
            config.write('[Behavior]\nActiveByDefault=True\n')

    def _remote(self, *arguments):
        return self.session.run(['fcitx5-remote', *arguments])

    def started(self):
        # Asked before fcitx5 holds its name, fcitx5-remote has the bus start a second one, which lacks the
        # session's display, in its place.
        import dbus
        return dbus.SessionBus().name_has_owner('org.fcitx.Fcitx5') and self._remote().returncode == 0

    def turn_on(self):
        # The game's window takes the focus in its own time: the field takes it back.
        if self._field is not None:
            self._field.FocusIn()
        self._remote('-o')
        self._remote('-s', 'mozc')

    def focus_a_text_field(self):
        """An input context opened and focused as a text field's, over the bus interface fcitx5's toolkit
        plugins use, kept open with the test."""
        import dbus
        bus = dbus.SessionBus()
        portal = dbus.Interface(bus.get_object('org.fcitx.Fcitx5', '/org/freedesktop/portal/inputmethod'),
                                'org.fcitx.Fcitx.InputMethod1')
        # The focus group of the X display's windows, where there is one.
        display = 'x11:' + self.session.env['DISPLAY'] if 'DISPLAY' in self.session.env else ''
        path, _ = portal.CreateInputContext([('program', 'torvane-test'), ('display', display)])
        self._field = dbus.Interface(bus.get_object('org.fcitx.Fcitx5', path), 'org.fcitx.Fcitx.InputContext1')
        self._field.SetCapability(dbus.UInt64(0))
        self._field.FocusIn()

    def state(self):
        state, name = self._remote().stdout.strip(), self._remote('-n').stdout.strip()
        return state == '2' and name == 'mozc', f'{name} ({state})'


class Fcitx5Wayland(Fcitx5):
    """fcitx5 as the desktop's own Wayland input method, as Plasma runs it (System Settings, Virtual Keyboard): the
    compositor starts it, hands it the keys while a text field takes text, and the game reaches it through the
    compositor's text-input protocol, with no input-method plugin of Qt's (QT_IM_MODULE unset). Its output goes
    to the desktop's log."""
    name = 'fcitx5-wayland'
    env = {}
    packages = {'fcitx5': 'fcitx5', '/usr/share/fcitx5/addon/mozc.conf': 'fcitx5-mozc',
                '/usr/share/fcitx5/addon/waylandim.conf': 'fcitx5-modules'}
    started_by_desktop = True

    @classmethod
    def desktop_command(cls, session):
        """What the desktop is to start as its input method, set up to switch mozc on as the harness's own."""
        cls.need()
        cls.configure(session)
        return cls.command()


class Ibus(InputMethod):
    name = 'ibus'
    env = {'QT_IM_MODULE': 'ibus', 'XMODIFIERS': '@im=ibus'}
    packages = {'ibus-daemon': 'ibus', '/usr/lib/ibus-mozc/ibus-engine-mozc': 'ibus-mozc'}

    def set_up(self):
        # ibus-mozc starts each input context in direct input, the keys passing through, unless its own
        # settings say to start in hiragana, as a Japanese player has it.
        folder = os.path.join(self.session.env['XDG_CONFIG_HOME'], 'mozc')
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, 'ibus_config.textproto'), 'w') as config:
            config.write(textwrap.dedent('''\
                engines {
                  name: "mozc-jp"
                  longname: "Mozc"
                  layout: "default"
                  layout_variant: ""
                  layout_option: ""
                  rank: 80
                }
                active_on_launch: True
                '''))
        self.session.gsettings('org.freedesktop.ibus.general', 'preload-engines', "['mozc-jp']")
        self.session.spawn(['ibus-daemon', '--replace', '--xim', '--panel=disable'], log='ibus')

    def focus_a_text_field(self):
        pass  # the engine is the same in every input context

    def started(self):
        # The engine is one for every window (ibus's default): set, it is on wherever the focus goes.
        self.turn_on()
        return self.state()[0]

    def turn_on(self):
        self.session.run(['ibus', 'engine', 'mozc-jp'])

    def state(self):
        engine = self.session.run(['ibus', 'engine']).stdout.strip()
        return engine == 'mozc-jp', engine


INPUT_METHODS = {'fcitx5': Fcitx5, 'fcitx5-wayland': Fcitx5Wayland, 'ibus': Ibus}
