#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Torvane tests — a blind player's game under the real Orca, keys from the keypad as from hardware.

    orca_plays.py <game> <X11 keyboard> desktop|laptop [--reader-late]

Runs inside a private X server, session bus and HOME (see orca.sh). Reads what Orca says from its
debug log and checks each notice word for word, in order, each said once:
  desktop: NumLock on, a whole game through the finisher and the next start; NumLock off, keypad 2
           is Orca's own and the round goes on.
  laptop:  a round with NumLock on and one with it off.
With --reader-late Orca starts only once the game runs, and a round is played.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'accessibility'))
import accessibility_bus  # noqa: E402

GAME, KEYBOARD, LAYOUT = sys.argv[1:4]
LATE = '--reader-late' in sys.argv[4:]
HERE = os.path.dirname(os.path.abspath(__file__))
HOME = os.environ['HOME']
LOG = os.path.join(HOME, 'orca-debug.out')

# The keypad's evdev codes, which the X11 keyboard sends as X key codes 90, 87, 88, 89 and 91.
KEYPAD = {'0': 82, '1': 79, '2': 80, '3': 81, '.': 83}
PLAYER = {'1': 'ぐう', '2': 'ちょき', '3': 'ぱあ'}
# The opponent's hand as said → the keypad digit of the hand that beats it.
BEATS = {'ぐー': '3', 'ちょき': '1', 'ぱー': '2'}
# (the opponent's hand, the player's) → the result as said.
RESULTS = {
    ('ぐー', 'ぐう'): 'あいこ', ('ぐー', 'ちょき'): 'まけ', ('ぐー', 'ぱあ'): 'かち',
    ('ちょき', 'ぐう'): 'かち', ('ちょき', 'ちょき'): 'あいこ', ('ちょき', 'ぱあ'): 'まけ',
    ('ぱー', 'ぐう'): 'まけ', ('ぱー', 'ちょき'): 'かち', ('ぱー', 'ぱあ'): 'あいこ',
    # A hand before the first round's first tick meets no hand at all.
    ('なし', 'ぐう'): 'しょうぶなし', ('なし', 'ちょき'): 'しょうぶなし', ('なし', 'ぱあ'): 'しょうぶなし',
}
# The taunt button as it appears, five ahead or five behind, with its key.
TAUNTS = {5: '。「よわっちいころす！！」ボタン、テンキーの「０」でもころすぜ！', -5: '。「むかつくぜころす！！」ボタン、テンキーの「０」でもころすぜ！'}
FINISHER = ['とどめ！じぶんのすごむ顔.', 'ばくだん.', 'ばくはつ.', 'あいての最期、じぶんのわらう顔.', '大勝利.',
            '完。かち100、まけ0.', 'タイトル.']
NEXT_START = 'かち0、まけ0。いくぜ！'

processes = []


def fail(message):
    print('FAIL:', message)
    print('Orca said:', *said, sep='\n  ')
    for process in reversed(processes):
        process.terminate()
    sys.exit(1)


# Orca's log, read as it grows: every utterance, and the notices among them.
said = []
offset = [0]


def read_log():
    try:
        with open(LOG, 'rb') as log:
            log.seek(offset[0])
            data = log.read()
    except FileNotFoundError:
        return
    data = data[:data.rfind(b'\n') + 1]  # a line still being written waits for the next read
    offset[0] += len(data)
    for line in data.decode(errors='replace').splitlines():
        # SPEECH OUTPUT: 'text' followed by the voice, as {…}
        match = re.search(r"SPEECH OUTPUT: '(.*?)' ?(\{.*)?$", line)
        if match:
            said.append(match.group(1))


def wait_for(predicate, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        read_log()
        if predicate():
            return
        time.sleep(0.02)
    fail(f'timed out after {seconds} s waiting for {what}')


def notices():
    return [s[len('notification '):] for s in said if s.startswith('notification ')]


heard = []  # the notices checked so far, in order


def next_notice(seconds=10):
    wait_for(lambda: len(notices()) > len(heard), seconds, f'a notice after {heard[-1:] or "none"}')
    heard.append(notices()[len(heard)])
    return heard[-1]


def expect_notice(expected, seconds=10):
    got = next_notice(seconds)
    if got != expected:
        fail(f'said "{got}", not "{expected}"')


# The accessibility bus with the screen reader switched on, as the desktop's setting does it.
launcher = accessibility_bus.start(reader_on=True)
if launcher is None:
    fail('the accessibility bus did not start')
processes.append(launcher)
subprocess.run(['gsettings', 'set', 'org.gnome.desktop.a11y.applications', 'screen-reader-enabled', 'true'],
               check=True)

# Speech goes to the dummy output module: the log is what counts.
speech_config = os.path.join(os.environ['XDG_CONFIG_HOME'], 'speech-dispatcher')
os.makedirs(speech_config, exist_ok=True)
with open(os.path.join(speech_config, 'speechd.conf'), 'w') as conf:
    conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n')

# One keyboard for the whole test, there before anything else, as a plugged-in one would be.
keyboard = subprocess.Popen([KEYBOARD], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
processes.append(keyboard)


def send(command=None):
    if command:
        print(command, file=keyboard.stdin, flush=True)
    if keyboard.stdout.readline().strip() != 'ok':
        fail(f'the keyboard failed: {command}')


def keys(*names):
    for name in names:
        send(f'key {KEYPAD[name]}')


send()
send('numlock on')



def start_orca():
    processes.append(subprocess.Popen([sys.executable, os.path.join(HERE, 'start_orca.py'),
                                       os.path.join(HOME, 'orca-prefs'), LOG, LAYOUT]))
    wait_for(lambda: 'Screen reader on.' in said, 60, 'Orca to start')


if not LATE:
    start_orca()
game_err = open(os.path.join(HOME, 'game.err'), 'w+')
processes.append(subprocess.Popen([GAME], stderr=game_err))
window = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', 'Torvane Ver'],
                        capture_output=True, text=True, check=True).stdout.split()[0]
subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
if LATE:
    start_orca()
# The focus on the start button, as the game opens: from here the keys are the window's.
wait_for(lambda: 'いくぜ！ push button.' in said, 30, 'Orca to read the focused start button')

score = {'かち': 0, 'まけ': 0}


def gap():
    return score['かち'] - score['まけ']


def play_round(hand='1', start='いくぜ！', together=False, pause=0.0):
    """The start and a hand, each notice checked; returns the opponent's hand as said."""
    if together:
        keys('.', hand)
        expect_notice(start)
    else:
        keys('.')
        expect_notice(start)  # the roulette runs
        time.sleep(pause)  # a player's moment before the hand
        keys(hand)
    return check_round(hand)


def check_round(hand):
    got = next_notice()
    match = re.fullmatch(r'あいて「(ぐー|ちょき|ぱー|なし)」.*', got)
    if not match:
        fail(f'the round is said with the opponent\'s hand first: {got}')
    opponent = match.group(1)
    result = RESULTS[(opponent, PLAYER[hand])]
    before = gap()
    if result in score:
        score[result] += 1
    expected = f'あいて「{opponent}」、じぶん「{PLAYER[hand]}」で{result}。かち{score["かち"]}、まけ{score["まけ"]}'
    # The taunt button is said as it comes into view.
    expected += TAUNTS[gap()] if abs(gap()) == 5 and abs(before) == 4 else '.'
    if got != expected:
        fail(f'said "{got}", not "{expected}"')
    return opponent


if LATE:
    play_round('2')
elif LAYOUT == 'desktop':
    # A whole game: rounds until five apart, each hand pressed with the start, before the roulette's first
    # tick, to beat the hand the opponent stopped on last time; a tick that comes first only changes the result.
    # The first stop must meet a hand: on a quick machine Orca's notice can come before the roulette's first
    # tick, so the player takes a longer moment each time until it has ticked.
    for pause in (0.2, 0.5, 1.0, 2.0):
        opponent = play_round(pause=pause)
        if opponent != 'なし':
            break
    for _ in range(40):
        if abs(gap()) >= 5:
            break
        opponent = play_round(BEATS.get(opponent, '1'), together=True)
    else:
        fail(f'never five apart: {score}')
    keys('0')
    for step in FINISHER:
        expect_notice(step)
    # NumLock off, keypad 2 is Orca's: it speaks for itself and the round goes on.
    keys('.')
    expect_notice(NEXT_START)
    score = {'かち': 0, 'まけ': 0}
    send('numlock off')
    before = len(said)
    keys('2')
    wait_for(lambda: len(said) > before, 10, 'Orca to act on keypad 2 with NumLock off')
    send('numlock on')
    before = len(said)
    keys('2')
    check_round('2')
    if 'notification ' + heard[-1] not in said[before:]:
        fail('keypad 2 with NumLock off stopped the round, not keypad 2 with NumLock on')
else:
    for numlock in ('on', 'off'):
        send(f'numlock {numlock}')
        play_round('2')

# A key Orca speaks, then nothing more than checked: each notice said once.
send('numlock off')
before = len(said)
send('key 15')  # Tab
wait_for(lambda: len(said) > before + 1 or any(s.endswith('push button.') for s in said[before:]), 10,
         'Orca to read the next button')
if notices() != heard:
    fail(f'notices said beyond those checked: {notices()[len(heard):]}')
noise = [s for s in said if 'read only' in s or 'selected' in s]
if noise:
    fail(f'the score fields are read: {noise}')
game_err.seek(0)
# Qt's bridge waits only 100 ms for the reader's verdict on a key, and says so when a busy machine makes it
# wait longer; it then hands the key on to the game as if the reader had left it.
errors = ''.join(line for line in game_err if not line.startswith('QSpiApplication::keyEventError '))
if errors:
    fail(f'the game wrote to stderr: {errors}')
print('Orca said:', *said, sep='\n  ')
print(f'{len(heard)} notices, each once and in order ({LAYOUT} layout{", Orca started after the game" if LATE else ""})')
for process in reversed(processes):
    process.terminate()
