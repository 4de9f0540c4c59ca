#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every text of one whole game through Open JTalk, the Japanese voice with a dictionary, as a Debian 13
# listener would set it up: speech-dispatcher's openjtalk module with the contrib voice. Not a CI test,
# since the voice is outside Debian's main area. For each text, prints the audio's length (sox) and the
# reading Open JTalk gave it (open_jtalk -ot), after speaking it through speech-dispatcher's module.
#   sudo bash tools/openjtalk-voice.sh [ROOT]
# ROOT: a Debian 13 system to work in (contrib is enabled in it and the packages installed); without it,
# mmdebstrap makes one in a temporary folder, removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/chroot.sh
[ "$(id -u)" -eq 0 ] || { echo "openjtalk-voice.sh: run as root (it works in a chroot)" >&2; exit 1; }
# GoogleTest, RapidCheck and Python, which the tests' build asks for: the program that lists the texts is one of them.
packages=(build-essential cmake ninja-build libgtest-dev librapidcheck-dev python3 speech-dispatcher
    speech-dispatcher-openjtalk open-jtalk open-jtalk-mecab-naist-jdic hts-voice-nitech-jp-atr503-m001 sox)
root=${1:-}
made=
# A system given is kept, with what runs in it; one made here goes, with all that runs or is mounted in it.
cleanup() {
    set +e
    chroot_cleanup ${made:+"$made"} || return
    if [ -n "$made" ]; then rm -rf --one-file-system "$made"; fi
}
chroot_on_exit cleanup
if [ -z "$root" ]; then
    root=$(mktemp -d /var/tmp/torvane-openjtalk.XXXXXX)
    made=$root
    mmdebstrap --variant=minbase --components=main,contrib --include="$(IFS=,; echo "${packages[*]}")" \
        trixie "$root" "$(debian_mirror)"
fi
chroot_mount "$root"
in_root() { chroot_run "$root" "$@"; }
if [ -z "$made" ]; then
    # contrib holds the voice: without it the module drops out and speech falls back to espeak-ng.
    sed -i '/^deb / { / contrib/! s/$/ contrib/ }' "$root/etc/apt/sources.list"
    in_root apt-get update -qq
    in_root apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
fi

# The game's texts come from its Qt-free form, built on its own.
rm -rf "$root/root/torvane"
bash tools/copy-tree.sh "$root/root/torvane"
in_root cmake -S /root/torvane -B /root/torvane/build -G Ninja -DTORVANE_LOGIC_ONLY=ON -DBUILD_TESTING=ON >/dev/null
in_root cmake --build /root/torvane/build --target torvane_spoken_texts >/dev/null

cat >"$root/root/voice.sh" <<'INNER'
set -euo pipefail
work=$(mktemp -d) && mkdir -m 700 "$work/run" && cd "$work"
export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -p config/speech-dispatcher
# The module and its settings as Debian ships them; audio to ALSA's null device.
printf '%s\n' 'AddModule "openjtalk" "sd_openjtalk" "openjtalk.conf"' 'DefaultModule openjtalk' \
    'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' 'LogDir "'"$work"'"' >config/speech-dispatcher/speechd.conf
conf=/etc/speech-dispatcher/modules/openjtalk.conf
dic=$(sed -n 's/^OpenjtalkDictionaryDirectory "\(.*\)"/\1/p' $conf)
voice=$(sed -n 's/^OpenjtalkVoice "\(.*\)"/\1/p' $conf)
speech-dispatcher -d -t 30
total=0
printf 'seconds\treading\ttext\n'
/root/torvane/build/tests/form/torvane_spoken_texts --game | cut -f2 | while IFS= read -r text; do
    spd-say -o openjtalk -l ja -w -- "$text"
    printf '%s' "$text" | open_jtalk -x "$dic" -m "$voice" -ow said.wav -ot said.trace
    reading=$(awk -F, '/^\[Text analysis result\]/ { on = 1; next } /^$/ { on = 0 } on { printf "%s", $10 }' said.trace)
    printf '%.2f\t%s\t%s\n' "$(soxi -D said.wav)" "$reading" "$text"
done
spd-say -S 2>/dev/null || true
INNER
in_root bash /root/voice.sh
