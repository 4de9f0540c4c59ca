#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Torvane tests — a blind player's game under the real Orca, keys from the keypad as from hardware.

    orca_plays.py <X11 keyboard> desktop|laptop [--reader-late]   (the game in $TORVANE_GAME)

Runs inside a private X server, session bus and HOME (see orca.sh). Reads what Orca says from its
debug log and checks each notice word for word, in order, each said once:
  desktop: NumLock on, a whole game through the finisher and the next start; NumLock off, keypad 2
           is Orca's own and the round goes on.
  laptop:  a round with NumLock on and one with it off.
With --reader-late Orca starts only once the game runs, and a round is played.
With --japanese (desktop layout) the whole game is played in a Japanese session, Orca speaking through
espeak-ng's module: each notice the game hands over must reach the module, and every text of the game's
the module is handed is judged as a Japanese listener hears it; Orca's own words, Japanese too, are noted.
The notices are then taken from the accessibility bus, since Orca's Japanese words cannot be told from the
game's in what it says.
"""
import os
import sys
import time

import spoken
from torvane_session import (FINISHER, NEXT_START, NO_HAND, ROUND, START, TAB, TAUNTS, Orca, X11Keyboard, beating, fail,
                             focus_x11_window, game, guard, quiet_stderr, result, round_notice, spawn,
                             start_accessibility_bus, taunt_notice, wait_for, Notices, listen_for_notices, pump)

KEYBOARD, LAYOUT = sys.argv[1:3]
LATE = '--reader-late' in sys.argv[3:]
JAPANESE = '--japanese' in sys.argv[3:]
HOME = os.environ['HOME']
GAME_ERR = os.path.join(HOME, 'game.err')

WHERE_AM_I = 96  # keypad Enter, as an evdev code

orca = Orca(HOME, LAYOUT, japanese=JAPANESE)
notices = orca.notices()
handed = []  # with --japanese: the notices as the game hands them, from the accessibility bus


class HeardNotices(Notices):
    """The game's notices from the accessibility bus, each given a moment to reach the voice, as a player
    who listens to each before the next key."""

    def _find(self, matches, seconds, what):
        words = super()._find(matches, seconds, what)
        end = time.monotonic() + 10
        while time.monotonic() < end and not any(words in text for text, _ in orca.module_texts()):
            self.step()
        return words


score = [0, 0]  # wins, losses


def play_round(keyboard, hand='1', together=False, pause=0.0):
    """The start and a hand, each notice checked; returns the opponent's hand as said."""
    if together:
        keyboard.keys('.', hand)
        # Both notices come from one notification within a moment: Orca 43 speaks each, Orca 48 may read
        # the notification once its name is already the round's, and the start is then not heard.
        notices.perhaps(START, ROUND.fullmatch)
    else:
        keyboard.keys('.')
        notices.expect(START)  # the roulette runs
        time.sleep(pause)  # a player's moment before the hand
        keyboard.keys(hand)
    return check_round(hand)


def check_round(hand):
    got = notices.next(matches=ROUND.fullmatch)
    match = ROUND.fullmatch(got)
    if not match:
        fail(f'the round is said with the opponent\'s hand first: {got}')
    opponent = match.group(1)
    before = score[0] - score[1]
    outcome = result(opponent, hand)
    if outcome == 'かち':
        score[0] += 1
    elif outcome == 'まけ':
        score[1] += 1
    expected = round_notice(opponent, hand, score)
    # The taunt button is said as it comes into view.
    gap = score[0] - score[1]
    if abs(gap) == 5 and abs(before) == 4:
        expected += taunt_notice(TAUNTS[0] if gap > 0 else TAUNTS[1])
    if got != expected:
        fail(f'said "{got}", not "{expected}"')
    return opponent


def element_texts():
    """The names and descriptions of the game's elements, as its window hands them to a reader, less the
    window's Latin title."""
    import pyatspi

    def walk(node):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            yield child
            yield from walk(child)
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    app = next(a for a in apps if a is not None and a.name == 'Torvane')
    return {text for node in walk(app) if node.getRole() != pyatspi.ROLE_FRAME
            for text in (node.name, node.description) if text}


def judge_what_the_voice_heard(game_texts):
    """Each notice reached espeak-ng's module; each of the game's texts in what the module was handed reads as
    words (the judge of every spoken text); what is left of a text is Orca's own, and only noted."""
    received = orca.module_texts()
    missing = sorted({w for w in handed if not any(w in text for text, _ in received)})
    if missing:
        fail(f'never reached the voice: {missing}')
    ours, orcas = set(), {}
    for text, voice in received:
        rest = text
        for known in sorted(game_texts, key=len, reverse=True):
            if known in rest:
                ours.add(known)
                rest = rest.replace(known, ' ')
        rest = ' '.join(rest.split())
        if rest:
            orcas.setdefault(rest, voice)
    ours = sorted(ours)
    problems = [(text, p) for text, found in zip(ours, spoken.judge_all(ours)) for p in found]
    print(f'the voice was handed {len(received)} texts in voices {sorted({v for _, v in received if v})}; '
          f'{len(ours)} distinct texts of the game\'s in them:', *ours, sep='\n  ')
    print('Orca\'s own words, not judged:', *(f'{w} ({v})' for w, v in sorted(orcas.items())), sep='\n  ')
    if problems:
        fail('not heard as words: ' + '; '.join(f'{t}: {p}' for t, p in problems))


def bridge_timeouts():
    """How often Qt's bridge has said it gave up waiting for the reader's verdict on a key."""
    with open(GAME_ERR, errors='replace') as err:
        return sum(line.startswith('QSpiApplication::keyEventError ') for line in err)


def body():
    global notices
    start_accessibility_bus(reader_on=True)
    if JAPANESE:
        listen_for_notices(lambda words, announced: handed.append(words))
        notices = HeardNotices(lambda: handed, lambda: (pump(0.02), orca.read()))
    keyboard = X11Keyboard(KEYBOARD)
    keyboard.numlock(True)
    if not LATE:
        orca.start()
    game_err = open(GAME_ERR, 'w+')
    spawn([game()], stderr=game_err)
    focus_x11_window()
    if LATE:
        orca.start()
    # The focus on the start button, as the game opens: from here the keys are the window's.
    wait_for(lambda: any(START in u for u in orca.utterances), 30, 'Orca to read the focused start button',
             orca.step)
    texts = element_texts() if JAPANESE else set()
    notices.skip()

    if LATE:
        # Orca 48, just started, passes over what the window says while it sets up its scripts for it: ask
        # Orca where the focus is (keypad Enter, Orca's own key) until it answers, as a player would wait to
        # hear Orca is there. NumLock off: with it on, Orca 48 leaves the keypad to the window.
        keyboard.numlock(False)
        for _ in range(20):
            heard = len(notices.said())
            keyboard.code(WHERE_AM_I)
            end = time.monotonic() + 0.5
            while time.monotonic() < end and not any(notices.said()[heard:]):
                orca.step()
            if any(notices.said()[heard:]):
                break
        else:
            fail('Orca never said where the focus is')
        keyboard.numlock(True)
        notices.skip()
        play_round(keyboard, '2')
    elif LAYOUT == 'desktop':
        # A whole game: rounds until five apart, each hand pressed with the start, before the roulette's first
        # tick, to beat the hand the opponent stopped on last time; a tick that comes first only changes the
        # result. The first stop must meet a hand: on a quick machine Orca's notice can come before the
        # roulette's first tick, so the player takes a longer moment each time until it has ticked.
        for pause in (0.2, 0.5, 1.0, 2.0):
            opponent = play_round(keyboard, pause=pause)
            if opponent != NO_HAND:
                break
        for _ in range(40):
            if abs(score[0] - score[1]) >= 5:
                break
            opponent = play_round(keyboard, beating(opponent), together=True)
        else:
            fail(f'never five apart: {score}')
        keyboard.keys('0')
        for step in FINISHER:
            notices.expect(step)
        # NumLock off, keypad 2 is Orca's (flat review's current character, which always speaks): the round goes
        # on, to stop at keypad 2 with NumLock on.
        keyboard.keys('.')
        notices.expect(NEXT_START)
        score[:] = [0, 0]
        notices.once()
        keyboard.numlock(False)
        before, timeouts, heard = len(orca.utterances), bridge_timeouts(), len(notices.said())
        keyboard.keys('2')
        wait_for(lambda: len(orca.utterances) > before, 30, 'Orca to act on keypad 2 with NumLock off', orca.step)
        time.sleep(0.5)  # the rest of what Orca says for itself
        notices.skip()
        if bridge_timeouts() > timeouts:
            # A busy machine kept Orca's verdict past the 100 ms Qt's bridge waits for it, and the bridge handed
            # the key to the game as well, as it should: this run cannot tell whose the key was.
            print('NumLock off: Qt\'s bridge timed out waiting for Orca, so keypad 2 reached the game too')
        else:
            slipped = [words for words in notices.said()[heard:] if words is not None and ROUND.fullmatch(words)]
            if slipped:
                fail(f'keypad 2 with NumLock off reached the game: {slipped}')
            keyboard.numlock(True)
            keyboard.keys('2')
            check_round('2')
    else:
        for numlock in (True, False):
            keyboard.numlock(numlock)
            play_round(keyboard, '2')

    # A key Orca speaks, then nothing more than checked: each notice said once.
    keyboard.numlock(False)
    before = len(orca.utterances)
    keyboard.code(TAB)
    wait_for(lambda: len(orca.utterances) > before + 1, 10, 'Orca to read the next button', orca.step)
    notices.once()
    noise = [s for s in orca.utterances if 'read only' in s or 'selected' in s]
    if noise:
        fail(f'the score fields are read: {noise}')
    if JAPANESE:
        judge_what_the_voice_heard(texts | set(handed))
    with open(GAME_ERR, errors='replace') as err:
        errors = quiet_stderr(err.read())
    if errors:
        fail(f'the game wrote to stderr: {errors}')
    orca.report()
    print(f'{len(notices.heard)} notices, each once and in order '
          f'({LAYOUT} layout{", Orca started after the game" if LATE else ""})')


guard(orca.report)
body()
