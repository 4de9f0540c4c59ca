# SPDX-License-Identifier: MIT
"""The game under test ($TORVANE_GAME), started in the session on its display, its window awaited through
the build's facts (the caption), and the game on the accessibility bus where the session has one; its output
kept as game.log among the artefacts."""
import os

from .waiting import wait_for


def quiet_stderr(text):
    """A game's stderr less what Qt's accessibility bridge says of the reader, which is no fault of the game's:
    - the bridge waits only 100 ms for the reader's verdict on a key, and says so when a busy machine makes it
      wait longer; it then hands the key on to the game as if the reader had left it;
    - Qt 6.8's bridge names each event a reader subscribes to that it has none of (Orca 48's Window:Destroy)."""
    return ''.join(line for line in text.splitlines(keepends=True)
                   if not line.startswith(('QSpiApplication::keyEventError ',
                                           'qt.accessibility.atspi: Subscription string not handled')))


class Game:
    def __init__(self, session, display, bus=None):
        self.session, self.display, self.bus = session, display, bus
        self.process = None
        self.window = None  # what the display says of the window once it shows
        self.token = None  # the start-up token a launcher handed the game
        self._log = None

    def start(self, command=None, env=None, seconds=60, launcher=None):
        """The game (or the command that starts it, as a menu entry's) on the session's display; returns once
        its window shows, it is on the accessibility bus (where there is one) and its window has the keyboard.
        Started by a launcher (harness.launcher), it is left to come up as the desktop lets it: its window is
        awaited whether it is active or not, and not given the keyboard."""
        self._log = self.session.log('game.log')
        if launcher is not None:
            self.token = launcher.launch(self._log.name)
        else:
            platform = {'QT_QPA_PLATFORM': self.display.qt_platform}
            self.process = self.session.spawn(command or [os.environ['TORVANE_GAME']], stdout=self._log,
                                              stderr=self._log, env=dict(platform, **(env or {})))

        def shown():
            assert self.process is None or self.process.poll() is None or command, \
                f'the game exited with {self.process.returncode} before its window showed: {self.output()}'
            self.window = self.display.window(active=launcher is None)
            return self.window is not None
        wait_for(shown, seconds, 'the game\'s window to show')
        if self.bus is not None:
            wait_for(lambda: self.bus.application() is not None, 30, 'the game on the accessibility bus')
        if launcher is None:
            self.display.focus()
        return self

    def wait_for_keyboard(self, seconds=30):
        """Returns once the desktop has made the game's window active, the keyboard's."""
        wait_for(lambda: self.display.window(active=True) is not None, seconds,
                 'the game\'s window to have the keyboard')

    def size(self):
        """The window's client area as its display reports it."""
        return self.display.size(self.window)

    def output(self):
        """What the game wrote so far."""
        self._log.flush()
        with open(self._log.name, errors='replace') as log:
            return log.read()

    def errors(self):
        """What the game wrote that is no one else's doing: a game writes nothing."""
        return quiet_stderr(self.output())

    def stop(self):
        """Ends the game the harness started (one a launcher started ends with the session)."""
        if self.process is None:
            return
        self.process.terminate()
        self.process.wait(10)
