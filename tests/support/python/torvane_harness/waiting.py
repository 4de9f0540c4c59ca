# SPDX-License-Identifier: MIT
"""Waiting for what a session does in its own time, and failing with what was waited for."""
import os
import shutil
import time

import pytest


def wait_for(predicate, seconds, what, step=lambda: time.sleep(0.02)):
    """Calls step until predicate holds; fails after the given seconds. Generous limits: the machine may be
    busy building, and a pass never waits for one to run out."""
    end = time.monotonic() + seconds
    while True:
        step()
        if predicate():
            return
        if time.monotonic() > end:
            pytest.fail(f'timed out after {seconds} s waiting for {what}', pytrace=False)


def need(program, package):
    """The path of a program the test needs; skips the test, naming the Debian package, when it is missing."""
    path = program if os.path.isabs(program) and os.access(program, os.X_OK) else shutil.which(program)
    if not path:
        pytest.skip(f'{program} is missing: install {package}')
    return path
