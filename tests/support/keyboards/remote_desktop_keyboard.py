#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The GNOME twin of the X11 and Wayland keyboards: evdev codes into mutter's own keyboard through its
remote-desktop input (GNOME Remote Desktop's way in), on the session bus. Commands on stdin, one a line, each
answered "ok" once mutter has it:  numlock on | numlock off | key <evdev code>
NumLock is a key like the others here, and mutter starts with it off."""
import sys

import dbus

NUM_LOCK = 69


def main():
    bus = dbus.SessionBus()
    name = 'org.gnome.Mutter.RemoteDesktop'
    path = bus.get_object(name, '/org/gnome/Mutter/RemoteDesktop').CreateSession(dbus_interface=name)
    session = dbus.Interface(bus.get_object(name, path), name + '.Session')
    session.Start()
    locked = False

    def key(code):
        for pressed in (True, False):
            session.NotifyKeyboardKeycode(dbus.UInt32(code), pressed)

    print('ok', flush=True)
    for line in sys.stdin:
        command = line.split()
        if command[:1] == ['numlock'] and len(command) == 2:
            if locked != (command[1] == 'on'):
                key(NUM_LOCK)
                locked = not locked
        elif command[:1] == ['key'] and len(command) == 2:
            key(int(command[1]))
        else:
            print(f'remote-desktop keyboard: unknown command {line.strip()}', file=sys.stderr)
            return 1
        print('ok', flush=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
