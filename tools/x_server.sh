#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command in an X server of its own (Xvfb, through xvfb-run), as every X11 test and the benchmark do.
#   x_server.sh <command> [argument...]
# - A display number picked at random, so a test's server cannot meet the one the test before it is still
#   closing.
# - -noreset: Xvfb otherwise resets whenever its last client leaves and refuses whoever connects meanwhile;
#   a probe such as xwininfo leaving just before the game connects would then keep the game from starting.
set -euo pipefail
exec xvfb-run -a -n "$((100 + RANDOM % 900))" -s '-screen 0 1024x768x24 -noreset' "$@"
