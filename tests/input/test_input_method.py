# SPDX-License-Identifier: MIT
"""The game beside a Japanese input method switched on (fcitx5 + mozc, ibus + mozc), as nearly every Japanese
desktop runs one: with the focus on a score field, the keypad plays rounds as it does anywhere else, and the
field shows its score and nothing else, NumLock on and off."""
import pyatspi
import pytest

from torvane_harness.keyboard import TAB
from torvane_harness.words import PLAYER, ROUND, START, beating, score_words

ROUNDS = 10


def focus_the_field(accessibility, keyboard, field):
    """Tab until the field has the focus, as a player would."""
    for _ in range(20):
        field.clearCache()
        if field.getState().contains(pyatspi.STATE_FOCUSED):
            return
        keyboard.code(TAB)
        accessibility.pump(0.3)
    pytest.fail(f'Tab never reached the field {field.name}', pytrace=False)


def shown(field):
    field.clearCache()
    return field.queryText().getText(0, -1)


def test_the_keypad_plays_with_the_focus_on_a_score_field(input_method, accessibility, keyboard, game):
    notices = accessibility.notices()
    game.start(env=input_method.env)
    # mozc on, in hiragana, as the player keeps it; then the focus to the score field, as by Tab.
    input_method.focus_a_text_field()
    input_method.switch_on()
    wins, losses = (accessibility.find(pyatspi.ROLE_TEXT, name) for name in ('かち', 'まけ'))
    focus_the_field(accessibility, keyboard, wins)

    said = None
    for played in range(ROUNDS):
        keyboard.numlock(played % 2 == 0)
        match = ROUND.fullmatch(said) if said else None
        hand = beating(match.group(1) if match else None)
        keyboard.keys('.')
        notices.expect(START)
        assert shown(wins).isdigit(), f'the field shows only its score: {shown(wins)!r}'
        keyboard.keys(hand)
        said = notices.next(matches=ROUND.fullmatch)
        assert ROUND.fullmatch(said).group(2) == PLAYER[hand], f'round {played + 1}: {said}'
        score = (int(shown(wins)), int(shown(losses)))
        assert score_words(*score) in said, f'the fields show the score said: {score}, {said}'
        assert wins.getState().contains(pyatspi.STATE_FOCUSED), 'the focus stays on the field'
    assert game.errors() == ''
