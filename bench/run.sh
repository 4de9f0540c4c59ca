#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game in Release and prints the bench table: start-up, roulette, idle, handlers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh bench

cmake --preset bench >/dev/null
cmake --build --preset bench --parallel "$(nproc)" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The roulette and idle figures need a real X server (the session tests' own); start-up is measured offscreen.
PYTHONPATH=tests/support/python python3 -B -m torvane_harness.x_server bash bench/measure.sh build-bench "$out"
python3 bench/table.py "$out"
