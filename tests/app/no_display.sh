#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without any display the game says in one sentence where to turn, and fails.
set -euo pipefail
game=$1
if message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" 2>&1); then
    echo "the game ran without a display"
    exit 1
fi
echo "$message"
[ "$(wc -l <<<"$message")" -eq 1 ]
grep -q "torvane_screenshot" <<<"$message"
