#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whatever keeps the window system from starting, the game says in one sentence what is missing
# and exits with status 1: never an abort, never a core. What Qt says as it starts is kept back only until then.
set -uo pipefail
game=$(realpath "$1")
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
# Where allowed, an abort leaves a core in the game's working folder, which is looked at after each case.
ulimit -c unlimited 2>/dev/null || true

# environment | arguments | the sentence, word for word
cases=(
    "||Torvane needs a desktop to open its window in: start it from your desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)."
    "DISPLAY=:4096||Torvane cannot open its window: no X display answers at :4096."
    "QT_QPA_PLATFORM=wayland||Torvane cannot open its window: no Wayland compositor answers at wayland-0."
    "WAYLAND_DISPLAY=wayland-77||Torvane cannot open its window: no Wayland compositor answers at wayland-77."
    "QT_QPA_PLATFORM=xcbb||Torvane cannot open its window: QT_QPA_PLATFORM names \"xcbb\", which is no window system Qt can start here."
    "QT_QPA_PLATFORM=wayland;xcb||Torvane cannot open its window: no Wayland compositor answers at wayland-0, and no X display is named (DISPLAY is not set)."
    "|-platform xcbb|Torvane cannot open its window: -platform names \"xcbb\", which is no window system Qt can start here."
    "QT_QPA_PLATFORM=wayland|--platform xcb|Torvane cannot open its window: no X display is named (DISPLAY is not set)."
    "QT_QPA_PLATFORM=;xcb;||Torvane cannot open its window: no X display is named (DISPLAY is not set)."
    "|-platform|Torvane needs a desktop to open its window in: start it from your desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set)."
)
fail=0
for row in "${cases[@]}"; do
    IFS='|' read -r settings arguments expected <<<"$row"
    # shellcheck disable=SC2086 # the arguments are words
    (cd "$runtime" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        ${settings:+"$settings"} "$game" $arguments >"$runtime/out" 2>&1)
    status=$?
    message=$(<"$runtime/out")
    if [ "$status" -ne 1 ] || [ "$message" != "$expected" ] || compgen -G "$runtime/core*" >/dev/null; then
        printf 'with "%s" and "%s": status %d, said:\n%s\n' "$settings" "$arguments" "$status" "$message"
        fail=1
    fi
done

# Once a window system starts, what Qt said while it started, held until then, reaches the terminal.
(cd "$runtime" && exec env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
    "$game" -style nosuchstyle >"$runtime/out" 2>&1) &
game_pid=$!
warning="invalid style override 'nosuchstyle'"
for _ in $(seq 300); do
    grep -q "$warning" "$runtime/out" && break
    sleep 0.1
done
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
if ! grep -q "$warning" "$runtime/out"; then
    printf '%s\n' "with a window system, the warning Qt gave never came out; said:" "$(<"$runtime/out")"
    fail=1
fi
exit $fail
