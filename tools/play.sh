#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)"

if [ ! -x build/app/torvane ]; then
    echo "The window is not built yet: only the tests run so far (bash tools/test.sh)."
    exit 0
fi
exec build/app/torvane
