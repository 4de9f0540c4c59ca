#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package, built once from this tree: lintian says nothing of any artefact, a build that
# varies gives the same bytes, and the .deb installs and runs as it should.
# `make_and_check_deb.sh [folder]` keeps the packages there (build-deb/ unless told).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$repo/build-deb}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(umask 022 && TZ=UTC LC_ALL=C.UTF-8 bash "$repo/tools/make-deb.sh" "$out")

echo "== lintian on $(cd "$out" && echo *.changes *.dsc *.deb)"
# The .changes names the .dsc, the .deb and the -dbgsym one.
bash "$repo/tests/packaging/lintian.sh" "$out"/*.changes

# reprotest builds the source package again, varying what a build must not depend on, and compares its
# .debs with these. Off: user_group, as reprotest 0.7.23 runs `sudo -h localhost`, which sudo 1.9
# refuses. num_cpus gives the rebuild 2 to all CPUs and the first build took all, so it varies only on
# a machine with more than two. The rebuild leaves out the tests, which do not go into the package, and
# the compiler cache, which would hand back the first build's objects.
echo "== the same bytes from a build that varies"
# A variation this system cannot run is left out, with its cause: domain_host needs the user namespace of
# `unshare -r`, which a chroot refuses, and fileordering a disorderfs mount, which needs /dev/fuse.
variations=+all,-user_group
unable=()
if ! cause=$(unshare -r --uts true 2>&1); then
    variations+=,-domain_host
    unable+=("domain_host (unshare -r: ${cause##*: })")
fi
mkdir -p "$work/fuse/tree" "$work/fuse/mount"
if cause=$(disorderfs -q "$work/fuse/tree" "$work/fuse/mount" 2>&1); then
    fusermount -u "$work/fuse/mount"
else
    variations+=,-fileordering
    unable+=("fileordering (disorderfs: ${cause//$'\n'/ })")
fi
if [ ${#unable[@]} -gt 0 ]; then
    joined=$(printf '; %s' "${unable[@]}")
    echo "reprotest leaves out what this system cannot run: ${joined:2}"
fi
# reprotest keeps a build's artefacts in source-root/ (a build may put them in the folder above).
mkdir -p "$work/first/source-root"
cp "$out"/*.deb "$work/first/source-root"
if ! (cd "$out" && env -u CMAKE_CXX_COMPILER_LAUNCHER DEB_BUILD_OPTIONS=nocheck CCACHE_DISABLE=1 \
    reprotest --variations="$variations" --control-build "$work/first" torvane_*.dsc >"$work/reprotest.log" 2>&1); then
    # A failing command ends the log with reprotest's traceback and the whole build script, "… failed with
    # status 1"; the cause (the build's or a variation's complaint) is logged before them.
    sed '/^Traceback/,$d' "$work/reprotest.log" | tail -n 40
    cp "$work/reprotest.log" "$out/"
    echo "reprotest failed: the above is the end of its log before any traceback; all of it is in $out/reprotest.log"
    exit 1
fi
tail -n 3 "$work/reprotest.log"

echo "== the package's contents"
bash "$repo/tests/packaging/deb.sh" "$out" "$repo"
bash "$repo/tests/packaging/manual_page.sh" "$out"

echo "== the autopkgtest, on the package unpacked"
dpkg -x "$out"/torvane_*.deb "$work/root"
(cd "$repo" && TORVANE_ROOT=$work/root AUTOPKGTEST_TMP=$work bash debian/tests/session)
