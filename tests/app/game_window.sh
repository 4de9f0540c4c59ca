# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced inside an X server: starts the game and waits until its window can be seen.
# open_game GAME: the game runs in the background, killed on exit; `info` holds xwininfo's report.
# The window's caption and size are the build's facts.
source "${TORVANE_FACTS:?the facts file the build writes}"
open_game() {
    "$1" &
    local game=$!
    # shellcheck disable=SC2064 # the game's pid is fixed now
    trap "kill $game 2>/dev/null || true" EXIT
    # Generous: the machine may be busy building; a pass never waits for it to run out.
    for _ in $(seq 300); do
        # The window exists a moment before it is mapped: wait until it can be seen.
        if info=$(xwininfo -name "$TORVANE_CAPTION" 2>/dev/null) && grep -q "Map State: IsViewable$" <<<"$info"; then
            return 0
        fi
        kill -0 $game || { echo "the game exited before its window appeared"; exit 1; }
        sleep 0.1
    done
    echo "no window named \"$TORVANE_CAPTION\" appeared"
    exit 1
}
