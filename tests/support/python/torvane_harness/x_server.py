# SPDX-License-Identifier: MIT
"""An X server of its own (Xvfb) for whatever needs one: the session tests' X11 display, and, from the command
line, a command run inside one (the benchmark, the fault test that traces the game):

    python3 -m torvane_harness.x_server COMMAND [ARGUMENT...]

The command's exit status is returned; the server ends with it.
"""
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile

# -noreset: Xvfb otherwise resets whenever its last client leaves and refuses whoever connects meanwhile, so a
# probe leaving just before the game connects would keep the game out.
OPTIONS = ['-noreset', '-nolisten', 'tcp']
SCREEN = '1024x768x24'


class NoDisplay(Exception):
    pass


def start(spawn, seconds=60, screen=SCREEN):
    """Starts Xvfb through spawn(command, pass_fds=...) on a display number it picks itself (-displayfd), so no
    two servers can meet on one; returns the display's name (:N) once it takes clients. The screen is
    WIDTHxHEIGHTxDEPTH."""
    read, write = os.pipe()
    try:
        spawn([shutil.which('Xvfb') or 'Xvfb', '-displayfd', str(write), '-screen', '0', screen, *OPTIONS],
              pass_fds=(write,))
    finally:
        os.close(write)
    with os.fdopen(read) as number:
        if not select.select([number], [], [], seconds)[0]:
            raise NoDisplay(f'Xvfb gave no display number in {seconds} s')
        display = number.readline().strip()
    if not display:
        raise NoDisplay('Xvfb did not start')
    return f':{display}'


def main(command):
    if not command:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if not shutil.which('Xvfb'):
        print('Xvfb is missing: install xvfb', file=sys.stderr)
        return 1
    # Ended by a signal (CTest's timeout, say), the server still goes with the command.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    servers = []
    with tempfile.TemporaryFile('w+') as log:
        def spawn(arguments, **options):
            servers.append(subprocess.Popen(arguments, stdout=log, stderr=subprocess.STDOUT, **options))
        try:
            display = start(spawn)
            return subprocess.run(command, env=dict(os.environ, DISPLAY=display)).returncode
        except NoDisplay as error:
            log.seek(0)
            print(f'{error}:\n{log.read()}', file=sys.stderr)
            return 1
        finally:
            for server in servers:
                server.terminate()
                server.wait()


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
