#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Proves the dependency list complete: a minimal Debian 12 (debootstrap minbase, plus git)
# clones this repository's current commit and runs `bash tools/test.sh` in it.
# With --package, the way Debian builds: a minimal Debian 12 gets only build-essential and the
# Build-Depends, builds the packages with dpkg-buildpackage, installs the .deb with apt, runs the
# autopkgtest against it, starts the game from its menu entry and purges it.
# Needs root and a few minutes; `fresh-debian-test.sh [--package] [folder]` keeps the system in folder.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
mode=test
[ "${1:-}" = --package ] && { mode=package; shift; }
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

include=--include=git
[ "$mode" = package ] && include=
echo "== debootstrap minbase bookworm from $mirror into $root"
debootstrap --variant=minbase $include bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
    || { tail -20 "$root.debootstrap.log"; exit 1; }
cp /etc/resolv.conf "$root/etc/resolv.conf"

for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$root/$fs"
    mounts+=("$root/$fs")
done
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mounts+=("$root/dev/shm")
in_root() {
    chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=dumb \
        DEBIAN_FRONTEND=noninteractive bash -c "$1"
}

if [ "$mode" = test ]; then
    # The committed state, as a clone from the network would give it.
    git -C "$repo" bundle create "$root/root/torvane.bundle" HEAD
    echo "== cloning $(git -C "$repo" rev-parse --short HEAD) and running tools/test.sh"
    in_root 'git clone -q /root/torvane.bundle /root/torvane && cd /root/torvane && bash tools/test.sh'
    echo "== tools/test.sh passed in a fresh Debian 12"
    exit 0
fi

# The committed state, as a clone would give it, without git in the system.
mkdir "$root/root/torvane"
git -C "$repo" archive HEAD | tar -x -C "$root/root/torvane"
echo "== building $(git -C "$repo" rev-parse --short HEAD) with dpkg-buildpackage"
in_root '
    set -euo pipefail
    cd /root/torvane
    apt-get update -qq
    minimal=$(dpkg-query -W | wc -l)
    apt-get build-dep -y -qq --no-install-recommends ./ >/root/build-dep.log
    echo "packages: $minimal in the minimal system, $(($(dpkg-query -W | wc -l) - minimal)) added by apt-get build-dep ./"
    start=$(date +%s)
    dpkg-buildpackage -us -uc >/root/build.log 2>&1 || { tail -40 /root/build.log; exit 1; }
    echo "dpkg-buildpackage -us -uc: $(($(date +%s) - start)) s"
    ls /root/torvane_*
    # Recorded before the install, to find whatever the package leaves behind after its purge.
    find / -xdev -path /proc -prune -o -path /root -prune -o -path /var/cache/apt -prune -o -path /var/lib/apt -prune \
        -o -path /var/log -prune -o -print | sort >/root/before-install
    apt-get install -y -qq --no-install-recommends /root/torvane_*.deb >/root/install.log
    echo "installed: $(dpkg-query -W torvane)"
'
echo "== autopkgtest, against the installed package"
in_root '
    set -euo pipefail
    apt-get install -y -qq --no-install-recommends autopkgtest >/root/autopkgtest-install.log
    autopkgtest /root/torvane_*.changes -- null >/root/autopkgtest.log 2>&1 || { tail -60 /root/autopkgtest.log; exit 1; }
    grep -E "^session +[A-Z]+" /root/autopkgtest.log | tail -n 1
'
echo "== the game started as the menu entry starts it, under Xvfb"
in_root '
    set -euo pipefail
    exec=$(sed -n "s/^Exec=//p" /usr/share/applications/org.torvane.Torvane.desktop)
    echo "Exec=$exec"
    bash /root/torvane/tests/app/window_appears.sh "$exec"
'
echo "== apt purge"
in_root '
    set -euo pipefail
    apt-get purge -y -qq torvane >/root/purge.log
    ! dpkg-query -W -f="\${Status}\n" torvane 2>/dev/null | grep -q .
    # Only the packages installed for the tests may have added files since, and none of them names the game.
    find / -xdev -path /proc -prune -o -path /root -prune -o -path /var/cache/apt -prune -o -path /var/lib/apt -prune \
        -o -path /var/log -prune -o -print | sort >/root/after-purge
    left=$(comm -13 /root/before-install /root/after-purge | grep -i torvane || true)
    [ -z "$left" ] || { echo "left behind:"; echo "$left"; exit 1; }
    echo "nothing of torvane is left"
'
echo "== built, installed, tested, started and purged in a fresh Debian 12"
