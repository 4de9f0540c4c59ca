#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The lint gate, over the tree's files (committed or not, but not ignored): the C++'s format (clang-format 14, Debian 12's: another major
# version formats differently, so on a release without it that part is passed over, with a line saying so),
# the shell scripts by shellcheck, the Python by flake8 (.flake8) and the commit subjects' 72 characters
# (as tools/hooks/commit-msg) for the commits after the gate began. Prints each note and fails on any.
set -euo pipefail
cd "$(dirname "$0")/.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "lint: not a git checkout"; exit 1; }
# Older commits keep their longer subjects.
subjects_since=f8dde0b6eabaf354af2b7c11770f78e508d9ad06
failed=()
# The tree's files matching the patterns given (all without one), one a line.
files() { bash tools/tree-files.sh "$@" | tr '\0' '\n'; }

mapfile -t cxx < <(files '*.cpp' '*.h')
if command -v clang-format-14 >/dev/null; then
    clang-format-14 --dry-run -Werror "${cxx[@]}" || failed+=(clang-format)
else
    echo "lint: clang-format 14 (Debian 12's) is not installed: the C++'s format is not checked"
fi

# The scripts by name or by their first line; a sourced one says its shell in a directive.
mapfile -t shell < <(files | while IFS= read -r file; do
    case $file in
        *.sh) echo "$file" ;;
        *) if head -n 1 "$file" | grep -qE '^#!.*(/|env )(ba)?sh$'; then echo "$file"; fi ;;
    esac
done)
shellcheck "${shell[@]}" || failed+=(shellcheck)

# Debian's python3-flake8, as a module of the system's Python, whichever python3 the PATH finds first.
mapfile -t python < <(files '*.py')
/usr/bin/python3 -m flake8 "${python[@]}" || failed+=(flake8)

export LC_ALL=C.UTF-8
if git cat-file -e "$subjects_since^{commit}" 2>/dev/null; then
    while IFS= read -r line; do
        subject=${line#* }
        if [ "${#subject}" -gt 72 ]; then
            echo "commit ${line%% *}: its subject has ${#subject} characters, more than 72"
            failed+=(commit-subject)
        fi
    done < <(git log --format='%h %s' "$subjects_since..HEAD")
else
    echo "lint: commit $subjects_since is not in this clone's history: the commit subjects are not checked"
fi

[ ${#failed[@]} -eq 0 ] || { echo "lint: FAILED: ${failed[*]}"; exit 1; }
echo "lint: passed (${#cxx[@]} C++ files, ${#shell[@]} shell scripts, ${#python[@]} Python files)"
