#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lints the tree (tools/lint.sh), builds everything and runs every test, then the same tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the rules alone without Qt;
# then builds the Debian package and checks it, and does the same in a fresh system of the other
# supported Debian release (Debian 13 on a Debian 12 host, Debian 12 on a Debian 13 one).
# Prints the time of each part.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
part() { echo "== time: $1 $((SECONDS - start)) s"; start=$SECONDS; }
bash tools/deps.sh
part deps
# On the checkout only: the package build has neither the linters nor git.
bash tools/lint.sh
part lint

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
    part "$preset"
done

bash tests/packaging/make_and_check_deb.sh
part package

# In fresh chroots, which need root: piuparts on the package just built, then the other release builds the
# package with its tests, lints, installs, autopkgtests and piuparts it. TORVANE_NO_CHROOT=1 leaves them
# out; a fresh-system run of this script sets it, being in a chroot already, and the run outside has them.
if [ -z "${TORVANE_NO_CHROOT:-}" ]; then
    other=trixie
    [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ] || other=bookworm
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" bash tools/fresh-debian-test.sh --piuparts build-deb/torvane_*_"$(dpkg --print-architecture)".deb
    part piuparts
    "${sudo[@]}" bash tools/fresh-debian-test.sh --package "$other"
    part "$other"
fi
