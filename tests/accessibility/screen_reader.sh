#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader hears: the game in its own X server, session bus and accessibility bus.
set -euo pipefail
# A display number of its own, not the one the last test's server may still be leaving.
exec xvfb-run -a -n "$((100 + RANDOM % 900))" -s '-screen 0 1024x768x24' dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$@"
