#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Gives every source file a one-line licence header, or with --check lists those without one and fails.
# The header is the file's first line, or its second after a #! line.
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = --check ] && check=true
header='SPDX-License-Identifier: MIT'

# The comment that opens a header line in this file, or nothing for files that are not source.
comment_of() {
    local name=${1##*/}
    case ${name%.in} in
        *.cpp | *.cc | *.c | *.h | *.hpp) echo '//' ;;
        CMakeLists.txt | *.cmake | *.sh | *.bash | *.py | *.desktop) echo '#' ;;
        *.[1-9]) echo '.\"' ;;
        *) if [ "$(head -c 2 "$1")" = '#!' ]; then echo '#'; fi ;;
    esac
}

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: no list of the project's files"
    exit 77
fi
missing=0
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    comment=$(comment_of "$file")
    [ -n "$comment" ] || continue
    line="$comment $header"
    first=1
    [ "$(head -c 2 "$file")" = '#!' ] && first=2
    [ "$(sed -n "${first}p" "$file")" = "$line" ] && continue
    if $check; then
        echo "no licence header: $file"
        missing=$((missing + 1))
    else
        if [ -s "$file" ]; then
            sed -i "${first}i\\
${line//\\/\\\\}" "$file"
        else
            echo "$line" >"$file"
        fi
        echo "header added: $file"
    fi
done < <(git ls-files -z --cached --others --exclude-standard)
[ "$missing" -eq 0 ]
