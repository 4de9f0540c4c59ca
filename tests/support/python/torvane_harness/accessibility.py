# SPDX-License-Identifier: MIT
"""The accessibility bus of a session, as a desktop session starts it, and what a screen reader finds on it:
the game's tree, its notices, and the screen-reader switch."""
import time

from .notices import Notices
from .waiting import need, wait_for


class AccessibilityBus:
    def __init__(self, session, reader_on):
        launcher = need('/usr/libexec/at-spi-bus-launcher', 'at-spi2-core')
        import dbus
        session.spawn([launcher, '--launch-immediately'], log='at-spi')
        bus = dbus.SessionBus()
        wait_for(lambda: bus.name_has_owner('org.a11y.Bus'), 10, 'the accessibility bus', lambda: time.sleep(0.05))
        self._kept = []
        self.set_reader_on(reader_on)

    @staticmethod
    def set_reader_on(on):
        import dbus
        status = dbus.Interface(dbus.SessionBus().get_object('org.a11y.Bus', '/org/a11y/bus'),
                                'org.freedesktop.DBus.Properties')
        status.Set('org.a11y.Status', 'ScreenReaderEnabled', dbus.Boolean(on))

    @staticmethod
    def pump(seconds=0.05):
        """Runs the GLib main loop (the accessibility bus's signals) for the given seconds."""
        from gi.repository import GLib
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < end:
            if not context.iteration(False):
                time.sleep(0.005)

    def notices(self, step=None, then=None, on_notice=None):
        """The game's notices as a reader is handed them over the bus from now on, checked in order (Notices,
        waiting by pumping the bus unless given a step); on_notice(words, announced), where given, runs as each
        comes."""
        return BusNotices(self, step or self.pump, then, on_notice)

    @staticmethod
    def application():
        """The game on the bus, or None."""
        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == 'Torvane':
                return app
        return None

    def find(self, role, name):
        """The game's element of that role and name, or None."""
        found = [a for a in descendants(self.application()) if a.getRole() == role and a.name == name]
        return found[0] if found else None

    def listen_for_notices(self, on_notice):
        """Calls on_notice(words, announced) for each notice: with Qt 6.8 an announcement, its words in the event
        (announced); before, a notification shown, the name of the text it holds asked straight from the game the
        moment it shows, with no cache between. Returns the connection to the accessibility bus."""
        import dbus
        import pyatspi
        from dbus.mainloop.glib import DBusGMainLoop
        address = dbus.SessionBus().get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(
            dbus_interface='org.a11y.Bus')
        bus = dbus.bus.BusConnection(str(address), mainloop=DBusGMainLoop())

        def on_shown(kind, value, *args, path=None, sender=None):
            if kind != 'showing' or value != 1:
                return
            role = bus.call_blocking(sender, path, 'org.a11y.atspi.Accessible', 'GetRole', '', ())
            if int(role) == pyatspi.ROLE_NOTIFICATION:
                _, text = bus.call_blocking(sender, path, 'org.a11y.atspi.Accessible', 'GetChildAtIndex', 'i', (0,))
                on_notice(str(bus.call_blocking(sender, text, 'org.freedesktop.DBus.Properties', 'Get', 'ss',
                                                ('org.a11y.atspi.Accessible', 'Name'))), False)

        def on_announced(kind, politeness, detail, words, *args):
            on_notice(str(words), True)
        bus.add_signal_receiver(on_shown, signal_name='StateChanged', dbus_interface='org.a11y.atspi.Event.Object',
                                path_keyword='path', sender_keyword='sender')
        bus.add_signal_receiver(on_announced, signal_name='Announcement', dbus_interface='org.a11y.atspi.Event.Object')
        # Qt's bridge sends only the events some client has asked the registry for.
        pyatspi.Registry.registerEventListener(lambda event: None, 'object:announcement',
                                               'object:state-changed:showing')
        self._kept.append(bus)  # a connection no longer referred to closes, and its signals stop
        return bus


class BusNotices(Notices):
    """Notices heard over the bus; `announced` says of each whether it came as an announcement (Qt 6.8) rather
    than a notification shown."""

    def __init__(self, bus, step, then, on_notice):
        self.words, self.announced = [], []
        super().__init__(lambda: self.words, step, then)
        self._also = on_notice
        bus.listen_for_notices(self._heard)

    def _heard(self, words, announced):
        self.words.append(words)
        self.announced.append(announced)
        if self._also:
            self._also(words, announced)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        yield child
        yield from descendants(child)


def words_of(notification):
    """A notification's words: the name of the one text it holds, or None. Orca 43 brailles the texts inside a
    notification, less any its own name holds, so the words stand there and the notification is unnamed."""
    import pyatspi
    texts = list(descendants(notification))
    if len(texts) != 1 or texts[0].getRole() not in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC) or notification.name:
        return None
    return texts[0].name


def showing(accessible):
    import pyatspi
    accessible.clearCache()
    return accessible.getState().contains(pyatspi.STATE_SHOWING)
