# SPDX-License-Identifier: MIT
"""Start-up notification on X11, as a launcher and a window manager see it: a start-up id made from the server's
time, the `new:` message that opens the launch, and a listener that follows, from then on, each new window's
_NET_STARTUP_ID (Qt puts it on its client leader until its first window shows, for the window manager to read as
that window maps) and the messages on the root window, as a desktop's start-up feedback listens for the program's
`remove:`. The messages are ClientMessages to the root window (PropertyChangeMask), each carrying 20 bytes of
text, the first _NET_STARTUP_INFO_BEGIN and the rest _NET_STARTUP_INFO, up to a NUL."""
import os
import threading
import time

import pytest


class StartupNotification:
    def __init__(self, name):
        try:
            from Xlib import X, Xatom, display
        except ImportError:
            pytest.skip('python3-xlib is missing: install python3-xlib')
        self._x, self._xatom = X, Xatom
        self.display = display.Display(name)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.PropertyChangeMask | X.SubstructureNotifyMask)
        self.window = self.root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self.begin = self.display.intern_atom('_NET_STARTUP_INFO_BEGIN')
        self.more = self.display.intern_atom('_NET_STARTUP_INFO')
        self.startup_id = self.display.intern_atom('_NET_STARTUP_ID')
        self._lock = threading.Lock()
        self._parts = {}  # the text so far of each window's message
        self.messages = []  # the text of each whole message seen, in order
        self.ids = {}  # each window's _NET_STARTUP_ID as it was set
        self._stop = False
        self._listener = None

    def new(self, name):
        """A new launch: its id, made from the server's time as a launcher makes one, once the `new:` message is
        sent; the listener runs from then on."""
        atom = self.display.intern_atom('TORVANE_TIME')
        self.window.change_property(atom, self._xatom.STRING, 8, b'')
        while True:
            event = self.display.next_event()
            if event.type == self._x.PropertyNotify and event.window == self.window and event.atom == atom:
                break
        launch = f'torvane-test-{os.getpid()}_TIME{event.time}'
        self._send(f'new: ID={launch} NAME={name} SCREEN=0')
        self._listener = threading.Thread(target=self._listen, daemon=True)
        self._listener.start()
        return launch

    def _send(self, text):
        from Xlib.protocol import event
        data = text.encode() + b'\0'
        for start in range(0, len(data), 20):
            message = event.ClientMessage(window=self.window, client_type=self.begin if start == 0 else self.more,
                                          data=(8, data[start:start + 20].ljust(20, b'\0')))
            self.root.send_event(message, event_mask=self._x.PropertyChangeMask)
        self.display.flush()

    def _read_id(self, window):
        try:
            found = window.get_full_property(self.startup_id, self._x.AnyPropertyType)
        except Exception:  # the window went meanwhile
            return
        if found is not None:
            with self._lock:
                self.ids[window.id] = bytes(found.value).decode()

    def _listen(self):
        """Each event as it comes, so that no window's start-up id is gone before it is read."""
        from Xlib.error import ConnectionClosedError
        try:
            self._follow()
        except ConnectionClosedError:
            pass  # the X server ended with the session

    def _follow(self):
        X = self._x
        while not self._stop:
            if not self.display.pending_events():
                time.sleep(0.002)
                continue
            event = self.display.next_event()
            if event.type == X.CreateNotify:
                event.window.change_attributes(event_mask=X.PropertyChangeMask)
                self._read_id(event.window)
            elif event.type == X.PropertyNotify and event.atom == self.startup_id and event.state == X.PropertyNewValue:
                self._read_id(event.window)
            elif event.type == X.ClientMessage and event.client_type in (self.begin, self.more):
                window = event.window.id
                part = (b'' if event.client_type == self.begin else self._parts.get(window, b'')) + bytes(event.data[1])
                if b'\0' in part:
                    self._parts.pop(window, None)
                    with self._lock:
                        self.messages.append(part.split(b'\0', 1)[0].decode())
                else:
                    self._parts[window] = part

    def startup_id_of(self, window):
        """The start-up id that the window's client leader (or the window itself) carried, or None; the listener
        stops here."""
        self._stop = True
        if self._listener is not None:
            self._listener.join(5)
        chosen = self.display.create_resource_object('window', window)
        leader = chosen.get_full_property(self.display.intern_atom('WM_CLIENT_LEADER'), self._x.AnyPropertyType)
        return self.ids.get(leader.value[0] if leader else window) or self.ids.get(window)

    def wait_for(self, message, seconds=30):
        """Returns once that message is seen on the root window; fails with what was seen otherwise."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            with self._lock:
                if message in self.messages:
                    return
            time.sleep(0.02)
        pytest.fail(f'no "{message}" on the root window in {seconds} s; seen: {self.messages}', pytrace=False)

    def close(self):
        self._stop = True
        if self._listener is not None:
            self._listener.join(5)
        self.display.close()
