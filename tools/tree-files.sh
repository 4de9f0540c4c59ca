#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The tree's files, as the package build and the lint gate see them: committed or not, but not ignored, and
# without the files deleted but not yet committed. NUL-terminated, relative to the tree's top folder.
#   tree-files.sh [PATHSPEC...]   only those matching one of git's pathspecs (`'*.sh'`); all without one
set -euo pipefail
cd "$(dirname "$0")/.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "tree-files.sh: $PWD is not a git checkout" >&2; exit 1; }
git ls-files -z --cached --others --exclude-standard -- "$@" | while IFS= read -r -d '' file; do
    if [ -e "$file" ]; then printf '%s\0' "$file"; fi
done
