#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Remakes the README's pictures in docs/ from a scripted game played offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --parallel "$(nproc)" --target torvane_screenshot >/dev/null
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
QT_QPA_PLATFORM=offscreen build/tools/screenshot/torvane_screenshot "$shots" >/dev/null
QT_QPA_PLATFORM=offscreen build/tools/screenshot/torvane_screenshot --dark "$shots/dark" >/dev/null

mkdir -p docs
declare -A moments=(
    [title]=title [roulette]=roulette [win]=win [lose]=lose [draw]=draw [taunt-leading]=taunt
    [finisher-menace]=finisher-0
)
for step in 1 2 3 4 5 6 7; do moments[finisher-step$step]=finisher-$step; done
for moment in "${!moments[@]}"; do
    cp "$shots"/[0-9][0-9]-"$moment".png "docs/${moments[$moment]}.png"
done
# The same game on a dark desktop: the pink and light-blue faces beside dark ones.
cp "$shots"/dark/[0-9][0-9]-win.png docs/dark.png
cp "$shots"/dark/[0-9][0-9]-roulette.png docs/dark-roulette.png
ls docs
