# SPDX-License-Identifier: MIT
"""Torvane tests — the accessibility bus on a private session bus, as a desktop session starts it."""
import subprocess
import time

import dbus


def start(reader_on):
    """Starts the bus and sets whether a screen reader is on; returns the launcher, or None if it did not start."""
    launcher = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
    session = dbus.SessionBus()
    for _ in range(200):
        if session.name_has_owner('org.a11y.Bus'):
            break
        time.sleep(0.05)
    else:
        launcher.terminate()
        return None
    set_reader_on(reader_on)
    return launcher


def set_reader_on(on):
    session = dbus.SessionBus()
    status = dbus.Interface(session.get_object('org.a11y.Bus', '/org/a11y/bus'), 'org.freedesktop.DBus.Properties')
    status.Set('org.a11y.Status', 'ScreenReaderEnabled', dbus.Boolean(on))
