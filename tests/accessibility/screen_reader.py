#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Torvane tests — what a screen reader hears, over a real accessibility bus, as a game is played from the keypad.

Runs inside a private X server and session bus (see screen_reader.sh); prints every notice heard.
With --reader-late the screen reader is switched on only once the game runs, and one round is played.
"""
import os
import subprocess
import sys
import tempfile
import time

import dbus

import accessibility_bus

GAME = sys.argv[1]
LATE = '--reader-late' in sys.argv[2:]
CAPTION = 'Torvane Ver.2.0       By Quillby'
TAUNT_KEY = 'ボタン、テンキーの「０」でもころすぜ！'
BEATS = {'ぐー': 3, 'ちょき': 1, 'ぱー': 2}  # the opponent's hand → the keypad digit of the hand that beats it
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print('FAIL:', what, flush=True)


def wait_for(predicate, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        pump(0.05)
    if 'game' in globals():
        stderr.seek(0)
        print('the last events:', *heard[-12:], sep='\n')
        print('the game:', 'running' if game.poll() is None else f'exited with {game.returncode}',
              stderr.read().decode(errors='replace'))
    sys.exit(f'FAIL: timed out waiting for {what}; failures so far: {failures}')


# The accessibility bus, with the screen reader switched on before the game starts, or off.
launcher = accessibility_bus.start(reader_on=not LATE)
if launcher is None:
    sys.exit('FAIL: the accessibility bus did not start')
session = dbus.SessionBus()

import pyatspi  # noqa: E402  (only once the bus is there)
from dbus.mainloop.glib import DBusGMainLoop  # noqa: E402
from gi.repository import GLib  # noqa: E402

address = session.get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus')
a11y_bus = dbus.bus.BusConnection(str(address), mainloop=DBusGMainLoop())


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.005)


heard = []    # every event from the game: (time, type, role, name)
notices = []  # what a screen reader voices unasked: the notification's name each time it shows


def on_event(event):
    try:
        if event.host_application is None or event.host_application.name != 'Torvane':
            return
        role, name = event.source.getRoleName(), event.source.name
    except Exception:  # an object gone by the time it is asked about
        return
    heard.append((time.monotonic(), event.type, role, name))


# Asked straight from the game the moment a notification shows, with no cache between.
def on_signal(kind, value, *args, path=None, sender=None):
    if kind != 'showing' or value != 1:
        return

    def ask(method, *args):
        return a11y_bus.call_blocking(sender, path, 'org.a11y.atspi.Accessible' if method == 'GetRoleName'
                                      else 'org.freedesktop.DBus.Properties', method, 'ss' if args else '', args)
    if str(ask('GetRoleName')) == 'notification':
        notices.append(str(ask('Get', 'org.a11y.atspi.Accessible', 'Name')))
        marks.append(len(heard))
        print('heard:', notices[-1], flush=True)


pyatspi.Registry.registerEventListener(on_event, 'object', 'window', 'focus')
a11y_bus.add_signal_receiver(on_signal, signal_name='StateChanged', dbus_interface='org.a11y.atspi.Event.Object',
                             path_keyword='path', sender_keyword='sender')

runtime_dir = tempfile.mkdtemp()  # Qt warns without one
env = {k: v for k, v in os.environ.items() if k != 'QT_QPA_PLATFORM'}
env['XDG_RUNTIME_DIR'] = runtime_dir
stderr = tempfile.TemporaryFile()
game = subprocess.Popen([GAME], env=env, stderr=stderr)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == 'Torvane':
            return app
    return None


wait_for(lambda: application() is not None, 30, 'the game on the accessibility bus')
if LATE:
    accessibility_bus.set_reader_on(True)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        yield child
        yield from descendants(child)


def find(role, name):
    found = [a for a in descendants(application()) if a.getRoleName() == role and a.name == name]
    return found[0] if found else None


def showing(accessible):
    accessible.clearCache()
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


# The tree as a reader finds it: names and roles.
app = application()
check(app.getRoleName() == 'application', f'the application is an application, not {app.getRoleName()}')
window = app.getChildAtIndex(0)
check((window.getRoleName(), window.name) == ('frame', CAPTION), f'the window is a frame named by its caption: {window.getRoleName()} {window.name}')
for role, name in [('push button', 'いくぜ！'), ('push button', 'ぐう'), ('push button', 'ちょき'), ('push button', 'ぱあ'),
                   ('push button', 'とどめのボタン'), ('text', 'かち'), ('text', 'まけ'), ('image', 'タイトル'),
                   ('image', 'いくぜ！'), ('radio button', 'おれ')]:
    check(find(role, name) is not None, f'a {role} named "{name}"')
check(showing(find('image', 'タイトル')), 'the title card shows')
check(not showing(find('image', 'いくぜ！')), 'the round-start card under the title card does not show')
check(not showing(find('push button', 'とどめのボタン')), 'the hidden taunt button does not show')
unnamed = [a.getRoleName() for a in descendants(window) if not a.name]
check(not unnamed, f'every element is named; unnamed: {unnamed}')

# The keypad reaches the window that has the input focus.
ids = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', 'Torvane Ver'],
                     capture_output=True, text=True, check=True).stdout.split()
subprocess.run(['xdotool', 'windowfocus', '--sync', ids[0]], check=True)


# The keypad's keys as the game's tooltips name them.
KEYPAD = {'.': 'KP_Decimal', '0': 'KP_0', '1': 'KP_1', '2': 'KP_2', '3': 'KP_3'}


def keys(*names):
    subprocess.run(['xdotool', 'key', '--delay', '0', *(KEYPAD[n] for n in names)], check=True)


marks = []  # how many events had been heard at each notice
read = [0]  # notices taken so far; two can arrive together


def next_notice(seconds=5):
    wait_for(lambda: len(notices) > read[0], seconds, f'a notice after {notices[:read[0]][-1:] or "none"}')
    read[0] += 1
    return notices[read[0] - 1]


# One round, with the roulette left running for a second: the bus stays quiet meanwhile.
keys('.')
check(next_notice() == 'いくぜ！', f'the start is said: {notices[-1]}')
pump(0.1)
start = len(heard)
pump(1.0)
during = heard[start:]
check(len(during) <= 2, f'the running roulette is quiet on the bus, not {len(during)} events: {during[:6]}')
keys('2')
said = next_notice()
check(said.startswith('あいて「') and '」、じぶん「ちょき」で' in said and '。かち' in said and '、まけ' in said,
      f'the round is said with both hands, the result and the score: {said}')
check(find('text', 'かち') is not None, 'the score fields keep their names')


def finish(summary):
    game.terminate()
    game.wait(10)
    launcher.terminate()
    stderr.seek(0)
    output = stderr.read().decode(errors='replace')
    check(output == '', f'the game writes nothing to stderr, not: {output}')
    print(summary)
    sys.exit(1 if failures else 0)


if LATE:
    finish(f'{len(notices)} notices with the screen reader switched on after the start')

# Winning rounds until the taunt button appears: a hand pressed together with the start, before the first
# 40 ms tick, meets the hand the opponent stopped on last time; where a tick came first, the notice says so.
def opponent(sentence):
    return sentence[len('あいて「'):sentence.index('」')]


for _ in range(40):
    if TAUNT_KEY in said:
        break
    keys('.', str(BEATS.get(opponent(said), 1)))
    check(next_notice() == 'いくぜ！', f'the start is said: {notices[-1]}')
    said = next_notice()
check(TAUNT_KEY in said, f'the taunt button is said with its key: {said}')
check(find('notification', said) is not None, 'the notice is a notification named by what it says')
taunt = said[said.index('「', said.index('。')) + 1:said.index('」ボタン')]
check(taunt in ('よわっちいころす！！', 'むかつくぜころす！！'), f'the taunt caption: {taunt}')
check(find('push button', taunt) is not None and showing(find('push button', taunt)), 'the taunt button shows, named by its caption')
blink = len(heard)
pump(1.0)
check(len(heard) == blink, f'blinking is quiet on the bus: {heard[blink:][:6]}')

# The finisher, then the next start, which clears its score.
keys('0')
finisher = [next_notice()] + [next_notice(4) for _ in range(6)]
check(finisher == ['とどめ！じぶんのすごむ顔', 'ばくだん', 'ばくはつ', 'あいての最期、じぶんのわらう顔', '大勝利',
                   '完。かち100、まけ0', 'タイトル'], f'each finisher step is said: {finisher}')
keys('.')
check(next_notice() == 'かち0、まけ0。いくぜ！', f'the cleared score is said at the next start: {notices[-1]}')
keys('1')
next_notice()

# No flood anywhere: a few events for each thing that happens, none from hidden text.
busiest = max(b - a for a, b in zip(marks, marks[1:]))
check(busiest <= 25, f'at most 25 events between two notices, not {busiest}')
check(not [h for h in heard if h[1].startswith('object:text-changed') and h[3] == 'ルーレット'], 'no text events from the hidden roulette counter')

finish(f'{len(heard)} events from the game, {len(notices)} notices, at most {busiest} events between two, '
       f'{len(during)} in one second of roulette')
