# SPDX-License-Identifier: MIT
"""The harness's input-method sessions start: the daemon runs as the session's user beside the game, and mozc
is on in a text field's input context (the game's fields take no text, so one is opened beside it)."""


def test_mozc_is_on_beside_the_game(input_method, game):
    game.start(env=input_method.env)
    input_method.focus_a_text_field()
    input_method.switch_on()
    on, name = input_method.state()
    assert on, f'{input_method.name}: {name}'
    assert game.process.poll() is None, game.output()
