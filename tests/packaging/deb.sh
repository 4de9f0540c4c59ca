#!/usr/bin/env bash
# The .deb holds the whole installation, declares what it needs, and runs from an unpacked root.
set -euo pipefail
build=$1
window_appears=$2
id=$3
read -ra icon_sizes <<<"$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
[[ $(basename "$deb") =~ ^torvane_[0-9.]+_amd64\.deb$|^torvane_[0-9.]+_[a-z0-9]+\.deb$ ]]

contents=$(dpkg -c "$deb" | awk '{print $6}')
icons=()
for size in "${icon_sizes[@]}"; do icons+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for path in ./usr/bin/torvane ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml "${icons[@]}"; do
    grep -qx "$path" <<<"$contents" || { echo "missing from the package: $path"; exit 1; }
done

control=$(dpkg -f "$deb")
grep -q '^Section: games$' <<<"$control"
grep -q '^Depends:.*fonts-monapo' <<<"$control"
grep -q '^Depends:.*fonts-ipafont-gothic' <<<"$control"
grep -q '^Depends:.*libqt6widgets6' <<<"$control" || { echo "shared-library dependencies missing:"; echo "$control"; exit 1; }

dpkg -x "$deb" "$work/root"
bash "$window_appears" "$work/root/usr/bin/torvane"
