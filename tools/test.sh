#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test, then the same tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the rules alone without Qt;
# then builds the Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh

jobs=$(nproc)
# Presets from CMakePresets.json; the logic-only one proves the rules and the form need no Qt:
# Qt's headers are not on that build's include path.
for preset in default sanitize logic-only; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$jobs"
    # No session or accessibility bus from the desktop around, and none autolaunched.
    env -u AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS=disabled: ctest --preset "$preset" --parallel "$jobs"
    # The exhaustive search's figures, which ctest keeps only in its log for a passing test.
    dir=build; [ "$preset" = default ] || dir=build-${preset%-only}
    grep -h '^reachable states:' "$dir/Testing/Temporary/LastTest.log" | sed "s|^|$preset: |" || true
done

bash tests/packaging/package.sh
