# SPDX-License-Identifier: MIT
"""The fixtures a session test asks for by name. What the test file was declared with (its CMake declaration
puts it in the environment) decides what they give:
  TORVANE_DESKTOPS       x11, sway, gnome, kwin (several: each test that asks for `desktop` runs on each)
  TORVANE_READER         none, bus (the accessibility bus, a screen reader said to be on), orca
  TORVANE_INPUT_METHODS  fcitx5, ibus, fcitx5-wayland (each test that asks for `input_method` runs with each,
                         on each desktop that can run it: fcitx5-wayland on one that starts its own, KWin)
"""
import os
import shlex
import tempfile

import pytest

from .accessibility import AccessibilityBus
from .displays import DESKTOPS
from .game import Game
from .input_method import INPUT_METHODS
from .keyboard import Keyboard
from .orca import Orca
from .session import Session


def pytest_configure(config):
    config.addinivalue_line('markers', 'guard_focus: the desktop keeps the keyboard from a new window without a '
                            'launch\'s token, where it has such a policy')


def _declared(name):
    return [word for word in os.environ.get(name, '').replace(';', ' ').split() if word]


def _reader():
    return os.environ.get('TORVANE_READER', 'none')


def pytest_generate_tests(metafunc):
    desktops = _declared('TORVANE_DESKTOPS') or ['x11']
    methods = _declared('TORVANE_INPUT_METHODS')
    if 'input_method' in metafunc.fixturenames:
        # The desktop comes with every input method: one the desktop starts itself only where it does so.
        pairs = [(desktop, method) for desktop in desktops for method in methods
                 if DESKTOPS[desktop].input_method_option or not INPUT_METHODS[method].started_by_desktop]
        metafunc.parametrize(('desktop', 'input_method'), pairs, indirect=True)
    elif 'desktop' in metafunc.fixturenames:
        metafunc.parametrize('desktop', desktops, indirect=True)


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    outcome = yield
    report = outcome.get_result()
    setattr(item, f'report_{report.when}', report)


def pytest_runtest_logreport(report):
    """The runner learns each case's outcome from the file it names."""
    where = os.environ.get('TORVANE_OUTCOME')
    if where and (report.when == 'call' or report.outcome != 'passed'):
        with open(where, 'a') as outcome:
            print(report.outcome, file=outcome)


@pytest.fixture
def artefacts():
    """The folder this case's logs, screenshot and Orca's debug log go to; kept when the case fails."""
    folder = os.environ.get('TORVANE_CASE_ARTEFACTS') or tempfile.mkdtemp(prefix='torvane-artefacts-')
    os.makedirs(folder, exist_ok=True)
    return folder


@pytest.fixture
def session(request, artefacts):
    """A private HOME, XDG folders and runtime folder, the C locale, and a session bus where anything of the
    session needs one; every process it started ends with the test."""
    made = Session(artefacts)
    old = dict(os.environ)
    desktops = _declared('TORVANE_DESKTOPS')
    if _reader() != 'none' or 'gnome' in desktops or 'kwin' in desktops or _declared('TORVANE_INPUT_METHODS'):
        made.start_bus()
    yield made
    report = getattr(request.node, 'report_call', None)
    display = getattr(made, 'display', None)
    if report is not None and report.failed and display is not None:
        try:
            display.shot(os.path.join(artefacts, 'screen.' + ('xwd' if display.kind == 'x11' else 'png')))
        except Exception as error:  # the screenshot is a help, not the verdict
            print(f'no screenshot: {error}')
    made.stop()
    os.environ.clear()
    os.environ.update(old)


@pytest.fixture
def accessibility(session):
    """The accessibility bus, with a screen reader said to be on (READER bus or orca)."""
    if _reader() == 'none' and 'gnome' not in _declared('TORVANE_DESKTOPS'):
        pytest.fail('the accessibility bus asked for by a test declared READER none', pytrace=False)
    return AccessibilityBus(session, reader_on=True)


@pytest.fixture
def desktop(request, session):
    """The display the case runs on, started; GNOME's with the accessibility bus up before it, as its session
    has; GNOME and KWin with Xwayland where Orca runs; KWin with the case's input method where the desktop starts
    it; GNOME and KWin guarding the keyboard from new windows where the case is marked guard_focus."""
    kind = request.param
    method = INPUT_METHODS.get(request.node.callspec.params.get('input_method'))
    guard = {'guard_focus': True} if request.node.get_closest_marker('guard_focus') else {}
    if kind == 'gnome':
        request.getfixturevalue('accessibility')
        display = DESKTOPS[kind](session, x11=_reader() == 'orca', **guard)
    elif kind == 'kwin' and (guard or _reader() == 'orca'):
        display = DESKTOPS[kind](session, x11=_reader() == 'orca', **guard)
    elif method is not None and method.started_by_desktop:
        command = shlex.join(method.desktop_command(session))
        display = DESKTOPS[kind](session, arguments=[DESKTOPS[kind].input_method_option, command])
    else:
        display = DESKTOPS[kind](session, **guard)
    session.display = display
    return display


@pytest.fixture
def keyboard(session, desktop):
    """The display's keyboard, there before the game, as a plugged-in one would be."""
    desktop.keyboard = Keyboard(session, desktop)
    return desktop.keyboard


@pytest.fixture
def orca(request, session, desktop, accessibility):
    """Orca, set up but not started: the test starts it when a player would (`orca.start(...)`). A failed case
    prints what Orca said and wrote, for runs whose artefacts go with their system (a chroot's). Skipped where
    the desktop lets no reader hear the keyboard."""
    kept = desktop.keys_kept_from_readers()
    if kept:
        pytest.skip(kept)
    reader = Orca(session)
    yield reader
    report = getattr(request.node, 'report_call', None)
    if report is not None and report.failed:
        print(reader.report())


@pytest.fixture
def input_method(request, session, desktop):
    """The input-method daemon, started on the display before the game (by the desktop, where it starts it)."""
    return INPUT_METHODS[request.param](session)


@pytest.fixture
def game(request, session, desktop):
    """The game under test, started by `game.start()` once the test has what it needs around it; awaited on
    the accessibility bus too where the case has one."""
    bus = request.getfixturevalue('accessibility') if 'accessibility' in request.fixturenames else None
    return Game(session, desktop, bus)
