# SPDX-License-Identifier: MIT
"""Torvane tests — the desktop-session harness: pytest fixtures that give a session test what it asks for
(a display, the session and accessibility buses, a private HOME, a reader, an input method, a keyboard, the
game with its window up), and the runner CTest calls for each test file (`python3 -m torvane_harness FILE`).
"""
