#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages a build needs, as debian/control and debian/tests/control list them,
# and does nothing when they are all there.
# `deps.sh play`: what the game needs to build and run; `deps.sh package`: what its package needs to
# build (`apt-get build-dep ./`); `deps.sh test` (the default): all of it and what the checks run;
# `deps.sh bench`: what the game needs and what bench/run.sh runs.
set -euo pipefail
cd "$(dirname "$0")/.."

# The values of a field in every stanza of a control file, one relation a line; apt reads a source
# package's Build-Depends itself, but has no command for a binary package's or a test's Depends.
relations() {
    awk -v field="$2" '
        /^#/ { next }
        /^[^ \t]/ { inside = (tolower($0) ~ "^" tolower(field) ":") ; sub(/^[^:]*:/, "") }
        inside { print }' "$1" | tr ',' '\n' | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | grep -v '^$' || true
}

mode=${1:-test}
case $mode in
    play | bench)
        # The game's build without its tests (the nocheck profile) and the fonts it shows.
        profile=(-P nocheck)
        mapfile -t others < <(relations debian/control Depends | grep -v '^\${')
        others+=(ninja-build)
        [ "$mode" = bench ] && others+=(libbenchmark-dev hyperfine time valgrind python3 xvfb xauth)
        ;;
    package)
        profile=()
        others=(git)
        ;;
    *)
        # Beyond the package's build: the autopkgtest's tools, the presets' generator, the project's
        # file list, the package and licence checkers, the benchmarks, and reprotest with what its
        # variations run (file order, time, locales) and what shows a difference.
        profile=()
        mapfile -t others < <(relations debian/tests/control Depends | grep -Ev '^(torvane|@builddeps@)$')
        others+=(ninja-build git lintian reuse libbenchmark-dev valgrind
            reprotest disorderfs faketime locales-all diffoscope-minimal)
        ;;
esac

# Dry runs list what is missing without root or network; one that fails needs a fresh package index.
missing() { ! plan=$("$@" -s 2>/dev/null) || grep -q '^Inst ' <<<"$plan"; }
build=(apt-get build-dep "${profile[@]}" ./)
rest=(apt-get satisfy "${others[@]}")
missing "${build[@]}" || missing "${rest[@]}" || exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
install() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "$@" -y -qq --no-install-recommends; }
install "${build[@]}"
install "${rest[@]}"
