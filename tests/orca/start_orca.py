#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Torvane tests — Orca started as the desktop would, with its own prefs and a debug log, in one layout.

    start_orca.py <prefs folder> <debug file> desktop|laptop

Goes through Orca's own entry point rather than the `orca` command: that one refuses to start beside
another Orca of the same user, and its --replace would kill that other one.
"""
import sys

from orca import debug, settings

prefs, log, layout = sys.argv[1:4]
debug.debugLevel = debug.LEVEL_INFO  # speech output is logged at this level
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, 'w', buffering=1)

from orca import orca  # noqa: E402  (reads the debug settings as it loads)

laptop = layout == 'laptop'
manager = orca.getSettingsManager()
manager.activate(prefs, {
    'keyboardLayout': settings.GENERAL_KEYBOARD_LAYOUT_LAPTOP if laptop else settings.GENERAL_KEYBOARD_LAYOUT_DESKTOP,
    'orcaModifierKeys': settings.LAPTOP_MODIFIER_KEYS if laptop else settings.DESKTOP_MODIFIER_KEYS,
})
sys.exit(orca.main())
