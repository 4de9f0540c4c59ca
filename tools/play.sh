#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
exec build-release/app/torvane
