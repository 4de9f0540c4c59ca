#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game in a GNOME session on Wayland of its own: HOME, session bus and runtime folder private to the
# test, so nothing of the desktop around reaches in or is touched.
#   gnome.sh [--orca]   (the game in TORVANE_GAME)
# KEEP=<folder> keeps Orca's debug log, mutter's output and the game's stderr there.
set -euo pipefail
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] && cp -r "$work" "$KEEP"; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
# Set before the session bus starts: the services it starts (dconf, speech) take its environment.
export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache LANG=C.UTF-8 GSETTINGS_BACKEND=dconf XDG_CURRENT_DESKTOP=GNOME \
    XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/gnome_plays.py" "$@"
