# SPDX-License-Identifier: MIT
"""Runs one session test file for CTest: each case in a pytest of its own, so each has fresh buses and a
fresh accessibility client; prints each case's outcome and time, and the artefacts folder of each that
failed. Exits 0 when every case ran and passed (or some were skipped), 1 when any failed, and 77 (CTest's
skip) when all were skipped or none was collected.

    python3 -m torvane_harness TEST_FILE

A session declared unprivileged (sway, an input method) runs as the user nobody when started as root: the
programs it needs refuse root. Artefacts go to $AUTOPKGTEST_ARTIFACTS (under the autopkgtest) or
$TORVANE_ARTEFACTS, else a folder in /tmp.
"""
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
PYTEST = [sys.executable, '-m', 'pytest', '-p', 'torvane_harness.plugin', '-p', 'no:cacheprovider']


def unprivileged(test_file, folder):
    """As root, the run again as nobody, with copies of the game, the keyboards, the facts file and the tests'
    sources that it can read wherever the build and the tree lie (a package unpacked in a private folder, a
    clone in root's home, say)."""
    user = pwd.getpwnam('nobody')
    # Xvfb makes its socket folder only as root.
    if not os.path.isdir('/tmp/.X11-unix'):
        os.mkdir('/tmp/.X11-unix')
        os.chmod('/tmp/.X11-unix', 0o1777)  # as the system's own: the umask would take the others' write
    copies = tempfile.mkdtemp(prefix='torvane-programs-')
    os.chmod(copies, 0o755)
    env = dict(os.environ)
    for variable in ('TORVANE_GAME', 'TORVANE_X11_KEYBOARD', 'TORVANE_WAYLAND_KEYBOARD', 'TORVANE_KWIN_KEYBOARD',
                     'TORVANE_FACTS'):
        if os.path.exists(env.get(variable, '')):
            env[variable] = shutil.copy(env[variable], os.path.join(copies, variable.lower()))
    # The tests folder the harness lies in (tests/support/python), with the test file, the harness and the
    # keyboard scripts it reaches by relative paths.
    tests = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    copied = shutil.copytree(tests, os.path.join(copies, 'tests'), ignore=shutil.ignore_patterns('__pycache__'))
    for root, folders, files in os.walk(copied):
        for name in folders:
            os.chmod(os.path.join(root, name), 0o755)
        for name in files:
            path = os.path.join(root, name)
            os.chmod(path, 0o644 | (os.stat(path).st_mode & 0o111))
    env['PYTHONPATH'] = os.path.join(copied, 'support', 'python')
    if os.path.commonpath([tests, test_file]) == tests:
        test_file = os.path.join(copied, os.path.relpath(test_file, tests))
    os.chown(folder, user.pw_uid, user.pw_gid)
    env.update(TORVANE_ARTEFACTS=folder, TORVANE_PRIVILEGES_DROPPED='1', HOME='/nonexistent')
    command = ['setpriv', f'--reuid={user.pw_uid}', f'--regid={user.pw_gid}', '--clear-groups',
               sys.executable, '-m', 'torvane_harness', test_file]
    try:
        return subprocess.run(command, env=env, cwd=copies).returncode
    finally:
        shutil.rmtree(copies, ignore_errors=True)


def pytest(test_file):
    """pytest, for cases named from the test file's own folder."""
    return PYTEST + [f'--rootdir={os.path.dirname(test_file)}']


def cases(test_file):
    listed = subprocess.run(pytest(test_file) + ['--collect-only', '-q', test_file], capture_output=True, text=True,
                            cwd=os.path.dirname(test_file))
    if listed.returncode not in (0, 5):
        print(listed.stdout, listed.stderr)
        sys.exit(1)
    return [line for line in listed.stdout.splitlines() if '::' in line]


def main():
    os.environ['PYTHONDONTWRITEBYTECODE'] = '1'
    test_file = os.path.abspath(sys.argv[1])
    name = os.path.splitext(os.path.basename(test_file))[0]
    base = os.environ.get('TORVANE_ARTEFACTS') or os.environ.get('AUTOPKGTEST_ARTIFACTS')
    folder = os.path.join(base, name) if base else tempfile.mkdtemp(prefix=f'torvane-{name}-')
    os.makedirs(folder, exist_ok=True)
    if os.environ.get('TORVANE_UNPRIVILEGED') and os.getuid() == 0 and not os.environ.get('TORVANE_PRIVILEGES_DROPPED'):
        return unprivileged(test_file, folder)

    found = cases(test_file)
    if not found:
        print(f'{test_file}: no tests collected: skipped')
        return SKIPPED
    outcomes = []
    for case in found:
        where = os.path.join(folder, re.sub(r'[^\w.-]+', '_', case.split('::', 1)[1]))
        os.makedirs(where, exist_ok=True)
        outcome_file = os.path.join(where, 'outcome')
        start = time.monotonic()
        subprocess.run(pytest(test_file) + ['-q', '-rs', '--tb=short', case], cwd=os.path.dirname(test_file),
                       env=dict(os.environ, TORVANE_CASE_ARTEFACTS=where, TORVANE_OUTCOME=outcome_file))
        with open(outcome_file) if os.path.exists(outcome_file) else open(os.devnull) as file:
            said = file.read().split()
        outcome = 'failed' if 'failed' in said or not said else 'skipped' if 'skipped' in said else 'passed'
        outcomes.append(outcome)
        print(f'== {case}: {outcome} in {time.monotonic() - start:.1f} s', flush=True)
        if outcome == 'failed':
            print(f'== artefacts of {case}: {where}', flush=True)
        else:
            shutil.rmtree(where, ignore_errors=True)
    if not os.listdir(folder):
        os.rmdir(folder)
    if 'failed' in outcomes:
        return 1
    return 0 if 'passed' in outcomes else SKIPPED


if __name__ == '__main__':
    sys.exit(main())
