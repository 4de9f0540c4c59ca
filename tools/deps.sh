#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages a build needs, and only those that are missing.
# `deps.sh play`: what the game needs to build and run; `deps.sh test` (the default): that and every test;
# `deps.sh bench`: that and what bench/run.sh runs.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgif-dev libfreetype-dev
    fonts-monapo fonts-ipafont-gothic
)
case "${1:-test}" in
play) ;;
test)
    packages+=(
        libgtest-dev libgmock-dev
        fonts-klee
        xvfb xauth x11-utils strace
        at-spi2-core dbus-daemon python3-pyatspi python3-dbus python3-gi xdotool
        dpkg-dev desktop-file-utils appstream
        lintian man-db groff-base file binutils git
        sway grim qt6-wayland libwayland-dev libxkbcommon-dev libxtst-dev
    )
    ;;
bench) packages+=(libbenchmark-dev hyperfine time valgrind python3 xvfb xauth) ;;
*)
    echo "usage: deps.sh [play|test|bench]" >&2
    exit 2
    ;;
esac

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
