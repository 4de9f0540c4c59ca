#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader hears: the game in its own X server, session bus and accessibility bus.
set -euo pipefail
exec bash "$(dirname "$0")/../../tools/x_server.sh" dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$@"
