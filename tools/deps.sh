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
        # shellcheck disable=SC2016 # the substitution variables, ${shlibs:Depends} and the like, go
        mapfile -t others < <(relations debian/control Depends | grep -v '^\${')
        others+=(ninja-build)
        [ "$mode" = bench ] && others+=(libbenchmark-dev hyperfine time valgrind python3 xvfb)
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
            reprotest disorderfs faketime locales-all diffoscope-minimal shellcheck python3-flake8)
        ;;
esac
# The C++'s formatter is Debian 12's clang-format 14; a release without it lints without it, and tools/lint.sh
# says so. A fresh system's apt knows of it only after its first update.
formatter() {
    [ "$mode" = test ] && [[ " ${others[*]} " != *" clang-format-14 "* ]] \
        && apt-cache show clang-format-14 >/dev/null 2>&1 && others+=(clang-format-14)
}
formatter || true

others+=(build-essential)
# dpkg's check reads only the installed packages, in a second where apt's dry run takes several: the
# Build-Depends from debian/control, then the others given as if they were some.
if dpkg-checkbuilddeps "${profile[@]}" >/dev/null 2>&1 \
    && dpkg-checkbuilddeps -d "$(IFS=,; echo "${others[*]}")" /dev/null >/dev/null 2>&1; then
    exit 0
fi

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
formatter || true
install() { DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "$@" -y -qq --no-install-recommends; }
install apt-get build-dep "${profile[@]}" ./
install apt-get satisfy "${others[@]}"
