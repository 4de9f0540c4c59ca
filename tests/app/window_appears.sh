#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game in a real X server: its window appears with its caption and a 751 × 417 client area.
set -euo pipefail
game=$1
export CAPTION='Torvane Ver.2.0       By Quillby'

xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    set -euo pipefail
    unset QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS
    # No session bus, and none autolaunched: the desktop around the test stays out of it.
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    "$0" &
    game=$!
    trap "kill $game 2>/dev/null || true" EXIT
    for _ in $(seq 100); do
        # The window exists a moment before it is mapped: wait until it can be seen.
        if info=$(xwininfo -name "$CAPTION" 2>/dev/null) && grep -q "Map State: IsViewable$" <<<"$info"; then
            break
        fi
        kill -0 $game || { echo "the game exited before its window appeared"; exit 1; }
        sleep 0.1
    done
    echo "${info:?no window named \"$CAPTION\" appeared}"
    grep -q "Width: 751$" <<<"$info"
    grep -q "Height: 417$" <<<"$info"
    grep -q "Map State: IsViewable$" <<<"$info"
' "$game"
