# SPDX-License-Identifier: MIT
"""Orca in the session, started through its own launcher, with its own preferences (the keyboard layout,
braille as a switch), speech to speech-dispatcher's dummy module (or espeak-ng's, which logs every text it is
handed, for a Japanese listener), and what it says and writes on the braille line read from its debug log."""
import html
import importlib.machinery
import importlib.util
import json
import os
import re
import shutil
import subprocess
import sys
import time

import pytest

from .notices import Notices
from .waiting import need, wait_for


def game_words(utterance):
    """The game's words in one of Orca's utterances, or None. The game speaks Japanese, Orca's own words in
    this session are English, and how Orca splits them from the game's or names a role changes between its
    releases ("push button." after a name, "notification" before a notice or as an utterance of its own):
    the game's words run from their first Japanese letter to their last, with the digits right after it."""
    match = re.search(r'[^\x00-\x7f](?:.*[^\x00-\x7f])?[0-9]*', utterance)
    return match.group(0) if match else None


class Orca:
    def __init__(self, session):
        need('orca', 'orca')
        self.session = session
        self.log = os.path.join(session.artefacts, 'orca-debug.out')
        self.speech_log = os.path.join(session.artefacts, 'speech')
        self.prefs = os.path.join(session.home, 'orca-prefs')
        self.japanese = False
        self.utterances = []  # SPEECH OUTPUT records, in order
        self.braille = []     # BRAILLE LINE records, in order
        self._offset = 0
        found = re.search(r'(\d+)\.', subprocess.run(['orca', '--version'], capture_output=True, text=True).stdout)
        self.release = int(found.group(1)) if found else 0  # 43 on Debian 12, 48 on Debian 13

    def start(self, layout='desktop', braille=False, japanese=False, seconds=120):
        """Orca with the desktop or laptop layout, braille on or off, and in a Japanese session speaking through
        espeak-ng's module; returns once it has said it is on."""
        self.japanese = japanese
        if japanese:
            need('espeak-ng', 'espeak-ng')
            need('/usr/lib/speech-dispatcher-modules/sd_espeak-ng', 'speech-dispatcher-espeak-ng')
            if 'ja_JP.utf8' not in subprocess.run(['locale', '-a'], capture_output=True, text=True).stdout.split():
                pytest.skip('no Japanese locale: install locales-all')
        laptop = layout == 'laptop'
        # Orca's own settings file, which every release reads: the layout, its Orca modifier keys, braille.
        chosen = {'keyboardLayout': 2 if laptop else 1,
                  'orcaModifierKeys': ['Caps_Lock', 'Shift_Lock'] if laptop else ['Insert', 'KP_Insert'],
                  'enableBraille': braille}
        os.makedirs(self.prefs, exist_ok=True)
        with open(os.path.join(self.prefs, 'user-settings.conf'), 'w') as conf:
            json.dump({'general': chosen, 'pronunciations': {}, 'keybindings': {},
                       'profiles': {'default': dict(chosen, profile=['Default', 'default'])}}, conf)
        # The dummy module speaks nothing, but speech-dispatcher 0.12 loads no module without an audio output.
        # espeak-ng's module, with Debug 1, logs each text it is handed and the voice it sets for it.
        speech = os.path.join(self.session.env['XDG_CONFIG_HOME'], 'speech-dispatcher')
        os.makedirs(os.path.join(speech, 'modules'), exist_ok=True)
        os.makedirs(self.speech_log, exist_ok=True)
        module = 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n' if japanese \
            else 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
        with open(os.path.join(speech, 'speechd.conf'), 'w') as conf:
            conf.write(f'{module}AudioOutputMethod "alsa"\nAudioALSADevice "null"\nLogDir "{self.speech_log}"\n')
        with open(os.path.join(speech, 'modules', 'espeak-ng.conf'), 'w') as conf:
            conf.write('Debug 1\n')
        self.session.gsettings('org.gnome.desktop.a11y.applications', 'screen-reader-enabled', 'true')
        env = {'LANG': 'ja_JP.UTF-8', 'LANGUAGE': 'ja'} if japanese else {}
        self.session.spawn([sys.executable, '-m', 'torvane_harness.orca', self.prefs, self.log], log='orca', env=env)
        # The first thing Orca says, in its session's language, is that it is on.
        wait_for(lambda: self.utterances, seconds, 'Orca to start (see orca.log)', self.step)

    def module_texts(self):
        """(text, voice) for each text espeak-ng's module was handed, as its log has them."""
        # Spawned by its client, speech-dispatcher has its modules log into the runtime folder instead.
        lines = []
        for folder in (self.speech_log, os.path.join(self.session.runtime, 'speech-dispatcher', 'log')):
            try:
                with open(os.path.join(folder, 'espeak-ng.log'), encoding='utf-8', errors='replace') as log:
                    lines += log.read().splitlines()
            except FileNotFoundError:
                pass
        texts, current = [], None  # the module logs a voice as it changes, after the text it is set for
        for line in lines:
            data = re.search(r'Requested data: \|(.*)\|', line)
            voice = re.search(r'Successfully set voice to "(.*)"', line)
            if data:
                text = html.unescape(re.sub(r'<[^>]*>', '', data.group(1)))
                texts.append([' '.join(text.split()), current])
            elif voice:
                current = voice.group(1)
                if texts:
                    texts[-1][1] = current
        return [tuple(t) for t in texts]

    def step(self):
        time.sleep(0.02)
        self.read()

    def read(self):
        """Takes in the records logged since the last read; a line still being written waits."""
        try:
            with open(self.log, 'rb') as log:
                log.seek(self._offset)
                data = log.read()
        except FileNotFoundError:
            return
        data = data[:data.rfind(b'\n') + 1]
        self._offset += len(data)
        for line in data.decode(errors='replace').splitlines():
            # SPEECH OUTPUT: 'text', perhaps followed by the voice as {…}
            spoken = re.search(r"SPEECH OUTPUT: '(.*?)' ?(\{.*)?$", line)
            if spoken:
                self.utterances.append(spoken.group(1))
            written = re.search(r"BRAILLE LINE: +'(.*)'$", line)
            if written:
                self.braille.append(written.group(1))

    def notices(self):
        return Notices(lambda: [game_words(u) for u in self.utterances], self.step)

    def report(self):
        return '\n  '.join(['Orca said:', *self.utterances, 'Orca wrote on the braille line:', *self.braille])


def _run(prefs, log):
    """Orca as its `orca` command starts it, the launcher's own main() with its preferences folder, but
    logging to the given file (at the level that logs speech and braille) and beside any other user's Orca:
    the launcher refuses to start when it sees another Orca of the same user id anywhere on the machine,
    which a private session bus makes no concern here."""
    path = shutil.which('orca') or '/usr/bin/orca'
    loader = importlib.machinery.SourceFileLoader('orca_launcher', path)
    launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(launcher)
    from orca import debug
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, 'w', buffering=1)
    for name in ('otherOrcas', 'other_orcas'):
        if hasattr(launcher, name):
            setattr(launcher, name, lambda: [])
    sys.argv = ['orca', '--user-prefs', prefs]
    sys.exit(launcher.main())


if __name__ == '__main__':
    _run(*sys.argv[1:3])
