#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game in a real X server: its window appears with its caption and client size.
#   TORVANE_GAME=<game> TORVANE_FACTS=<facts.sh> window_appears.sh
set -euo pipefail
game=${TORVANE_GAME:?the game to start}
GAME_WINDOW=$(dirname "$0")/game_window.sh
export GAME_WINDOW

bash "$(dirname "$0")/../../tools/x_server.sh" bash -c '
    set -euo pipefail
    unset QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS
    # No session bus, and none autolaunched: the desktop around the test stays out of it.
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    source "$GAME_WINDOW"
    open_game "$0"
    echo "$info"
    grep -q "Width: $TORVANE_CLIENT_WIDTH$" <<<"$info"
    grep -q "Height: $TORVANE_CLIENT_HEIGHT$" <<<"$info"
    grep -q "Map State: IsViewable$" <<<"$info"
' "$game"
