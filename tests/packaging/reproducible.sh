#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two packagings of one build give the same bytes, whatever the umask, time zone and locale of the
# packager, and every entry in the package is owned by root and dated at the last commit.
set -euo pipefail
config=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(umask 022 && TZ=UTC LC_ALL=C.UTF-8 cpack -G DEB -B "$work/a" --config "$config" >"$work/a.log") || { cat "$work/a.log"; exit 1; }
(umask 077 && TZ=Asia/Tokyo LC_ALL=C cpack -G DEB -B "$work/b" --config "$config" >"$work/b.log") || { cat "$work/b.log"; exit 1; }
a=$(ls "$work"/a/*.deb)
b=$(ls "$work"/b/*.deb)
if ! cmp "$a" "$b"; then
    diff <(ar tv "$a"; dpkg-deb -c "$a") <(ar tv "$b"; dpkg-deb -c "$b") || true
    exit 1
fi

epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null) ||
    epoch=$(dpkg-parsechangelog -l "$source/packaging/changelog" -STimestamp)
export TZ=UTC
ar_date=$(date -d "@$epoch" '+%b %-d %H:%M %Y')
tar_date=$(date -d "@$epoch" '+%F %T')
{
    ar tv "$a" | awk '{print $1, $2, $4, $5, $6, $7, $8}' | grep -v "^rw-r--r-- 0/0 $ar_date " || true
    dpkg-deb --ctrl-tarfile "$a" | tar tv --numeric-owner --full-time | grep -v " 0/0 .* $tar_date " || true
    dpkg-deb --fsys-tarfile "$a" | tar tv --numeric-owner --full-time | grep -v " 0/0 .* $tar_date " || true
} >"$work/stray"
if [ -s "$work/stray" ]; then
    echo "entries not 0644 (ar), not owned by root or not dated $tar_date:"
    cat "$work/stray"
    exit 1
fi

# Compressed documents carry neither a file name nor a time of their own.
dpkg -x "$a" "$work/root"
while read -r gz; do
    header=$(od -An -tx1 -N8 "$gz" | tr -d ' \n')
    [ "${header:6:10}" = 0000000000 ] || { echo "$gz: gzip header $header"; exit 1; }
done < <(find "$work/root" -name '*.gz')
