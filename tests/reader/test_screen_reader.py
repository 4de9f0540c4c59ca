# SPDX-License-Identifier: MIT
"""What a screen reader hears over a real accessibility bus as a game is played from the keypad: the tree as
a reader finds it, each notice, and no flood of events."""
import time

import pytest

from torvane_harness.facts import caption
from torvane_harness.player import Player
from torvane_harness.words import (FINISHER, LOSSES, NEXT_START, PLAYER, PRONOUN, ROULETTE, ROUND, START,
                                   TAUNT_BUTTON, TAUNT_KEY, TAUNTS, TITLE, WINS, result)


class Listener:
    """Every event from the game as (time, type, role, name), and each notice's words, whether it came as an
    announcement rather than a notification shown, and how many events had come by then."""

    def __init__(self, accessibility):
        import pyatspi
        self.bus = accessibility
        self.events, self.marks = [], []
        pyatspi.Registry.registerEventListener(self._on_event, 'object', 'window', 'focus')
        self.reader = accessibility.notices(on_notice=self._on_notice)
        self.notices, self.announced = self.reader.words, self.reader.announced

    def _on_event(self, event):
        try:
            if event.host_application is None or event.host_application.name != 'Torvane':
                return
            role, name = event.source.getRole(), event.source.name
        except Exception:  # an object gone by the time it is asked about
            return
        self.events.append((time.monotonic(), event.type, role, name))

    def _on_notice(self, words, announced):
        self.marks.append(len(self.events))
        print('heard:', words, flush=True)

    def next(self, seconds=5):
        return self.reader.next(seconds)

    def quiet_for(self, seconds):
        """The events that came within the given seconds."""
        start = len(self.events)
        self.bus.pump(seconds)
        return self.events[start:]


@pytest.fixture
def heard(accessibility):
    return Listener(accessibility)


def test_a_whole_game_is_heard(accessibility, heard, keyboard, game):
    import pyatspi
    from torvane_harness.accessibility import descendants, showing, words_of
    game.start()

    # The tree as a reader finds it: names and roles (by their constants: at-spi2-core renames them between
    # releases, "push button" is "button" in 2.56).
    app = accessibility.application()
    assert app.getRole() == pyatspi.ROLE_APPLICATION
    window = app.getChildAtIndex(0)
    assert (window.getRole(), window.name) == (pyatspi.ROLE_FRAME, caption())
    button, text, image = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_IMAGE
    for role, name in [(button, START), *((button, hand) for hand in PLAYER.values()), (button, TAUNT_BUTTON),
                       (text, WINS), (text, LOSSES), (image, TITLE), (image, START),
                       (pyatspi.ROLE_RADIO_BUTTON, PRONOUN)]:
        assert accessibility.find(role, name) is not None, f'a {pyatspi.Role(role)} named "{name}"'
    assert showing(accessibility.find(image, TITLE)), 'the title card shows'
    assert not showing(accessibility.find(image, START)), 'the round-start card under the title card does not show'
    assert not showing(accessibility.find(button, TAUNT_BUTTON)), 'the hidden taunt button does not show'
    notifications = [a for a in descendants(window) if a.getRole() == pyatspi.ROLE_NOTIFICATION]
    unnamed = [a.getRoleName() for a in descendants(window) if not a.name and a.getRole() != pyatspi.ROLE_NOTIFICATION]
    assert not unnamed, 'every element is named'
    assert all(words_of(a) for a in notifications), 'a notification holds one text, named, and is itself unnamed'

    # One round, with the roulette left running for a second: the bus stays quiet meanwhile.
    keyboard.keys('.')
    assert heard.next() == START
    heard.bus.pump(0.1)
    during = heard.quiet_for(1.0)
    assert len(during) <= 2, f'the running roulette is quiet on the bus, not {len(during)} events: {during[:6]}'
    keyboard.keys('2')
    said = heard.next()
    match = ROUND.fullmatch(said)
    assert match and match.group(2) == PLAYER['2'] and ' かち' in said and ' まけ' in said, \
        f'the round is said with both hands, the result and the score: {said}'
    assert accessibility.find(text, WINS) is not None, 'the score fields keep their names'

    # Rounds until five apart, each notice checked word for word, from the score this first round left.
    player = Player(keyboard, heard.reader)
    outcome = result(match.group(1), '2')
    player.score = [int(outcome == 'かち'), int(outcome == 'まけ')]
    player.play_until_five_apart()
    said = heard.notices[-1]
    assert TAUNT_KEY in said, f'the taunt button came with the round that left five apart: {said}'
    if not heard.announced[-1]:
        assert [a for a in descendants(window) if a.getRole() == pyatspi.ROLE_NOTIFICATION and words_of(a) == said], \
            'the notice is a notification holding a text named by what it says'
    taunt = next((t for t in TAUNTS if f' {t}ボタン {TAUNT_KEY}' in said), None)
    assert taunt is not None, f'the taunt caption: {said}'
    assert accessibility.find(button, taunt) is not None and showing(accessibility.find(button, taunt)), \
        'the taunt button shows, named by its caption'
    blinking = heard.quiet_for(1.0)
    assert not blinking, f'blinking is quiet on the bus: {blinking[:6]}'

    # The finisher, then the next start, which clears its score.
    keyboard.keys('0')
    assert [heard.next()] + [heard.next(4) for _ in range(6)] == FINISHER
    keyboard.keys('.')
    assert heard.next() == NEXT_START
    keyboard.keys('1')
    heard.next()

    # No flood anywhere: a few events for each thing that happens, none from hidden text.
    busiest = max(b - a for a, b in zip(heard.marks, heard.marks[1:]))
    assert busiest <= 25, f'at most 25 events between two notices, not {busiest}'
    assert not [e for e in heard.events if e[1].startswith('object:text-changed') and e[3] == ROULETTE], \
        'no text events from the hidden roulette counter'
    # One way for all: announcements with Qt 6.8, notifications shown before, never both for one notice.
    assert len(set(heard.announced)) == 1, \
        f'every notice comes the same way: {list(zip(heard.notices, heard.announced))}'
    assert game.errors() == ''
    print(f'{len(heard.events)} events from the game, {len(heard.notices)} notices '
          f'({"announcements" if heard.announced[0] else "notifications shown"}), at most {busiest} events '
          f'between two, {len(during)} in one second of roulette')


def test_a_reader_switched_on_later_hears_a_round(accessibility, heard, keyboard, game):
    accessibility.set_reader_on(False)
    game.start()
    accessibility.set_reader_on(True)
    keyboard.keys('.')
    assert heard.next() == START
    keyboard.keys('2')
    said = heard.next()
    match = ROUND.fullmatch(said)
    assert match and match.group(2) == PLAYER['2'], f'the round is said with the player\'s hand: {said}'
    assert game.errors() == ''
