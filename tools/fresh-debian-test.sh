#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Proves the dependency lists complete in a fresh Debian 12 (bookworm) or 13 (trixie):
#   fresh-debian-test.sh [bookworm|trixie] [folder]
#     a minimal system clones this repository's current commit and runs `bash tools/test.sh` in it;
#   fresh-debian-test.sh --package [bookworm|trixie] [folder]
#     the way Debian builds: a minimal system gets only build-essential and the Build-Depends, builds the
#     tree's files (committed or not, but not ignored) with dpkg-buildpackage and its tests, holds them to
#     that release's lintian, installs the .deb with apt, runs the autopkgtest against it (which starts the
#     game from its menu entry among its session tests); then piuparts installs, removes and purges it in another minimal system;
#   fresh-debian-test.sh --piuparts [bookworm|trixie] package.deb...
#     only that piuparts check, of packages built elsewhere for that release.
# The release defaults to the host's. The minimal system is mmdebstrap's minbase, made once into
# /var/cache/torvane/<release>-minbase.tar and again when it is a week old; everything beyond it installs
# afresh in every run, so a missing dependency shows. Needs root. Prints a line for each step with its
# time; the system goes when done, unless kept in the folder given, and the logs stay only on failure.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tools/chroot.sh"
mode=test release='' keep='' debs=()
for arg; do
    case $arg in
        --package) mode=package ;;
        --piuparts) mode=piuparts ;;
        bookworm | trixie) release=$arg ;;
        -*) echo "usage: fresh-debian-test.sh [--package | --piuparts] [bookworm|trixie] [folder | package.deb...]"; exit 2 ;;
        *.deb) [ -f "$arg" ] || { echo "no such package: $arg"; exit 2; }; debs+=("$(realpath "$arg")") ;;
        *) keep=$arg ;;
    esac
done
[ "$mode" != piuparts ] || [ ${#debs[@]} -gt 0 ] || { echo "--piuparts: which packages?"; exit 2; }
[ -n "$release" ] || release=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
case $release in bookworm | trixie) ;; *) release=bookworm ;; esac
[ "$(id -u)" -eq 0 ] || { echo "run as root: the chroot needs it"; exit 1; }

host_tools=(mmdebstrap)
[ "$mode" = test ] || host_tools+=(piuparts)
if ! dpkg-query -W "${host_tools[@]}" >/dev/null 2>&1; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${host_tools[@]}" >/dev/null
fi
mirror=$(debian_mirror)

work=$(mktemp -d "/var/tmp/torvane-$release.XXXXXX")
log=$work/log
mkdir "$log"
root=$work/root
[ -z "$keep" ] || root=$(realpath -m "$keep")
mkdir -p "$root"
[ -z "$(ls -A "$root")" ] || { echo "$root is not empty"; rm -rf "$work"; exit 1; }

# Whatever runs or is mounted inside the work folder goes with it: the chroot's own processes, its mounts
# and piuparts', then the files.
passed=no
cleanup() {
    set +e
    chroot_cleanup "$root" "$work" || return
    [ -n "$keep" ] || rm -rf --one-file-system "$root"
    rm -rf --one-file-system "$work/base" "$work/debs"
    if [ "$passed" = yes ]; then rm -rf "$work"; else echo "logs: $log"; fi
}
chroot_on_exit cleanup

# One step: its name, then the command; prints the step's time, or on failure the end of its log and
# stops. A check is a step whose failure leaves the checks after it to run, and fails the whole at the end.
failed=()
step() {
    local name=$1 start=$SECONDS
    shift
    if ! "$@" >"$log/$name.log" 2>&1; then
        echo "$name: FAILED after $((SECONDS - start)) s"
        tail -n 60 "$log/$name.log"
        [ "${FUNCNAME[1]}" = check ] || exit 1
        failed+=("$name")
        return
    fi
    echo "$name: $((SECONDS - start)) s"
}
check() { step "$@"; }
verdict() {
    [ ${#failed[@]} -eq 0 ] || { echo "== FAILED in a fresh Debian $release: ${failed[*]}"; exit 1; }
    passed=yes
    echo "== $1"
}

base=/var/cache/torvane/$release-minbase.tar
make_base() {
    if [ -f "$base" ] && [ -z "$(find "$base" -mtime +6)" ]; then
        echo "$base is fresh"
        return
    fi
    # Made aside and moved in, so that a run cut short or one beside it never sees half a base.
    mkdir -p "${base%/*}" && mmdebstrap --variant=minbase --mode=root --format=tar "$release" "$base.$$" "$mirror" \
        && mv "$base.$$" "$base"
}
unpack() {
    tar -C "$1" -xf "$base" && cp /etc/resolv.conf "$1/etc/resolv.conf"
}
in_root() { chroot_run "$root" bash -c "set -euo pipefail; $1"; }

# piuparts in a minimal system of its own: install with only the package's dependencies, remove, purge,
# nothing left behind and nothing else touched; then remove and install again. It tests an upgrade only
# from a version in the archive, and the game has none there. debconf's working folder, which Debian 13
# leaves behind, is one that Debian 12's piuparts does not know to pass over.
piuparts_check() {
    mkdir "$work/base" "$work/debs" && unpack "$work/base" && cp "$@" "$work/debs/" \
        && piuparts --existing-chroot="$work/base" --hard-link --tmpdir="$work" --distribution="$release" \
        --mirror="$mirror" --install-remove-install --ignore=/var/cache/debconf/tmp.ci/ "$work"/debs/*.deb
}
piuparts_verdict() {
    grep -E "(PASS|FAIL|SKIP): |Can't test" "$log/piuparts.log" | sed 's/^.*INFO: /  piuparts: /' || true
}

echo "== $mode check in a fresh Debian $release${keep:+, in $root}"
step base make_base
if [ "$mode" = piuparts ]; then
    check piuparts piuparts_check "${debs[@]}"
    piuparts_verdict
    verdict "piuparts passed on Debian $release"
    exit 0
fi
step unpack unpack "$root"
chroot_mount "$root"

if [ "$mode" = test ]; then
    # The committed state, as a clone from the network would give it.
    git -C "$repo" bundle create "$root/root/torvane.bundle" HEAD 2>/dev/null
    echo "testing $(git -C "$repo" rev-parse --short HEAD)"
    step git in_root 'apt-get update -qq && apt-get install -y -qq --no-install-recommends git'
    # Its Debian stage would make a chroot inside this one to prove what the run outside already proves.
    step test.sh in_root 'git clone -q /root/torvane.bundle /root/torvane && cd /root/torvane &&
        TORVANE_NO_CHROOT=1 bash tools/test.sh'
    # The times of its parts and what the lint gate and reprotest passed over, which its log keeps only on failure.
    grep -E '^(== time:|lint: |reprotest leaves out)' "$log/test.sh.log" | sed 's/^/  /' || true
    verdict "tools/test.sh passed in a fresh Debian $release"
    exit 0
fi

# The tree's files as they are now, committed or not, but not ignored; no git in the system.
bash "$repo/tools/copy-tree.sh" "$root/root/torvane"
echo "building $(git -C "$repo" rev-parse --short HEAD)$(git -C "$repo" diff --quiet HEAD || echo ' with changes')"
step build-dep in_root 'cd /root/torvane && apt-get update -qq && apt-get build-dep -y --no-install-recommends ./'
step dpkg-buildpackage in_root 'cd /root/torvane && dpkg-buildpackage -us -uc'
# The same bar as on the host, with this release's lintian.
check lintian in_root 'apt-get install -y -qq --no-install-recommends lintian >/dev/null
    bash /root/torvane/tests/packaging/lintian.sh /root/torvane_*.changes'
grep -v 'root privileges' "$log/lintian.log" | sed 's/^/  /'
step install in_root 'apt-get install -y --no-install-recommends /root/torvane_*.deb'
check autopkgtest in_root 'apt-get install -y -qq --no-install-recommends autopkgtest >/dev/null
    autopkgtest /root/torvane_*.changes -- null'
grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$log/autopkgtest.log" | tail -n 1 | sed 's/^/  autopkgtest: /' || true

check piuparts piuparts_check "$root"/root/torvane_*_"$(dpkg --print-architecture)".deb
piuparts_verdict
verdict "built, linted, installed, tested, started and purged in a fresh Debian $release"
