# SPDX-License-Identifier: MIT
"""A Japanese input method in the session, as nearly every Japanese desktop runs one: fcitx5 + mozc or
ibus + mozc. mozc refuses to run as root, so these sessions run as an unprivileged user (the runner sees to
it). The daemon starts on the session's display before the game; `env` is what the game needs to reach it;
`switch_on` turns mozc on in the window that has the focus, and `state` says what is on."""
import glob
import os
import textwrap

import pytest

from .waiting import need, wait_for


class Fcitx5:
    name = 'fcitx5'
    env = {'QT_IM_MODULE': 'fcitx', 'XMODIFIERS': '@im=fcitx'}

    def __init__(self, session):
        self.session = session
        fcitx5 = need('fcitx5', 'fcitx5')
        if not os.path.exists('/usr/share/fcitx5/addon/mozc.conf'):
            pytest.skip('fcitx5 has no mozc: install fcitx5-mozc')
        _qt6_plugin('fcitx5', 'fcitx5-frontend-qt6')
        folder = os.path.join(session.env['XDG_CONFIG_HOME'], 'fcitx5')
        os.makedirs(folder, exist_ok=True)
        # One group, the keyboard and mozc, mozc the one switched to.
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
        session.spawn([fcitx5, '--disable', 'notificationitem,kimpanel,classicui'], log='fcitx5')
        wait_for(lambda: self._remote().returncode == 0, 30, 'fcitx5 to start (see fcitx5.log)')

    def _remote(self, *arguments):
        return self.session.run(['fcitx5-remote', *arguments])

    def switch_on(self):
        """mozc, switched on, in the focused window's input context."""
        self._remote('-s', 'mozc')
        self._remote('-o')
        wait_for(lambda: self.state() == (True, 'mozc'), 10, 'fcitx5 to switch mozc on')

    def state(self):
        """(on, the input method's name)."""
        return self._remote().stdout.strip() == '2', self._remote('-n').stdout.strip()


class Ibus:
    name = 'ibus'
    env = {'QT_IM_MODULE': 'ibus', 'XMODIFIERS': '@im=ibus'}

    def __init__(self, session):
        self.session = session
        daemon = need('ibus-daemon', 'ibus')
        need('/usr/lib/ibus-mozc/ibus-engine-mozc', 'ibus-mozc')
        session.gsettings('org.freedesktop.ibus.general', 'preload-engines', "['mozc-jp']")
        session.spawn([daemon, '--replace', '--xim', '--panel=disable'], log='ibus')
        wait_for(lambda: self.session.run(['ibus', 'engine']).returncode == 0, 30, 'ibus to start (see ibus.log)')

    def switch_on(self):
        """mozc as the engine, which ibus-mozc starts in hiragana."""
        self.session.run(['ibus', 'engine', 'mozc-jp'])
        wait_for(lambda: self.state() == (True, 'mozc-jp'), 10, 'ibus to switch mozc on')

    def state(self):
        engine = self.session.run(['ibus', 'engine'])
        return engine.returncode == 0, engine.stdout.strip()


def _qt6_plugin(name, package):
    if not glob.glob(f'/usr/lib/*/qt6/plugins/platforminputcontexts/lib{name}platforminputcontextplugin.so'):
        pytest.skip(f'Qt 6 has no {name} input-method plugin: install {package}')


INPUT_METHODS = {'fcitx5': Fcitx5, 'ibus': Ibus}
