#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game under the real Orca, with its own X server, session bus, accessibility bus, speech server
# and HOME, so nothing of the desktop around reaches in or is touched.
#   orca.sh <X11 keyboard> desktop|laptop [--reader-late]   (the game in TORVANE_GAME)
# KEEP=<folder> keeps Orca's debug log, its settings and the game's stderr there.
set -euo pipefail
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] && cp -r "$work" "$KEEP"; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
# Set before the session bus starts: the services it starts (dconf, speech) take its environment.
export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache LANG=C.UTF-8 GSETTINGS_BACKEND=dconf
unset QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS
bash "$(dirname "$0")/../../tools/x_server.sh" dbus-run-session -- \
    /usr/bin/python3 "$(dirname "$0")/orca_plays.py" "$@"
