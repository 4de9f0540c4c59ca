#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copies the tree's files into a folder, as a package build is to see them: committed or not, but not
# ignored, and without the files deleted but not yet committed. Every package build's copy is made here.
#   copy-tree.sh FOLDER
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:?usage: copy-tree.sh FOLDER}
git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1 \
    || { echo "copy-tree.sh: $repo is not a git checkout" >&2; exit 1; }
mkdir -p "$dest"
(cd "$repo" && git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    if [ -e "$file" ]; then printf '%s\0' "$file"; fi
done | tar --null --no-recursion -T - -cf -) | tar -C "$dest" -xf -
