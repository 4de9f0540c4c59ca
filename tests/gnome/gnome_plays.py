#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Torvane tests — the game in a GNOME session on Wayland: a headless mutter, the game its native Wayland
client, keys through mutter's remote-desktop input as from a user's keyboard.

    gnome_plays.py                   a round from the keypad with NumLock on and one with it off, heard
                                     as a reader hears the notices over the accessibility bus
    gnome_plays.py --orca            Orca in the session (desktop layout): with NumLock on the keypad plays
                                     and each notice is spoken once; with it off, the keypad stays Orca's

Runs inside a private session bus and HOME (see gnome.sh), the game in $TORVANE_GAME. Exits 77 where mutter or Orca is
missing, or where mutter offers screen readers no keyboard monitor (before GNOME 48 Orca hears no keys on Wayland).
"""
import os
import shutil
import subprocess
import sys

import dbus

from torvane_session import (ROUND, START, TAB, Failure, Notices, Orca, RemoteDesktopKeyboard, caption, fail, game,
                             guard, listen_for_notices, pump, quiet_stderr, spawn, start_accessibility_bus, wait_for)

ORCA = '--orca' in sys.argv[1:]
HOME = os.environ['HOME']


def skip(why):
    print(f'{why}: skipped')
    sys.exit(77)


if not shutil.which('mutter'):
    skip('mutter is not installed')
if ORCA and not shutil.which('orca'):
    skip('orca is not installed')

orca = Orca(HOME, 'desktop') if ORCA else None
game_err = open(os.path.join(HOME, 'game.err'), 'w+')


def report():
    if orca:
        orca.report()
    game_err.seek(0)
    print('the game wrote:', game_err.read())
    with open(os.path.join(HOME, 'mutter.log'), errors='replace') as log:
        print('mutter wrote:', log.read()[-3000:])


guard(report)
start_accessibility_bus(reader_on=True)
import pyatspi  # noqa: E402  (only once the bus is there)

# NumLock starts off: mutter takes its state from this setting as the session starts.
for key, value in (('remember-numlock-state', 'true'), ('numlock-state', 'false')):
    subprocess.run(['gsettings', 'set', 'org.gnome.desktop.peripherals.keyboard', key, value], check=True)

# Orca needs an X display even on Wayland, as a GNOME session has: then mutter runs Xwayland too. mutter
# runs the command after its options inside the session it makes, which tells where that is, and ends the
# session when it ends: it waits for mutter, and ends with it (mutter leaves it running as it is stopped).
where = os.path.join(HOME, 'session')
spawn(['mutter', '--headless', '--wayland', '--virtual-monitor', '1024x768', *([] if ORCA else ['--no-x11']),
       '--', 'sh', '-c',
       f'echo "$WAYLAND_DISPLAY $DISPLAY" >{where}.part && mv {where}.part {where}'
       ' && while kill -0 $PPID; do sleep 1; done'],
      stdout=open(os.path.join(HOME, 'mutter.log'), 'w'), stderr=subprocess.STDOUT)
wait_for(lambda: os.path.exists(where), 60, 'mutter to start')
display = open(where).read().split()
os.environ['WAYLAND_DISPLAY'] = display[0]
# mutter takes its names on the bus as it starts, each in its own time.
session_bus = dbus.SessionBus()
wait_for(lambda: session_bus.name_has_owner('org.gnome.Mutter.RemoteDesktop'), 30, 'mutter\'s remote desktop')
if ORCA:
    os.environ['DISPLAY'] = display[1]
    try:
        wait_for(lambda: session_bus.name_has_owner('org.freedesktop.a11y.Manager'), 5, 'a keyboard monitor')
    except Failure:
        skip('this mutter offers screen readers no keyboard monitor')
keyboard = RemoteDesktopKeyboard()

if ORCA:
    orca.start()
    notices = orca.notices()
    step = orca.step
else:
    heard = []
    listen_for_notices(lambda words, announced: heard.append(words))
    notices = Notices(lambda: heard, lambda: pump(0.05))
    step = notices.step

spawn([game()], env=dict(os.environ, QT_QPA_PLATFORM='wayland'), stderr=game_err)


def window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
        if app is not None and app.name == 'Torvane' and app.childCount:
            frame = app.getChildAtIndex(0)
            frame.clearCache()
            return frame
    return None


# The window comes up active, as a new window on GNOME does: from here the keys are the game's.
wait_for(lambda: window() is not None and window().name == caption()
         and window().getState().contains(pyatspi.STATE_ACTIVE), 60, 'the game\'s window, active', step)
# Keys sent at once can come before mutter hands the window its keyboard: Tab until the focus moves.
moved = []
pyatspi.Registry.registerEventListener(lambda event: moved.append(event.source.name), 'object:state-changed:focused')
for _ in range(20):
    keyboard.code(TAB)
    pump(0.5)
    if moved:
        break
else:
    fail('Tab never moved the focus: the window has no keyboard')
if ORCA:
    wait_for(lambda: 'ぐう' in notices.said(), 30, 'Orca to read the focused button', step)
    notices.skip()


def play_round(hand, player):
    keyboard.keys('.')
    notices.expect(START)
    keyboard.keys(hand)
    said = notices.next(matches=ROUND.fullmatch)
    if ROUND.fullmatch(said).group(2) != player:
        fail(f'the round is not said with the player\'s hand {player}: {said}')


def numlock_state():
    return subprocess.run(['gsettings', 'get', 'org.gnome.desktop.peripherals.keyboard', 'numlock-state'],
                          capture_output=True, text=True, check=True).stdout.strip()


keyboard.numlock(True)
wait_for(lambda: numlock_state() == 'true', 10, 'NumLock to be on', step)
play_round('2', 'ちょき')
if not ORCA:
    keyboard.numlock(False)
    wait_for(lambda: numlock_state() == 'false', 10, 'NumLock to be off', step)
    play_round('1', 'ぐう')
    summary = 'played from the keypad with NumLock on and off'
else:
    # NumLock off, keypad 1 is Orca's (flat review): it speaks for itself and the round goes on, to stop at
    # keypad 2 with NumLock on.
    keyboard.keys('.')
    notices.expect(START)
    keyboard.numlock(False)
    wait_for(lambda: numlock_state() == 'false', 10, 'NumLock to be off', step)
    before = len(orca.utterances)
    keyboard.keys('1')
    wait_for(lambda: len(orca.utterances) > before, 10, 'Orca to act on keypad 1 with NumLock off', step)
    pump(0.5)  # the rest of what Orca says for itself
    notices.skip()
    keyboard.numlock(True)
    keyboard.keys('2')
    said = notices.next(matches=ROUND.fullmatch)
    if ROUND.fullmatch(said).group(2) != 'ちょき':
        fail(f'keypad 1 with NumLock off reached the game: {said}')
    # A key Orca speaks, then nothing more than checked: each notice said once.
    before = len(orca.utterances)
    keyboard.code(TAB)
    wait_for(lambda: len(orca.utterances) > before, 10, 'Orca to read the next button', step)
    notices.once()
    orca.report()
    summary = f'{len(notices.heard)} notices, each once, under Orca; NumLock-off keypad keys stayed Orca\'s'

game_err.seek(0)
errors = quiet_stderr(game_err.read())
if errors:
    fail(f'the game wrote to stderr: {errors}')
print(summary, '(GNOME on Wayland)')
