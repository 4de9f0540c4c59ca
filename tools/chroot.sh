# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# A Debian system in a folder, entered with chroot, for the scripts that work in one as root
# (fresh-debian-test.sh, openjtalk-voice.sh), which source this file. The kernel's file systems are
# mounted one way for all of them, and whatever a run mounted or left running goes with it on every way out.

chroot_mounts=()

# The archive apt already uses, so that a chroot sees the same one.
debian_mirror() {
    local mirror
    # shellcheck disable=SC2016 # apt's own placeholders
    mirror=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME)' | awk '$2 ~ /^(bookworm|trixie)$/ { print $1; exit }')
    echo "${mirror:-http://deb.debian.org/debian/}"
}

# ROOT's proc (a proc of its own), sys, dev, dev/pts (the host's) and dev/shm (a tmpfs). One already mounted
# there, in a system the caller keeps, is left as it is, and to whoever mounted it.
chroot_mount() {
    local root=$1 fs
    for fs in proc sys dev dev/pts dev/shm; do
        ! mountpoint -q "$root/$fs" || continue
        case $fs in
            proc) mount -t proc proc "$root/proc" ;;
            dev/shm) mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" ;;
            *) mount --bind "/$fs" "$root/$fs" ;;
        esac
        chroot_mounts+=("$root/$fs")
    done
}

# A command in ROOT with only the environment root's login there would have.
chroot_run() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 TERM=dumb \
        DEBIAN_FRONTEND=noninteractive "$@"
}

# Ends every process whose root is in one of the FOLDERs (a bus, a reader or an X server that a failing
# step left), then unmounts, deepest first, what chroot_mount mounted and whatever was mounted beneath it
# or beneath a FOLDER (piuparts' own chroots). Fails, saying so, while anything there stays mounted, so that
# the caller keeps the files of a system still mounted.
chroot_cleanup() {
    local - proc target folder
    set +e
    for folder; do
        # An empty name would stand for every process and mount on the machine.
        [ -n "$folder" ] || { echo "chroot_cleanup: an empty folder name" >&2; return 1; }
    done
    for proc in /proc/[0-9]*; do
        target=$(readlink "$proc/root" 2>/dev/null) || continue
        for folder; do
            case $target in "$folder" | "$folder"/*) kill -KILL "${proc#/proc/}" 2>/dev/null ;; esac
        done
    done
    chroot_mounted_here "$@" | sort -r | while read -r target; do umount -l "$target"; done
    if [ -n "$(chroot_mounted_here "$@")" ]; then
        echo "still mounted, so left in place: $(chroot_mounted_here "$@" | tr '\n' ' ')"
        return 1
    fi
}

# The mounts that chroot_cleanup takes down, given the same FOLDERs.
chroot_mounted_here() {
    local target folder
    findmnt -rn -o TARGET | while read -r target; do
        for folder in "${chroot_mounts[@]}" "$@"; do
            case $target in "$folder"/*) echo "$target" && break ;; esac
        done
        for folder in "${chroot_mounts[@]}"; do
            [ "$target" != "$folder" ] || echo "$target"
        done
    done | sort -u
}

# Runs CLEANUP on every way out: an error, the end, or an interrupt. It writes to the script's own output: an
# interrupt that comes while a step writes to a log runs the trap with the step's redirection in place.
chroot_on_exit() {
    exec {chroot_stdout}>&1 {chroot_stderr}>&2
    # shellcheck disable=SC2064 # the function's name and the descriptors, fixed now
    trap "$1 >&$chroot_stdout 2>&$chroot_stderr" EXIT
    trap 'exit 130' INT TERM
}
