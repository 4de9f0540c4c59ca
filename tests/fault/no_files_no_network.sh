#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game, played through a whole finisher, writes no file, opens no socket but its display's,
# and leaves its home and settings folders untouched.
set -euo pipefail
driver=$1
command -v strace >/dev/null || { echo "strace is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home runtime=$work/runtime
mkdir -p "$home" "$runtime"
chmod 700 "$runtime"
log=$work/trace

run() {
    # The leak checker cannot run under strace; the close tests check leaks.
    # No session bus and none autolaunched: a bus daemon started for the game would outlive it
    # and keep strace waiting, and a desktop's bus is not the game's to touch.
    env -u QT_QPA_PLATFORM -u AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS=disabled: ASAN_OPTIONS=detect_leaks=0 HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$runtime" "$@"
}
calls=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,link,linkat,symlink,symlinkat,truncate,socket,connect,bind,listen
# The X server the session tests start, here from the command line.
x_server=(env PYTHONPATH="$(dirname "$0")/../support/python" python3 -B -m torvane_harness.x_server)
if command -v Xvfb >/dev/null; then
    run "${x_server[@]}" strace -f -qq -o "$log" -e trace=$calls "$driver" finisher7
else
    run env QT_QPA_PLATFORM=offscreen strace -f -qq -o "$log" -e trace=$calls "$driver" finisher7
fi

fail=0
# Writing opens, anywhere but the null device.
if grep -E '(open|openat|creat)\(' "$log" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(' \
    | grep -vE '"/dev/null"' | grep -v '= -1'; then
    echo "the game opened a file for writing"; fail=1
fi
if grep -E '^[0-9]+ +(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate)\(' "$log" \
    | grep -v '= -1'; then
    echo "the game changed the file system"; fail=1
fi
# Only local sockets, and every connection to the X server.
if grep -E 'socket\(' "$log" | grep -vE 'socket\(AF_UNIX' ; then
    echo "the game opened a socket other than a local one"; fail=1
fi
if grep -E 'connect\(' "$log" | grep -v '= -1' | grep -v '/tmp/.X11-unix/X' ; then
    echo "the game connected somewhere other than the X server"; fail=1
fi
if grep -E '(bind|listen)\(' "$log"; then
    echo "the game listened on a socket"; fail=1
fi
if [ -n "$(find "$home" "$runtime" -mindepth 1 -print -quit)" ]; then
    echo "the game left files in its home or runtime folder:"; find "$home" "$runtime" -mindepth 1; fail=1
fi
if grep -iE 'orvane' "$log" | grep -E '\.config|\.local|\.cache'; then
    echo "the game looked for a settings store"; fail=1
fi
exit $fail
