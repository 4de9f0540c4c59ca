#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages a build needs, as debian/control and debian/tests/control list them,
# and does nothing when they are all there.
# `deps.sh play`: what the game needs to build and run; `deps.sh package`: what its package needs to
# build, as `apt-get build-dep` would install it; `deps.sh test` (the default): all of it;
# `deps.sh bench`: what the game needs and what bench/run.sh runs.
set -euo pipefail
cd "$(dirname "$0")/.."

# The values of a field in every stanza of a control file, one relation a line; no dpkg-dev needed.
relations() {
    awk -v field="$2" '
        /^#/ { next }
        /^[^ \t]/ { inside = (tolower($0) ~ "^" tolower(field) ":") ; sub(/^[^:]*:/, "") }
        inside { print }' "$1" | tr ',' '\n' | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | grep -v '^$' || true
}

mode=${1:-test}
if [ "$mode" = play ] || [ "$mode" = bench ]; then
    # The game's build without its tests, and the fonts it shows; not the packaging tools.
    mapfile -t wanted < <({
        relations debian/control Build-Depends | grep -v '^debhelper-compat'
        relations debian/control Depends | grep -v '^\${'
    })
    wanted+=(build-essential ninja-build)
    [ "$mode" = bench ] && wanted+=(libbenchmark-dev hyperfine time valgrind python3 xvfb xauth)
    profile=(-P nocheck)
elif [ "$mode" = package ]; then
    mapfile -t wanted < <(relations debian/control Build-Depends)
    wanted+=(build-essential git)
    profile=()
else
    # The package's build and tests, the autopkgtests' tools, and beyond the package: the presets'
    # generator, the project's file list, the package checker and the benchmarks.
    mapfile -t wanted < <({
        relations debian/control Build-Depends
        relations debian/tests/control Depends | grep -Ev '^(torvane|@builddeps@)$'
    })
    wanted+=(build-essential ninja-build git lintian libbenchmark-dev valgrind)
    profile=()
fi

# A dry run lists what is missing without root or network; one that fails needs a fresh package index.
if plan=$(apt-get satisfy -s "${profile[@]}" "${wanted[@]}" 2>/dev/null) && ! grep -q '^Inst ' <<<"$plan"; then
    exit 0
fi
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get satisfy -y -qq --no-install-recommends "${profile[@]}" "${wanted[@]}"
