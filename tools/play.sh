#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh play
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTORVANE_BENCH=OFF >/dev/null
cmake --build build-play --parallel "$(nproc)" --target torvane
exec build-play/app/torvane
