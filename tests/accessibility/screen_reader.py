#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Torvane tests — what a screen reader hears, over a real accessibility bus, as a game is played from the keypad.

    screen_reader.py <X11 keyboard> [--reader-late]   (the game in $TORVANE_GAME)

Runs inside a private X server and session bus (see screen_reader.sh); prints every notice heard.
With --reader-late the screen reader is switched on only once the game runs, and one round is played.
"""
import os
import sys
import tempfile
import time

import torvane_session
from torvane_session import (FINISHER, NEXT_START, PLAYER, ROUND, START, TAUNT_KEY, TAUNTS, Notices, X11Keyboard,
                             beating, caption, focus_x11_window, guard, listen_for_notices, pump, quiet_stderr,
                             set_reader_on, spawn, start_accessibility_bus, wait_for)

KEYBOARD = sys.argv[1]
LATE = '--reader-late' in sys.argv[2:]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print('FAIL:', what, flush=True)


def report():
    print('the last events:', *heard[-12:], sep='\n')
    if 'game' in globals():
        stderr.seek(0)
        print('the game:', 'running' if game.poll() is None else f'exited with {game.returncode}',
              stderr.read().decode(errors='replace'))
    print('failures so far:', failures)


# The accessibility bus, with the screen reader switched on before the game starts, or off.
guard(report)
heard = []    # every event from the game: (time, type, role, name)
notices = []  # what a screen reader voices unasked: each notice's words
announcements = []  # for each notice, whether it came as an announcement rather than a notification shown
launcher = start_accessibility_bus(reader_on=not LATE)

import pyatspi  # noqa: E402  (only once the bus is there)


def step():
    pump(0.05)


def on_event(event):
    try:
        if event.host_application is None or event.host_application.name != 'Torvane':
            return
        role, name = event.source.getRole(), event.source.name
    except Exception:  # an object gone by the time it is asked about
        return
    heard.append((time.monotonic(), event.type, role, name))


def on_notice(name, announced):
    notices.append(name)
    announcements.append(announced)
    marks.append(len(heard))
    print('heard:', name, flush=True)


pyatspi.Registry.registerEventListener(on_event, 'object', 'window', 'focus')
listen_for_notices(on_notice)

runtime_dir = tempfile.mkdtemp()  # Qt warns without one
env = {k: v for k, v in os.environ.items() if k != 'QT_QPA_PLATFORM'}
env['XDG_RUNTIME_DIR'] = runtime_dir
stderr = tempfile.TemporaryFile()
keyboard = X11Keyboard(KEYBOARD)
game = spawn([torvane_session.game()], env=env, stderr=stderr)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == 'Torvane':
            return app
    return None


wait_for(lambda: application() is not None, 30, 'the game on the accessibility bus', step)
if LATE:
    set_reader_on(True)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        yield child
        yield from descendants(child)


def find(role, name):
    found = [a for a in descendants(application()) if a.getRole() == role and a.name == name]
    return found[0] if found else None


def showing(accessible):
    accessible.clearCache()
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


# The tree as a reader finds it: names and roles.
app = application()
# Roles by their constants: at-spi2-core renames them between releases ("push button" is "button" in 2.56).
BUTTON, TEXT, IMAGE, RADIO = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_IMAGE, pyatspi.ROLE_RADIO_BUTTON
check(app.getRole() == pyatspi.ROLE_APPLICATION, f'the application is an application, not {app.getRoleName()}')
window = app.getChildAtIndex(0)
check((window.getRole(), window.name) == (pyatspi.ROLE_FRAME, caption()),
      f'the window is a frame named by its caption: {window.getRoleName()} {window.name}')
for role, name in [(BUTTON, START), (BUTTON, 'ぐう'), (BUTTON, 'ちょき'), (BUTTON, 'ぱあ'), (BUTTON, 'とどめのボタン'),
                   (TEXT, 'かち'), (TEXT, 'まけ'), (IMAGE, 'タイトル'), (IMAGE, START), (RADIO, 'おれ')]:
    check(find(role, name) is not None, f'a {pyatspi.Role(role)} named "{name}"')
check(showing(find(IMAGE, 'タイトル')), 'the title card shows')
check(not showing(find(IMAGE, START)), 'the round-start card under the title card does not show')
check(not showing(find(BUTTON, 'とどめのボタン')), 'the hidden taunt button does not show')
unnamed = [a.getRoleName() for a in descendants(window) if not a.name]
check(not unnamed, f'every element is named; unnamed: {unnamed}')

# The keypad reaches the window that has the input focus.
focus_x11_window()
keys = keyboard.keys
marks = []  # how many events had been heard at each notice
reader = Notices(lambda: notices, step)


def next_notice(seconds=5):
    return reader.next(seconds)


# One round, with the roulette left running for a second: the bus stays quiet meanwhile.
keys('.')
check(next_notice() == START, f'the start is said: {notices[-1]}')
pump(0.1)
start = len(heard)
pump(1.0)
during = heard[start:]
check(len(during) <= 2, f'the running roulette is quiet on the bus, not {len(during)} events: {during[:6]}')
keys('2')
said = next_notice()
check(ROUND.fullmatch(said) and ROUND.fullmatch(said).group(2) == PLAYER['2'] and ' かち' in said and ' まけ' in said,
      f'the round is said with both hands, the result and the score: {said}')
check(find(TEXT, 'かち') is not None, 'the score fields keep their names')


def finish(summary):
    game.terminate()
    game.wait(10)
    launcher.terminate()
    stderr.seek(0)
    output = quiet_stderr(stderr.read().decode(errors='replace'))
    check(output == '', f'the game writes nothing to stderr, not: {output}')
    print(summary)
    sys.exit(1 if failures else 0)


if LATE:
    finish(f'{len(notices)} notices with the screen reader switched on after the start')


# Winning rounds until the taunt button appears: a hand pressed together with the start, before the first
# 40 ms tick, meets the hand the opponent stopped on last time; where a tick came first, the notice says so.
def opponent(sentence):
    return ROUND.fullmatch(sentence).group(1) if ROUND.fullmatch(sentence) else None


for _ in range(40):
    if TAUNT_KEY in said:
        break
    keys('.', beating(opponent(said)))
    check(next_notice() == START, f'the start is said: {notices[-1]}')
    said = next_notice()
check(TAUNT_KEY in said, f'the taunt button is said with its key: {said}')
if not announcements[-1]:
    check(find(pyatspi.ROLE_NOTIFICATION, said) is not None, 'the notice is a notification named by what it says')
taunt = next((t for t in TAUNTS if f' {t}ボタン {TAUNT_KEY}' in said), None)
check(taunt is not None, f'the taunt caption: {said}')
check(find(BUTTON, taunt) is not None and showing(find(BUTTON, taunt)), 'the taunt button shows, named by its caption')
blink = len(heard)
pump(1.0)
check(len(heard) == blink, f'blinking is quiet on the bus: {heard[blink:][:6]}')

# The finisher, then the next start, which clears its score.
keys('0')
finisher = [next_notice()] + [next_notice(4) for _ in range(6)]
check(finisher == FINISHER, f'each finisher step is said: {finisher}')
keys('.')
check(next_notice() == NEXT_START, f'the cleared score is said at the next start: {notices[-1]}')
keys('1')
next_notice()

# No flood anywhere: a few events for each thing that happens, none from hidden text.
busiest = max(b - a for a, b in zip(marks, marks[1:]))
check(busiest <= 25, f'at most 25 events between two notices, not {busiest}')
check(not [h for h in heard if h[1].startswith('object:text-changed') and h[3] == 'ルーレット'],
      'no text events from the hidden roulette counter')

# One way for all: announcements with Qt 6.8, notifications shown before, never both for one notice.
check(len(set(announcements)) == 1, f'every notice comes the same way: {list(zip(notices, announcements))}')
finish(f'{len(heard)} events from the game, {len(notices)} notices '
       f'({"announcements" if announcements[0] else "notifications shown"}), at most {busiest} events between two, '
       f'{len(during)} in one second of roulette')
