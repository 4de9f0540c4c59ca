# SPDX-License-Identifier: MIT
"""Torvane tests — what the session tests share: the build's facts, the judge table, waiting, the keypad,
the accessibility bus, the notices a reader is handed, and Orca started and heard as a desktop has it.

A test calls guard() first, which turns a Failure (or a wait that timed out) into one FAIL line, a report
of what was heard and exit code 1, and ends every process the test started.
"""
import atexit
import html
import importlib.machinery
import importlib.util
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import time

# ---- the build's facts ------------------------------------------------------------------------------------


def facts():
    """NAME='value' lines of the file $TORVANE_FACTS names, as the build wrote them for the shell."""
    values = {}
    with open(os.environ['TORVANE_FACTS'], encoding='utf-8') as file:
        for line in file:
            words = shlex.split(line, comments=True)
            if len(words) == 1 and '=' in words[0]:
                name, value = words[0].split('=', 1)
                values[name] = value
    return values


def caption():
    return facts()['TORVANE_CAPTION']


def game():
    """The game under test, as the build or the autopkgtest names it."""
    return os.environ['TORVANE_GAME']


# ---- the game's words, as a listener hears them ---------------------------------------------------------

# Written here from what a Japanese listener should hear, not taken from the game: phrases parted by a space,
# kana only, numbers as said, no 「 」、。！ (a reader at its default level says those as words).

# The keypad digit of each of the player's hands, and the hand as said: the player's and the opponent's.
PLAYER = {'1': 'ぐう', '2': 'ちょき', '3': 'ぱあ'}
OPPONENT = {'ぐー': '1', 'ちょき': '2', 'ぱー': '3'}
# Each hand's digit → the digit of the hand it beats: rock beats scissors, scissors paper, paper rock.
BEATS = {'1': '2', '2': '3', '3': '1'}
NO_HAND = 'なし'  # a stop before the roulette's first tick meets no hand
START = 'いくぜ'  # the start button's name and the notice of a round's start
TAUNTS = ('よわっちいころす', 'むかつくぜころす')  # the taunt button's captions as said: five ahead, five behind
TAUNT_KEY = 'テンキーの 0でもころすぜ'  # the taunt button's tooltip as said: its key


def number(n):
    """A score as a Japanese speaker says it (0 to 999)."""
    ones = ['', 'いち', 'に', 'さん', 'よん', 'ご', 'ろく', 'なな', 'はち', 'きゅう']
    hundreds = ['', 'ひゃく', 'にひゃく', 'さんびゃく', 'よんひゃく', 'ごひゃく', 'ろっぴゃく', 'ななひゃく',
                'はっぴゃく', 'きゅうひゃく']
    if n == 0:
        return 'ゼロ'
    tens = n // 10 % 10
    return hundreds[n // 100] + (ones[tens] if tens > 1 else '') + ('じゅう' if tens else '') + ones[n % 10]


def score_words(wins, losses):
    return f'かち{number(wins)} まけ{number(losses)}'


def beating(opponent):
    """The digit of the hand that beats the opponent's hand as said (rock when there was none)."""
    return next((mine for mine, theirs in BEATS.items() if theirs == OPPONENT.get(opponent)), '1')


def result(opponent, mine):
    """The round's result as said, for the opponent's hand as said and the player's digit."""
    if opponent == NO_HAND:
        return 'しょうぶなし'
    theirs = OPPONENT[opponent]
    return 'あいこ' if theirs == mine else 'かち' if BEATS[mine] == theirs else 'まけ'


# A round's notice: the opponent's hand first.
ROUND = re.compile(r'あいて(ぐー|ちょき|ぱー|なし) じぶん(ぐう|ちょき|ぱあ)で .*')
NEXT_START = f'{score_words(0, 0)} {START}'  # the start after the finisher, which clears the score
# The finisher's notices, one for each picture as it comes into view, the last with the final score.
FINISHER = ['とどめ じぶんのすごむかお', 'ばくだん', 'ばくはつ', 'あいてのさいご じぶんのわらうかお',
            'だいしょうり', f'かん {score_words(100, 0)}', 'タイトル']


def round_notice(opponent, mine, score):
    """A round's notice as the game words it, up to the score; `score` is (wins, losses) after it."""
    return f'あいて{opponent} じぶん{PLAYER[mine]}で {result(opponent, mine)} {score_words(*score)}'


def taunt_notice(caption):
    """What a round's notice goes on with when the taunt button comes into view: its caption and key."""
    return f' {caption}ボタン {TAUNT_KEY}'

# ---- failing and waiting ----------------------------------------------------------------------------------


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


processes = []


def spawn(command, **options):
    """A process that run() ends with the test, last started first."""
    process = subprocess.Popen(command, **options)
    processes.append(process)
    return process


def _stop_all():
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()


def guard(report=lambda: None):
    """From here on a Failure ends the test with one FAIL line, the report and exit code 1, and every spawned
    process ends with the test, however it ends."""
    atexit.register(_stop_all)
    default = sys.excepthook

    def hook(kind, value, traceback):
        if issubclass(kind, Failure):
            print('FAIL:', value, flush=True)
            report()
        else:
            default(kind, value, traceback)
    sys.excepthook = hook


def wait_for(predicate, seconds, what, step=lambda: time.sleep(0.02)):
    """Calls step until predicate holds; fails after the given seconds."""
    end = time.monotonic() + seconds
    while True:
        step()
        if predicate():
            return
        if time.monotonic() > end:
            fail(f'timed out after {seconds} s waiting for {what}')


def quiet_stderr(text):
    """A game's stderr less what Qt's accessibility bridge says of the reader, which is no fault of the game's:
    - the bridge waits only 100 ms for the reader's verdict on a key, and says so when a busy machine makes it
      wait longer; it then hands the key on to the game as if the reader had left it;
    - Qt 6.8's bridge names each event a reader subscribes to that it has none of (Orca 48's Window:Destroy)."""
    return ''.join(line for line in text.splitlines(keepends=True)
                   if not line.startswith(('QSpiApplication::keyEventError ',
                                           'qt.accessibility.atspi: Subscription string not handled')))

# ---- the keypad -------------------------------------------------------------------------------------------


# The keypad's evdev codes, which every keyboard here sends: X11 through XTEST (X key codes 90, 87, 88, 89
# and 91), Wayland through a virtual keyboard or a compositor's remote-desktop input.
KEYPAD = {'0': 82, '1': 79, '2': 80, '3': 81, '.': 83}
NUM_LOCK = 69
TAB = 15


class X11Keyboard:
    """The X11 keyboard of the tests (numlock on|off, key <evdev code>), there before anything else, as a
    plugged-in one would be."""

    def __init__(self, program):
        self.process = spawn([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self._send(None)

    def _send(self, command):
        if command:
            print(command, file=self.process.stdin, flush=True)
        if self.process.stdout.readline().strip() != 'ok':
            fail(f'the keyboard failed: {command}')

    def numlock(self, on):
        self._send(f'numlock {"on" if on else "off"}')

    def code(self, code):
        self._send(f'key {code}')

    def keys(self, *names):
        for name in names:
            self.code(KEYPAD[name])


class RemoteDesktopKeyboard:
    """Keys as mutter's remote-desktop input sends them (GNOME Remote Desktop's way in): evdev codes into the
    compositor's own keyboard, NumLock a key like the others. NumLock starts off."""

    def __init__(self):
        import dbus
        bus = dbus.SessionBus()
        name = 'org.gnome.Mutter.RemoteDesktop'
        path = bus.get_object(name, '/org/gnome/Mutter/RemoteDesktop').CreateSession(dbus_interface=name)
        self.session = dbus.Interface(bus.get_object(name, path), name + '.Session')
        self.session.Start()
        self.locked = False

    def code(self, code):
        import dbus
        for pressed in (True, False):
            self.session.NotifyKeyboardKeycode(dbus.UInt32(code), pressed)

    def numlock(self, on):
        if self.locked != on:
            self.code(NUM_LOCK)
            self.locked = on

    def keys(self, *names):
        for name in names:
            self.code(KEYPAD[name])


def focus_x11_window():
    """Waits for the game's window in the X server and gives it the input focus."""
    window = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', caption()],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)

# ---- the accessibility bus --------------------------------------------------------------------------------


def start_accessibility_bus(reader_on):
    """The accessibility bus on the session bus, as a desktop session starts it, with a screen reader on or
    off."""
    import dbus
    launcher = spawn(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
    session = dbus.SessionBus()
    wait_for(lambda: session.name_has_owner('org.a11y.Bus'), 10, 'the accessibility bus', lambda: time.sleep(0.05))
    set_reader_on(reader_on)
    return launcher


def set_reader_on(on):
    import dbus
    status = dbus.Interface(dbus.SessionBus().get_object('org.a11y.Bus', '/org/a11y/bus'),
                            'org.freedesktop.DBus.Properties')
    status.Set('org.a11y.Status', 'ScreenReaderEnabled', dbus.Boolean(on))


def pump(seconds):
    """Runs the GLib main loop (the accessibility bus's signals) for the given seconds."""
    from gi.repository import GLib
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.005)


def listen_for_notices(on_notice):
    """Calls on_notice(words, announced) for each notice: with Qt 6.8 an announcement, its words in the event
    (announced); before, a notification shown, its name asked straight from the game the moment it shows, with
    no cache between. Returns the connection to the accessibility bus."""
    import dbus
    import pyatspi
    from dbus.mainloop.glib import DBusGMainLoop
    address = dbus.SessionBus().get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus')
    bus = dbus.bus.BusConnection(str(address), mainloop=DBusGMainLoop())

    def on_shown(kind, value, *args, path=None, sender=None):
        if kind != 'showing' or value != 1:
            return
        role = bus.call_blocking(sender, path, 'org.a11y.atspi.Accessible', 'GetRole', '', ())
        if int(role) == pyatspi.ROLE_NOTIFICATION:
            on_notice(str(bus.call_blocking(sender, path, 'org.freedesktop.DBus.Properties', 'Get', 'ss',
                                            ('org.a11y.atspi.Accessible', 'Name'))), False)

    def on_announced(kind, politeness, detail, words, *args):
        on_notice(str(words), True)
    bus.add_signal_receiver(on_shown, signal_name='StateChanged', dbus_interface='org.a11y.atspi.Event.Object',
                            path_keyword='path', sender_keyword='sender')
    bus.add_signal_receiver(on_announced, signal_name='Announcement', dbus_interface='org.a11y.atspi.Event.Object')
    # Qt's bridge sends only the events some client has asked the registry for.
    pyatspi.Registry.registerEventListener(_ignore, 'object:announcement', 'object:state-changed:showing')
    _kept.append(bus)  # a connection no longer referred to closes, and its signals stop
    return bus


def _ignore(event):
    pass


_kept = []

# ---- notices ----------------------------------------------------------------------------------------------


class Notices:
    """The game's notices as they come, checked in order. `said` returns everything heard so far, each item
    the game's words or None for anything else; `step` waits a moment and takes in what came meanwhile.
    A notice is looked for from where the last one was found; what lies between may be other speech (a
    button read as the focus reaches it, its tooltip, Orca's own words), never a notice again."""

    def __init__(self, said, step):
        self.said, self.step = said, step
        self.heard = []   # the notices found, in order
        self.at = 0       # how much of what was said has been looked at
        self.passed = []  # what was passed over on the way

    def _find(self, matches, seconds, what):
        found = []

        def look():
            said = self.said()
            while self.at < len(said):
                self.at += 1
                words = said[self.at - 1]
                if words is not None and matches(words):
                    found.append(words)
                    return True
                self.passed.append(words)
            return False
        try:
            wait_for(look, seconds, what, self.step)
        except Failure as failure:
            fail(f'{failure}; heard meanwhile: {self.passed[-6:]}')
        self.heard.append(found[0])
        return found[0]

    def next(self, seconds=10, matches=lambda words: True):
        """The next notice that matches (by default, whatever is said next)."""
        return self._find(matches, seconds, f'a notice after {self.heard[-1:] or "none"}')

    def expect(self, expected, seconds=10):
        self._find(lambda w: w == expected, seconds, f'"{expected}" after {self.heard[-1:] or "none"}')

    def perhaps(self, expected, otherwise, seconds=10):
        """Takes the expected notice if it comes before one that matches otherwise, which is left for the next
        look; returns whether it came."""
        if self._find(lambda w: w == expected or otherwise(w), seconds, f'"{expected}" or what follows') == expected:
            return True
        self.heard.pop()
        self.at -= 1
        return False

    def skip(self):
        """Passes over everything said so far (what a reader says for itself)."""
        self.step()
        self.at = len(self.said())

    def once(self):
        """Fails where a notice was said more than once: found again among what was passed over."""
        self.skip()
        again = [w for w in self.passed if w is not None and (w in self.heard or ROUND.fullmatch(w))]
        if again:
            fail(f'notices said again: {again}')


# ---- Orca -------------------------------------------------------------------------------------------------


def game_words(utterance):
    """The game's words in one of Orca's utterances, or None. The game speaks Japanese, Orca's own words in
    this session are English, and how Orca splits them from the game's or names a role changes between its
    releases ("push button." after a name, "notification" before a notice or as an utterance of its own):
    the game's words run from their first Japanese letter to their last, with the digits right after it."""
    match = re.search(r'[^\x00-\x7f](?:.*[^\x00-\x7f])?[0-9]*', utterance)
    return match.group(0) if match else None


class Orca:
    """Orca in this session, started through its own launcher, with its own preferences, speech to
    speech-dispatcher's dummy module, and what it says read from its debug log. With `japanese`, Orca and its
    speech server run in a Japanese session and speak through espeak-ng's module, which logs every text it is
    handed (module_texts)."""

    def __init__(self, home, layout, japanese=False):
        self.japanese = japanese
        self.speech_log = os.path.join(home, 'speech-log')
        self.log = os.path.join(home, 'orca-debug.out')
        self.prefs = os.path.join(home, 'orca-prefs')
        self.utterances = []
        self._offset = 0
        laptop = layout == 'laptop'
        # Orca's own settings file, which every release reads: the layout and its Orca modifier keys.
        chosen = {'keyboardLayout': 2 if laptop else 1,
                  'orcaModifierKeys': ['Caps_Lock', 'Shift_Lock'] if laptop else ['Insert', 'KP_Insert']}
        os.makedirs(self.prefs, exist_ok=True)
        with open(os.path.join(self.prefs, 'user-settings.conf'), 'w') as conf:
            json.dump({'general': chosen, 'pronunciations': {}, 'keybindings': {},
                       'profiles': {'default': dict(chosen, profile=['Default', 'default'])}}, conf)
        # The dummy module speaks nothing, but speech-dispatcher 0.12 loads no module without an audio output.
        # espeak-ng's module, with Debug 1, logs each text it is handed and the voice it sets for it.
        speech = os.path.join(os.environ['XDG_CONFIG_HOME'], 'speech-dispatcher')
        os.makedirs(os.path.join(speech, 'modules'), exist_ok=True)
        os.makedirs(self.speech_log, exist_ok=True)
        module = 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n' if japanese \
            else 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
        with open(os.path.join(speech, 'speechd.conf'), 'w') as conf:
            conf.write(f'{module}AudioOutputMethod "alsa"\nAudioALSADevice "null"\nLogDir "{self.speech_log}"\n')
        with open(os.path.join(speech, 'modules', 'espeak-ng.conf'), 'w') as conf:
            conf.write('Debug 1\n')
        subprocess.run(['gsettings', 'set', 'org.gnome.desktop.a11y.applications', 'screen-reader-enabled', 'true'],
                       check=True)

    def start(self, seconds=120):
        env = dict(os.environ, LANG='ja_JP.UTF-8', LANGUAGE='ja') if self.japanese else None
        spawn([sys.executable, os.path.abspath(__file__), 'orca', self.prefs, self.log], env=env)
        # The first thing Orca says, in its session's language, is that it is on.
        wait_for(lambda: self.utterances, seconds, 'Orca to start', self.step)

    def module_texts(self):
        """(text, voice) for each text espeak-ng's module was handed, as its log has them."""
        # Spawned by its client, speech-dispatcher has its modules log into the runtime folder instead.
        lines = []
        for folder in (self.speech_log, os.path.join(os.environ['XDG_RUNTIME_DIR'], 'speech-dispatcher', 'log')):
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
        """Takes in the utterances logged since the last read; a line still being written waits."""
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
            match = re.search(r"SPEECH OUTPUT: '(.*?)' ?(\{.*)?$", line)
            if match:
                self.utterances.append(match.group(1))

    def notices(self):
        return Notices(lambda: [game_words(u) for u in self.utterances], self.step)

    def report(self):
        print('Orca said:', *self.utterances, sep='\n  ', flush=True)


def _run_orca(prefs, log):
    """Orca as its `orca` command starts it, the launcher's own main() with its preferences folder, but
    logging speech to the given file (at the level that logs it) and beside any other user's Orca: the
    launcher refuses to start when it sees another Orca of the same user id anywhere on the machine,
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


if __name__ == '__main__' and sys.argv[1:2] == ['orca']:
    _run_orca(*sys.argv[2:4])
