#!/usr/bin/env bash
# Builds everything and runs every test, then the same tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the rules alone without Qt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh

jobs=$(nproc)
run() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure --parallel "$jobs"
    # The exhaustive search's figures, which ctest keeps only in its log for a passing test.
    grep -h '^reachable states:' "$dir/Testing/Temporary/LastTest.log" | sed "s|^|$dir: |" || true
}

run build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
run build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTORVANE_SANITIZE=ON -DBUILD_TESTING=ON
# Proves the rules need no Qt: Qt's headers are not on this build's include path.
run build-logic -DTORVANE_LOGIC_ONLY=ON -DBUILD_TESTING=ON
