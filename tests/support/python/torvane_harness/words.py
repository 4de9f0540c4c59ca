# SPDX-License-Identifier: MIT
"""The game's words as a listener should hear them, written here from what a Japanese listener should hear,
not taken from the game: phrases parted by a space, kana only, numbers as said, no 「 」、。！ (a reader at its
default level says those as words)."""
import re

# The keypad digit of each of the player's hands, and the hand as said: the player's and the opponent's.
PLAYER = {'1': 'ぐう', '2': 'ちょき', '3': 'ぱあ'}
OPPONENT = {'ぐー': '1', 'ちょき': '2', 'ぱー': '3'}
# Each hand's digit → the digit of the hand it beats: rock beats scissors, scissors paper, paper rock.
BEATS = {'1': '2', '2': '3', '3': '1'}
NO_HAND = 'なし'  # a stop before the roulette's first tick meets no hand
START = 'いくぜ'  # the start button's name and the notice of a round's start
TAUNTS = ('よわっちいころす', 'むかつくぜころす')  # the taunt button's captions as said: five ahead, five behind
HANDS_IN_TAB_ORDER = ('ぐう', 'ちょき', 'ぱあ')  # the hand buttons, as Tab from the start button meets them
KEY = 'テンキー'  # how each button's key, said after its name, begins: the keypad
TAUNT_KEY = 'テンキーの 0でもころすぜ'  # the taunt button's tooltip as said: its key
# The elements' names as a reader finds them.
TAUNT_BUTTON = 'とどめのボタン'  # the hidden taunt button, before its caption shows
WINS, LOSSES = 'かち', 'まけ'  # the score fields
ROULETTE = 'ルーレット'  # the hidden field that counts the roulette's ticks
TITLE = 'タイトル'  # the title card
PRONOUN = 'おれ'  # the first of the pronoun options
# The finisher's pictures, in the order they come into view, the first 1.5 s after the taunt button is pressed.
FINISHER_PICTURES = ('じぶんのすごむかお', 'ばくだん', 'ばくはつ', 'あいてのさいご', 'だいしょうり', 'かん',
                     'じぶんのわらうかお')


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
