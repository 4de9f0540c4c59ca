#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copies the tree's files (tools/tree-files.sh) into a folder, as a package build is to see them. Every
# package build's copy is made here.
#   copy-tree.sh FOLDER
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
dest=${1:?usage: copy-tree.sh FOLDER}
mkdir -p "$dest"
bash "$repo/tools/tree-files.sh" | (cd "$repo" && tar --null --no-recursion -T - -cf -) | tar -C "$dest" -xf -
