# SPDX-License-Identifier: MIT
"""A session of its own: a private HOME and XDG folders, the C locale, the processes it runs (each
logging into the artefacts folder, all ended with the test, last started first), and its session bus."""
import os
import shutil
import signal
import subprocess
import tempfile
import time

from .waiting import need


class Session:
    def __init__(self, artefacts):
        self.artefacts = artefacts
        self.home = tempfile.mkdtemp(prefix='torvane-home-')
        runtime = os.path.join(self.home, 'run')
        os.mkdir(runtime, 0o700)
        # Nothing of the desktop around reaches in: only what is set here, and no bus until one is started.
        self.env = {
            'PATH': '/usr/local/bin:/usr/bin:/bin:/usr/games', 'HOME': self.home, 'USER': _user(),
            'XDG_RUNTIME_DIR': runtime, 'XDG_CONFIG_HOME': os.path.join(self.home, '.config'),
            'XDG_DATA_HOME': os.path.join(self.home, '.local', 'share'),
            'XDG_CACHE_HOME': os.path.join(self.home, '.cache'), 'LANG': 'C.UTF-8',
            'DBUS_SESSION_BUS_ADDRESS': 'disabled:', 'GSETTINGS_BACKEND': 'dconf', 'PYTHONDONTWRITEBYTECODE': '1',
            'PYTHONPATH': os.environ.get('PYTHONPATH', ''), 'TORVANE_FACTS': os.environ.get('TORVANE_FACTS', ''),
        }
        self.processes = []

    @property
    def runtime(self):
        return self.env['XDG_RUNTIME_DIR']

    def log(self, name):
        """A file in the artefacts folder, open for a process's output."""
        return open(os.path.join(self.artefacts, name), 'w+', buffering=1, errors='replace')

    def spawn(self, command, log=None, env=None, **options):
        """A process of the session, its output in the artefacts folder as <log>.log."""
        if log:
            options.setdefault('stdout', self.log(f'{log}.log'))
            options.setdefault('stderr', subprocess.STDOUT)
        process = subprocess.Popen(command, env=dict(self.env, **(env or {})), **options)
        self.processes.append(process)
        return process

    def run(self, command, env=None, **options):
        """A command run to its end in the session; its output is returned."""
        return subprocess.run(command, env=dict(self.env, **(env or {})), capture_output=True, text=True,
                              **options)

    def start_bus(self):
        """The session bus, as a desktop session has it; the test itself is one of its clients."""
        daemon = need('dbus-daemon', 'dbus-daemon')
        read, write = os.pipe()
        self.spawn([daemon, '--session', '--nofork', f'--print-address={write}'], log='dbus', pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as address:
            self.env['DBUS_SESSION_BUS_ADDRESS'] = address.readline().strip()
        os.environ['DBUS_SESSION_BUS_ADDRESS'] = self.env['DBUS_SESSION_BUS_ADDRESS']

    def gsettings(self, schema, key, value):
        result = self.run(['gsettings', 'set', schema, key, value])
        assert result.returncode == 0, result.stderr

    def stop(self):
        """Ends what the session started, then what those started in turn and left running (services a bus
        started, mozc's server), known by the session's HOME in their environment."""
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()
        for pid in self._left_running():
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        # They may write as they end: the folder goes once they have.
        end = time.monotonic() + 5
        while any(self._left_running()) and time.monotonic() < end:
            time.sleep(0.05)
        shutil.rmtree(self.home, ignore_errors=True)

    def _left_running(self):
        mark = f'HOME={self.home}'.encode()
        for entry in os.listdir('/proc'):
            try:
                with open(f'/proc/{entry}/environ', 'rb') as environ:
                    if mark in environ.read().split(b'\0'):
                        yield int(entry)
            except (OSError, ValueError):
                pass


def _user():
    import pwd
    return pwd.getpwuid(os.getuid()).pw_name
