# SPDX-License-Identifier: MIT
"""A player at the keypad who listens to each notice: plays rounds, keeps the score as the notices should
tell it, and checks each notice word for word."""
import time

import pytest

from .words import FINISHER, NEXT_START, NO_HAND, ROUND, START, TAUNTS, beating, result, round_notice, taunt_notice


class Player:
    def __init__(self, keyboard, notices):
        self.keyboard, self.notices = keyboard, notices
        self.score = [0, 0]  # wins, losses

    def play_round(self, hand='1', together=False, pause=0.0):
        """The start and a hand, each notice checked; returns the opponent's hand as said."""
        if together:
            self.keyboard.keys('.', hand)
            # Both notices come within a moment: Orca 43 speaks each, Orca 48 may read the notification once
            # its name is already the round's, and the start is then not heard.
            self.notices.perhaps(START, ROUND.fullmatch)
        else:
            self.keyboard.keys('.')
            self.notices.expect(START)  # the roulette runs
            time.sleep(pause)  # a player's moment before the hand
            self.keyboard.keys(hand)
        return self.check_round(hand)

    def check_round(self, hand):
        """The round's notice, word for word: the opponent's hand, the player's, the result, the score, and the
        taunt button as it comes into view."""
        got = self.notices.next(matches=ROUND.fullmatch)
        opponent = ROUND.fullmatch(got).group(1)
        before = self.score[0] - self.score[1]
        outcome = result(opponent, hand)
        if outcome == 'かち':
            self.score[0] += 1
        elif outcome == 'まけ':
            self.score[1] += 1
        expected = round_notice(opponent, hand, self.score)
        gap = self.score[0] - self.score[1]
        if abs(gap) == 5 and abs(before) == 4:
            expected += taunt_notice(TAUNTS[0] if gap > 0 else TAUNTS[1])
        assert got == expected
        return opponent

    def play_until_five_apart(self):
        """Rounds until five apart, each hand pressed with the start, before the roulette's first tick, to beat
        the hand the opponent stopped on last time; a tick that comes first only changes the result. The first
        stop must meet a hand: on a quick machine the start's notice can come before the roulette's first tick,
        so the player takes a longer moment each time until it has ticked."""
        for pause in (0.2, 0.5, 1.0, 2.0):
            opponent = self.play_round(pause=pause)
            if opponent != NO_HAND:
                break
        for _ in range(40):
            if abs(self.score[0] - self.score[1]) >= 5:
                return
            opponent = self.play_round(beating(opponent), together=True)
        pytest.fail(f'never five apart: {self.score}', pytrace=False)

    def play_a_whole_game(self):
        """Rounds until five apart, the finisher (each of its notices in order), and the next start, which
        clears the score; each notice said once."""
        self.play_until_five_apart()
        self.keyboard.keys('0')
        for step in FINISHER:
            self.notices.expect(step)
        self.keyboard.keys('.')
        self.notices.expect(NEXT_START)
        self.score = [0, 0]
        self.notices.once()
