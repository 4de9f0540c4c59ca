# SPDX-License-Identifier: MIT
"""The game in a GNOME session on Wayland (a headless mutter, the game its native Wayland client, keys through
mutter's remote-desktop input as from a user's keyboard): a round from the keypad with NumLock on and one with
it off, heard as a reader hears the notices over the accessibility bus."""
from torvane_harness.words import PLAYER, ROUND, START


def test_a_round_plays_with_numlock_on_and_one_with_it_off(accessibility, keyboard, game):
    notices = accessibility.notices()
    game.start()
    for numlock, hand in ((True, '2'), (False, '1')):
        keyboard.numlock(numlock)
        keyboard.keys('.')
        notices.expect(START)
        keyboard.keys(hand)
        said = notices.next(matches=ROUND.fullmatch)
        assert ROUND.fullmatch(said).group(2) == PLAYER[hand], f'the round is said with the player\'s hand: {said}'
    assert game.errors() == ''
