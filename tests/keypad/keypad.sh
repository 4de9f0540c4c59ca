#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game in a real display server, X11 (Xvfb) or native Wayland (headless sway): a round plays
# from the keypad with NumLock on and with it off, keys coming with real key codes as from
# hardware, and other keys change nothing.
#   keypad.sh x11 <X11 keyboard>  |  keypad.sh wayland <Wayland virtual keyboard>
# with the game in TORVANE_GAME and the build's facts file in TORVANE_FACTS.
# KEEP=<folder> keeps the screenshots and logs there.
set -euo pipefail
mode=$1 keyboard=$2
game=${TORVANE_GAME:?the game to start}
source "${TORVANE_FACTS:?the facts file the build writes}"

if [ "$mode" = x11 ] && [ -z "${TORVANE_IN_XVFB:-}" ]; then
    exec env TORVANE_IN_XVFB=1 bash "$(dirname "$0")/../../tools/x_server.sh" bash "$0" "$@"
fi

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -n "${KEEP:-}" ] && cp -r "$work" "$KEEP"
    rm -rf "$work"
}
trap cleanup EXIT

# No session bus, and none autolaunched: the desktop around the test stays out of it.
session=(env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8
    DBUS_SESSION_BUS_ADDRESS=disabled:)
as_user=()
if [ "$mode" = wayland ]; then
    # sway refuses to run as root: the compositor and its clients run as nobody then,
    # from copies that user can read wherever the build lies.
    if [ "$(id -u)" -eq 0 ]; then
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        chown nobody:nogroup "$work"
    fi
    install -m 755 "$game" "$work/torvane"
    install -m 755 "$keyboard" "$work/keyboard"
    game=$work/torvane keyboard=$work/keyboard
    printf 'xwayland disable\noutput HEADLESS-1 resolution 1024x768\n' >"$work/config"
    "${as_user[@]}" mkdir -m 700 "$work/run"
    "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${as_user[@]}" sway --config "$work/config" >"$work/sway.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        display=$(find "$work/run" -maxdepth 1 -name 'wayland-*' -type s -printf '%f\n' -quit)
        [ -n "$display" ] && break
        sleep 0.1
    done
    [ -n "$display" ] || { cat "$work/sway.log"; echo "sway did not start"; exit 1; }
    session+=(WAYLAND_DISPLAY="$display" SWAYSOCK="$(find "$work/run" -maxdepth 1 -name 'sway-ipc.*' -print -quit)")
else
    mkdir -m 700 "$work/run"
    session+=(DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}")
fi
run() { "${session[@]}" "${as_user[@]}" "$@"; }

# One keyboard for the whole test, there before the game, as a plugged-in one would be.
coproc KEYS { run "$keyboard"; }
pids+=("$KEYS_PID")
reply() { read -r -t 10 answer <&"${KEYS[0]}" && [ "$answer" = ok ]; }
send() { { echo "$1" >&"${KEYS[1]}" && reply; } || { echo "the keyboard failed: $1"; exit 1; }; }
reply || { echo "the keyboard did not start"; exit 1; }

run "$game" >"$work/game.log" 2>&1 &
pids+=($!)
shown=false
for _ in $(seq 100); do
    if [ "$mode" = wayland ]; then
        window=$(run swaymsg -t get_tree)
        grep -qF "\"name\": \"$TORVANE_CAPTION\"" <<<"$window" && grep -q '"visible": true' <<<"$window" \
            && shown=true && break
    else
        window=$(run xwininfo -name "$TORVANE_CAPTION" 2>/dev/null) \
            && grep -q "Map State: IsViewable$" <<<"$window" && shown=true && break
    fi
    sleep 0.1
done
$shown || { cat "$work/game.log"; echo "no window named \"$TORVANE_CAPTION\" appeared"; exit 1; }
# On Wayland, a native window: Xwayland is off, and the tree names the Wayland shell;
# its surface is the window's client area.
if [ "$mode" = wayland ] && ! { grep -q '"shell": "xdg_shell"' <<<"$window" \
    && grep -A4 '"geometry"' <<<"$window" | grep -q "\"width\": $TORVANE_CLIENT_WIDTH\\b" \
    && grep -A4 '"geometry"' <<<"$window" | grep -q "\"height\": $TORVANE_CLIENT_HEIGHT\\b"; }; then
    echo "$window"
    echo "the window is not a native Wayland one of $TORVANE_CLIENT_WIDTH x $TORVANE_CLIENT_HEIGHT"
    exit 1
fi

# Called in command substitutions, so a counter would not count: the clock names each shot.
shot() {
    local file
    file=$work/run/$(date +%s%N)
    if [ "$mode" = wayland ]; then run grim "$file"; else send "shot $file"; fi
    echo "$file"
}
same() { cmp -s "$1" "$2"; }
# The roulette changes the pictures every 40 ms: running means some later shot differs.
running() {
    local first
    first=$(shot)
    for _ in $(seq 10); do
        same "$first" "$(shot)" || return 0
    done
    return 1
}
# Keys the game must not act on, nor let move the focus: evdev codes of main-row 1 2 3 and .,
# the letters a b c n and `, keypad 5 and +, and keypad 1 2 3 0 once a round has stopped.
others=(2 3 4 52 30 48 46 49 41 76 78 79 80 81 82)
unchanged() {
    local before key
    before=$(shot)
    for key in "${others[@]}"; do
        send "key $key"
        sleep 0.2
        same "$before" "$(shot)" || { echo "key $key changed the window (NumLock $1)"; exit 1; }
    done
}

# The first frames may come late on a busy machine: wait until the window stays the same.
for _ in $(seq 50); do
    first=$(shot)
    sleep 0.2
    same "$first" "$(shot)" && break
done

# Scissors with NumLock on, then rock: the player's hand on screen shows each round was played.
for numlock in on off; do
    hand=$([ $numlock = on ] && echo 80 || echo 79) # keypad 2, keypad 1
    send "numlock $numlock"
    start=$(shot)
    running && { echo "the roulette runs before any key (NumLock $numlock)"; exit 1; }
    send "key 83" # keypad decimal point
    running || { echo "keypad . started no round (NumLock $numlock)"; exit 1; }
    send "key $hand"
    sleep 0.5
    running && { echo "keypad key $hand did not stop the round (NumLock $numlock)"; exit 1; }
    same "$start" "$(shot)" && { echo "the round left no result on screen (NumLock $numlock)"; exit 1; }
    unchanged "$numlock"
done
echo "played from the keypad with NumLock on and off ($mode)"
