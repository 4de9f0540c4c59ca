#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on an X11 desktop in qt6ct's "darker" scheme: every caption reads on its face, the
# desktop's own dark faces and the game's pink and light-blue ones, before, during and after a round.
#   TORVANE_GAME=<game> TORVANE_FACTS=<facts.sh> dark_desktop.sh
set -euo pipefail
game=${TORVANE_GAME:?the game to start}
here=$(cd "$(dirname "$0")" && pwd)
scheme=/usr/share/qt6ct/colors/darker.conf
if [ ! -f "$scheme" ] || ! command -v xwd >/dev/null; then
    echo "qt6ct and x11-apps are not both installed: skipped"
    exit 77
fi
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir "$config/qt6ct"
cat >"$config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$scheme
custom_palette=true
style=Fusion
CONF
export CHECK="$here/caption_contrast.py" GAME_WINDOW="$here/game_window.sh" XDG_CONFIG_HOME=$config

bash "$here/../../tools/x_server.sh" bash -c '
    set -euo pipefail
    unset QT_QPA_PLATFORM AT_SPI_BUS_ADDRESS
    export QT_QPA_PLATFORMTHEME=qt6ct DBUS_SESSION_BUS_ADDRESS=disabled:
    source "$GAME_WINDOW"
    open_game "$0"
    xdotool search --name "$TORVANE_CAPTION" windowfocus --sync

    # Caption areas in window pixels: each button 7 pixels in, clear of its bevel and focus frame;
    # the start button between the two score fields that lie on it.
    start=290,223,460,289 rock=207,311,305,401 scissors=327,311,425,401 paper=447,311,545,401
    pink=ff80ff blue=8080ff dark=424245
    # Waits for the window to be painted as expected; the figures are printed either way.
    expect() {
        local moment=$1
        shift
        for _ in $(seq 150); do
            xwd -silent -name "$TORVANE_CAPTION" >"$XDG_CONFIG_HOME/window.xwd"
            if figures=$(python3 "$CHECK" "$XDG_CONFIG_HOME/window.xwd" "$@"); then
                sed "s/^/$moment, /" <<<"$figures"
                return 0
            fi
            sleep 0.1
        done
        sed "s/^/$moment, not as wanted: /" <<<"$figures"
        return 1
    }
    expect title "start:$start:$pink" "rock:$rock:$dark"
    xdotool key KP_Decimal
    expect roulette "rock:$rock:$pink" "scissors:$scissors:$pink" "paper:$paper:$pink" "start:$start:$dark"
    xdotool key KP_2
    expect chosen "scissors:$scissors:$blue" "start:$start:$pink" "rock:$rock:$dark"
' "$game"
