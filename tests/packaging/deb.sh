#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The .deb holds the whole installation and declares what it needs.
#   deb.sh <folder with the .deb> <source tree>
set -euo pipefail
package_dir=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The application id and icon sizes, as the top CMakeLists.txt sets them once.
id=$(sed -n 's/^set(TORVANE_APP_ID \(.*\))$/\1/p' "$source/CMakeLists.txt")
read -ra icon_sizes <<<"$(sed -n 's/^set(TORVANE_ICON_SIZES \(.*\))$/\1/p' "$source/CMakeLists.txt")"
[ -n "$id" ] && [ ${#icon_sizes[@]} -gt 0 ]

deb=$(ls "$package_dir"/torvane_*.deb)
echo "package: $(basename "$deb")"
[[ $(basename "$deb") =~ ^torvane_[0-9.]+_[a-z0-9]+\.deb$ ]]

contents=$(dpkg -c "$deb" | awk '{print $6}')
icons=()
for size in "${icon_sizes[@]}"; do icons+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
icons+=("./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg")
for path in ./usr/games/torvane ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml "${icons[@]}" \
    ./usr/share/doc/torvane/{copyright,changelog.gz} ./usr/share/man/man6/torvane.6.gz; do
    grep -qx "$path" <<<"$contents" || { echo "missing from the package: $path"; exit 1; }
done
# Nothing runs as root at install or removal, so removing the package leaves nothing behind.
if dpkg-deb --ctrl-tarfile "$deb" | tar t | grep -Ev '^\./(control|md5sums)?$'; then
    echo "the package has maintainer scripts or conffiles"
    exit 1
fi

control=$(dpkg -f "$deb")
grep -q '^Section: games$' <<<"$control"
grep -q '^Depends:.*fonts-monapo' <<<"$control"
grep -q '^Depends:.*fonts-ipafont-gothic' <<<"$control"
grep -q '^Recommends:.*qt6-wayland' <<<"$control"
# Qt's own words (a field's menu) in the player's language.
grep -q '^Recommends:.*qt6-translations-l10n' <<<"$control"
grep -q '^Depends:.*libqt6widgets6' <<<"$control" || { echo "shared-library dependencies missing:"; echo "$control"; exit 1; }

dpkg -x "$deb" "$work/root"
share=$work/root/usr/share
grep -qx 'Exec=/usr/games/torvane' "$share/applications/$id.desktop"
cmp "$share/doc/torvane/copyright" "$source/debian/copyright"
# The theme's scalable icon is the master every PNG size was rendered from.
cmp "$share/icons/hicolor/scalable/apps/$id.svg" "$source/assets/icons/torvane.svg"

# What a software centre shows of the package: its catalog read back in Japanese and in English.
/usr/bin/python3 "$source/tests/packaging/software_centre.py" --root "$work/root" --source "$source"
