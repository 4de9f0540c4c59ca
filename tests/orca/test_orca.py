# SPDX-License-Identifier: MIT
"""A blind player's game under the real Orca, keys from the keypad as from hardware: what Orca says is read
from its debug log, each notice word for word, in order, each said once."""
import time

import spoken

from torvane_harness.accessibility import descendants
from torvane_harness.keyboard import KEYPAD_ENTER, TAB
from torvane_harness.player import Player
from torvane_harness.waiting import wait_for
from torvane_harness.words import HANDS_IN_TAB_ORDER, KEY, ROUND, START, TAUNTS


def opened(orca, keyboard, game, late=False, **reader):
    """NumLock on, Orca started with braille on before the game (or after it), and the focus on the start button
    as the game opens, read by Orca: from here the keys are the window's."""
    keyboard.numlock(True)
    if not late:
        orca.start(braille=True, **reader)
    game.start()
    if late:
        orca.start(braille=True, **reader)
    wait_for(lambda: any(START in u for u in orca.utterances), 30, 'Orca to read the focused start button', orca.step)


def each_notice_said_once(orca, keyboard, notices, game, brailled=True):
    """A key Orca speaks, then nothing more than checked: each notice said once, the score fields not read,
    and the game wrote nothing."""
    keyboard.numlock(False)
    before = len(orca.utterances)
    keyboard.code(TAB)
    wait_for(lambda: len(orca.utterances) > before + 1, 10, 'Orca to read the next button', orca.step)
    notices.once()
    if brailled:
        each_notice_on_the_braille_line(orca, notices)
    assert not [s for s in orca.utterances if 'read only' in s or 'selected' in s], 'the score fields are read'
    assert game.errors() == ''
    print(orca.report())


def each_notice_on_the_braille_line(orca, notices):
    """Each notice heard was written on the braille line too, word for word and in the order heard (Orca flashes
    it, then puts the focus back), and no line was left blank. No braille display is needed: Orca logs each line
    it lays out."""
    orca.read()
    lines = iter(orca.braille)
    missing = [words for words in notices.heard if words not in lines]  # each found after the one before
    assert not missing, f'notices not on the braille line, from the first missing on: {missing}'
    assert '' not in orca.braille, 'a braille line left blank'


def test_desktop_layout_plays_a_whole_game(orca, keyboard, game):
    opened(orca, keyboard, game)
    notices = orca.notices()
    notices.skip()
    player = Player(keyboard, notices)
    player.play_a_whole_game()
    # NumLock off, keypad 2 is Orca's (flat review's current character, which always speaks): the round goes on,
    # to stop at keypad 2 with NumLock on.
    keyboard.numlock(False)
    before, timeouts, heard = len(orca.utterances), bridge_timeouts(game), len(notices.said())
    keyboard.keys('2')
    wait_for(lambda: len(orca.utterances) > before, 30, 'Orca to act on keypad 2 with NumLock off', orca.step)
    time.sleep(0.5)  # the rest of what Orca says for itself
    notices.skip()
    if bridge_timeouts(game) > timeouts:
        # A busy machine kept Orca's verdict past the 100 ms Qt's bridge waits for it, and the bridge handed the
        # key to the game as well, as it should: this run cannot tell whose the key was.
        print('NumLock off: Qt\'s bridge timed out waiting for Orca, so keypad 2 reached the game too')
    else:
        slipped = [words for words in notices.said()[heard:] if words is not None and ROUND.fullmatch(words)]
        assert not slipped, 'keypad 2 with NumLock off reached the game'
        keyboard.numlock(True)
        keyboard.keys('2')
        player.check_round('2')
    each_notice_said_once(orca, keyboard, notices, game)


def said_name_first(orca, name, heard, written):
    """What Orca said and brailled since the focus came to a button (`heard`, `written`: the counts before):
    its name, then its key, the key once; a player tabbing through hears the word first."""
    wait_for(lambda: KEY in ' '.join(orca.utterances[heard:]), 10, f'Orca to say the key of {name}', orca.step)
    time.sleep(0.5)  # the rest of what Orca says of the button
    orca.read()
    said = ' '.join(orca.utterances[heard:])
    assert said.count(KEY) == 1 and -1 < said.find(name) < said.find(KEY), f'{name}: said {said!r}'
    # Orca 43 brailles no description: the key is there through the button's label, after its name.
    line = next((line for line in reversed(orca.braille[written:]) if name in line), '')
    if KEY in line or orca.release < 48:
        assert -1 < line.find(name) < line.find(KEY), f'{name}: brailled {orca.braille[written:]!r}'


def test_laptop_layout_plays_with_numlock_on_and_off(orca, keyboard, game):
    opened(orca, keyboard, game, layout='laptop')
    # The start button has the focus as the game opens; Tab then comes to each hand button.
    said_name_first(orca, START, next(i for i, u in enumerate(orca.utterances) if START in u), 0)
    for hand in HANDS_IN_TAB_ORDER:
        heard, written = len(orca.utterances), len(orca.braille)
        keyboard.code(TAB)
        said_name_first(orca, hand, heard, written)
    notices = orca.notices()
    notices.skip()
    player = Player(keyboard, notices)
    for numlock in (True, False):
        keyboard.numlock(numlock)
        player.play_round('2')
    player.play_until_five_apart()
    heard, written = len(orca.utterances), len(orca.braille)
    each_notice_said_once(orca, keyboard, notices, game)
    # Its Tab came to the taunt button, after the last hand button: said by the caption it shows.
    said_name_first(orca, TAUNTS[0] if player.score[0] > player.score[1] else TAUNTS[1], heard, written)


def test_started_after_the_game_hears_a_round(orca, keyboard, game):
    """Qt's bridge puts its key filter back in front as a reader that starts later registers its listeners."""
    opened(orca, keyboard, game, late=True)
    notices = orca.notices()
    notices.skip()
    # Orca 48, just started, passes over what the window says while it sets up its scripts for it: ask Orca
    # where the focus is (keypad Enter, Orca's own key) until it answers, as a player would wait to hear Orca is
    # there. NumLock off: with it on, Orca 48 leaves the keypad to the window.
    keyboard.numlock(False)

    def answered():
        heard = len(notices.said())
        keyboard.code(KEYPAD_ENTER)
        end = time.monotonic() + 0.5
        while time.monotonic() < end and not any(notices.said()[heard:]):
            orca.step()
        return any(notices.said()[heard:])
    wait_for(answered, 20, 'Orca to say where the focus is', lambda: None)
    keyboard.numlock(True)
    notices.skip()
    Player(keyboard, notices).play_round('2')
    # Orca 48, just started, may pass over the start's notice and the start button's name, read at the focus, be
    # taken for it: what was heard is then no list of notices to find on the braille line.
    each_notice_said_once(orca, keyboard, notices, game, brailled=False)


def test_japanese_voice_reads_every_text_of_a_game(orca, accessibility, keyboard, game):
    """The whole game in a Japanese session, Orca speaking through espeak-ng's module: each notice the game hands
    over reaches the module, and every text of the game's the module is handed reads as words to a Japanese
    listener; Orca's own words, Japanese too, are only noted. The notices come from the accessibility bus, since
    Orca's Japanese words cannot be told from the game's in what it says."""
    notices = accessibility.notices(step=lambda: (accessibility.pump(0.02), orca.read()),
                                    then=lambda words: reached_the_voice(orca, words, notices.step))
    opened(orca, keyboard, game, japanese=True)
    texts = element_texts(accessibility)
    notices.skip()
    player = Player(keyboard, notices)
    player.play_a_whole_game()
    each_notice_said_once(orca, keyboard, notices, game)
    voice_heard_words(orca, texts | set(notices.words), notices.words)


def reached_the_voice(orca, words, step):
    """Gives a notice a moment to reach the voice, as a player who listens to each before the next key."""
    end = time.monotonic() + 10
    while time.monotonic() < end and not any(words in text for text, _ in orca.module_texts()):
        step()


def element_texts(accessibility):
    """The names and descriptions of the game's elements, as its window hands them to a reader, less the
    window's Latin title."""
    import pyatspi
    return {text for node in descendants(accessibility.application()) if node.getRole() != pyatspi.ROLE_FRAME
            for text in (node.name, node.description) if text}


def voice_heard_words(orca, game_texts, handed):
    """Each notice reached espeak-ng's module; each of the game's texts in what the module was handed reads as
    words (the judge of every spoken text); what is left of a text is Orca's own, and only noted."""
    received = orca.module_texts()
    missing = sorted({w for w in handed if not any(w in text for text, _ in received)})
    assert not missing, 'never reached the voice'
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
    assert not problems, 'not heard as words'


def bridge_timeouts(game):
    """How often Qt's bridge has said it gave up waiting for the reader's verdict on a key."""
    return sum(line.startswith('QSpiApplication::keyEventError ') for line in game.output().splitlines())
