#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The packaged manual page renders without a warning, as man shows it in a UTF-8 terminal.
set -euo pipefail
package_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

dpkg -x "$package_dir"/torvane_*.deb "$work"
page=$work/usr/share/man/man6/torvane.6.gz
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/page.txt" 2>"$work/warnings.txt"
cat "$work/page.txt"
if [ -s "$work/warnings.txt" ]; then
    cat "$work/warnings.txt"
    exit 1
fi
# The name line is what apropos and whatis index.
[ "$(lexgrog "$page")" = "$page: \"torvane - rock-paper-scissors (janken) game in one window, in Japanese\"" ]
