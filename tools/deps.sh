#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages a build needs, and only those that are missing.
# `deps.sh play`: what the game needs to build and run; `deps.sh test` (the default): all of it.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgif-dev libfreetype-dev
    fonts-monapo fonts-ipafont-gothic
)
if [ "${1:-test}" != play ]; then
    packages+=(
        qt6-base-private-dev libgtest-dev libgmock-dev libbenchmark-dev
        fonts-klee
        xvfb xauth x11-utils strace valgrind
        at-spi2-core dbus-daemon python3-pyatspi python3-dbus python3-gi xdotool
        orca speech-dispatcher python3-speechd dconf-gsettings-backend libglib2.0-bin
        dpkg-dev desktop-file-utils appstream
        lintian man-db groff-base file binutils git
        sway grim qt6-wayland libwayland-dev libxkbcommon-dev libxtst-dev
    )
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
