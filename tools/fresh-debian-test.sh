#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Proves the dependency list complete: a minimal Debian 12 (debootstrap minbase, plus git)
# clones this repository's current commit and runs `bash tools/test.sh` in it.
# Needs root and a few minutes; `fresh-debian-test.sh [folder]` keeps the system in folder.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "run as root: debootstrap and chroot need it"; exit 1; }
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap

root=${1:-$(mktemp -d /var/tmp/torvane-debian.XXXXXX)}
mkdir -p "$root"
[ -z "$(ls -A "$root")" ] || { echo "$root is not empty"; exit 1; }
# The mirror apt already uses, so the chroot sees the same archive.
mirror=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME)' | awk '$2 == "bookworm" { print $1; exit }')
mirror=${mirror:-http://deb.debian.org/debian/}

mounts=()
cleanup() {
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT

echo "== debootstrap minbase bookworm from $mirror into $root"
debootstrap --variant=minbase --include=git bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
    || { tail -20 "$root.debootstrap.log"; exit 1; }
cp /etc/resolv.conf "$root/etc/resolv.conf"

for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$root/$fs"
    mounts+=("$root/$fs")
done
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mounts+=("$root/dev/shm")

# The committed state, as a clone from the network would give it.
git -C "$repo" bundle create "$root/root/torvane.bundle" HEAD
echo "== cloning $(git -C "$repo" rev-parse --short HEAD) and running tools/test.sh"
chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=dumb \
    bash -c 'git clone -q /root/torvane.bundle /root/torvane && cd /root/torvane && bash tools/test.sh'
echo "== tools/test.sh passed in a fresh Debian 12"
