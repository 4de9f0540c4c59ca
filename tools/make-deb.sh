#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the source and binary packages of this tree's files (committed or not, but not ignored) with
# dpkg-buildpackage, in a copy, so that the packages and the build's log land in the given folder
# (build-deb/ unless told) and the tree keeps no build products. DEB_BUILD_OPTIONS applies as usual.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$repo/build-deb}")
bash "$repo/tools/deps.sh" package
git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
    || { echo "not a git checkout: run dpkg-buildpackage -us -uc in the tree instead"; exit 1; }

version=$(dpkg-parsechangelog -l "$repo/debian/changelog" -SVersion)
rm -rf "$out"
bash "$repo/tools/copy-tree.sh" "$out/torvane-$version"
echo "building torvane $version in $out"
# A compiler cache may serve the build, but its base_dir would write relative paths into the debug information.
(cd "$out/torvane-$version" && env -u CCACHE_BASEDIR dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1 \
    || { tail -40 "$out/build.log"; echo "the package build failed: $out/build.log"; exit 1; }
rm -rf "${out:?}/torvane-$version"
ls "$out"
