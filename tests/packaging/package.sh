#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package, built once from this tree: lintian says nothing of any artefact, a second build
# elsewhere gives the same bytes, and the .deb installs and runs as it should.
# `package.sh [folder]` keeps the packages there (build-deb/ unless told).
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$repo/build-deb}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(umask 022 && TZ=UTC LC_ALL=C.UTF-8 bash "$repo/tools/package.sh" "$out")

echo "== lintian on $(cd "$out" && echo *.changes *.dsc *.deb)"
# The .changes names the .dsc, the .deb and the -dbgsym one.
bash "$repo/tests/packaging/lintian.sh" "$out"/*.changes

# Another folder, umask, time zone and locale. The second build leaves out the tests, which do not
# go into the package, and the compiler cache, which would hand back the first build's objects.
echo "== the same bytes from a second build"
(umask 077 && TZ=Asia/Tokyo LC_ALL=C DEB_BUILD_OPTIONS=nocheck CCACHE_DISABLE=1 \
    bash "$repo/tools/package.sh" "$work/elsewhere/again" >/dev/null)
for deb in "$out"/*.deb; do
    again=$work/elsewhere/again/${deb##*/}
    if ! cmp "$deb" "$again"; then
        diff <(dpkg-deb -I "$deb"; dpkg-deb -c "$deb") <(dpkg-deb -I "$again"; dpkg-deb -c "$again") || true
        exit 1
    fi
    echo "identical: ${deb##*/}"
done

echo "== the package's contents"
bash "$repo/tests/packaging/deb.sh" "$out" "$repo"
bash "$repo/tests/packaging/manual_page.sh" "$out"

echo "== the autopkgtest, on the package unpacked"
dpkg -x "$out"/torvane_*.deb "$work/root"
(cd "$repo" && TORVANE_ROOT=$work/root AUTOPKGTEST_TMP=$work bash debian/tests/session)
