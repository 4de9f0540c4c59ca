# SPDX-License-Identifier: MIT
"""The game over the real accessibility bus, reached as any program of the player's session can reach it:
what does not show cannot be pressed, the fields cannot be written to, and each says it is read-only."""
import pyatspi

from torvane_harness.words import FINISHER, FINISHER_PICTURES, LOSSES, ROULETTE, TAUNT_BUTTON, WINS

FIELDS = (WINS, LOSSES, ROULETTE)
# The calls that would write a field's text: all of it, one character in, one out.
WRITES = (('SetTextContents', 's', ('99',)), ('InsertText', 'isi', (0, '7', 1)), ('DeleteText', 'ii', (0, 1)))


class Calls:
    """Calls straight over the bus, as a client may make them whether the element offers the interface or not;
    the game's answer, or the error it gave."""

    def __init__(self, accessibility):
        self.bus = accessibility.listen_for_notices(self._on_notice)
        self.heard = []

    def _on_notice(self, words, announced):
        self.heard.append(words)

    def __call__(self, accessible, interface, method, signature='', *arguments):
        import dbus
        try:
            return self.bus.call_blocking(accessible.app.bus_name, accessible.path, f'org.a11y.atspi.{interface}',
                                          method, signature, arguments)
        except dbus.DBusException as error:
            return error.get_dbus_name()


def text(accessible):
    accessible.clearCache()
    return accessible.queryText().getText(0, -1)


def actions(accessible):
    """The names of the actions the element offers a reader."""
    accessible.clearCache()
    if 'Action' not in accessible.get_interfaces():
        return []
    offered = accessible.queryAction()
    return [offered.getName(i) for i in range(offered.nActions)]


def states(accessible):
    accessible.clearCache()
    return accessible.getState()


def started(accessibility, game):
    game.start()
    return Calls(accessibility), {name: accessibility.find(pyatspi.ROLE_TEXT, name) for name in FIELDS}


def test_the_hidden_taunt_button_cannot_be_pressed(accessibility, game):
    call, fields = started(accessibility, game)
    find = accessibility.find
    taunt = find(pyatspi.ROLE_PUSH_BUTTON, TAUNT_BUTTON)
    assert not states(taunt).contains(pyatspi.STATE_SHOWING), 'the taunt button is hidden at the title'
    # Its press at the title, as a reader would make it, offered or not: after 2 s the finisher's first
    # picture would show.
    pressed = call(taunt, 'Action', 'DoAction', 'i', 0)
    accessibility.pump(2.0)
    shown = [name for name in FINISHER_PICTURES
             if states(find(pyatspi.ROLE_IMAGE, name)).contains(pyatspi.STATE_SHOWING)]
    assert not shown, f'the hidden button\'s press ({pressed}) started the finisher: {shown} show'
    assert not [words for words in call.heard if words in FINISHER], f'the finisher was heard: {call.heard}'
    assert (text(fields[WINS]), text(fields[LOSSES])) == ('0', '0'), 'the score stays 0 : 0'
    assert not actions(taunt), f'the hidden taunt button offers {actions(taunt)}'
    assert game.errors() == ''


def test_no_field_can_be_written_to(accessibility, game):
    call, fields = started(accessibility, game)
    # Every field keeps its text against every call that would write it, and says it is read-only.
    for name, field in fields.items():
        before = text(field)
        for method, signature, arguments in WRITES:
            answer = call(field, 'EditableText', method, signature, *arguments)
            assert text(field) == before, \
                f'{name}: {method}{arguments} made {before!r} {text(field)!r} (it answered {answer})'
        assert 'EditableText' not in field.get_interfaces(), f'{name} offers to be written to'
        said = states(field)
        assert not said.contains(pyatspi.STATE_EDITABLE), f'{name} says it is editable'
        assert said.contains(pyatspi.STATE_READ_ONLY), f'{name} does not say it is read-only'

    # The hidden counter takes no focus, offered or asked.
    counter = fields[ROULETTE]
    assert not actions(counter), f'the hidden counter offers {actions(counter)}'
    assert not states(counter).contains(pyatspi.STATE_FOCUSABLE), 'the hidden counter says it takes the focus'
    call(counter, 'Component', 'GrabFocus')
    accessibility.pump(0.3)
    assert not states(counter).contains(pyatspi.STATE_FOCUSED), 'the hidden counter took the focus'
    assert game.errors() == ''
