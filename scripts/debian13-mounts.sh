# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that enter the Debian 13 system: mounts what programs
# in a chroot need, and takes every mount down again, also on failure.
#
# chroot_mount ROOT [HOST_FOLDER...]: takes down what a killed run left
# mounted there, then mounts /proc, /sys, /dev, a /dev/shm that
# everyone may write (sway's shared buffers need one), /run, /tmp and each host
# folder at the same path inside ROOT, and arranges for chroot_unmount to run
# when the calling shell exits.
# chroot_unmount: ends whatever still runs inside ROOT, undoes the mounts,
# innermost first, and fails if a mount is left.
# chroot_run ARGUMENTS...: chroot with those arguments, waited for in a way
# that lets a TERM or INT to the calling script act at once (bash holds its
# traps back until a command in the foreground ends).

chroot_mounted=()
chroot_root=

chroot_mount_one() {
  local target=$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  chroot_mounted+=("$target")
}

chroot_mount() {
  chroot_root=$(realpath "$1")
  shift
  trap chroot_unmount EXIT
  trap 'exit 130' INT TERM HUP
  chroot_clear_stale
  # Bind mounts made private, so nothing mounted inside spreads to the host.
  chroot_mount_one "$chroot_root/proc" -t proc proc
  chroot_mount_one "$chroot_root/sys" --bind /sys
  mount --make-private "$chroot_root/sys"
  mount -o remount,bind,ro "$chroot_root/sys"
  chroot_mount_one "$chroot_root/dev" --bind /dev
  mount --make-private "$chroot_root/dev"
  chroot_mount_one "$chroot_root/dev/pts" -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts
  chroot_mount_one "$chroot_root/dev/shm" -t tmpfs -o mode=1777,nosuid,nodev shm
  chroot_mount_one "$chroot_root/run" -t tmpfs -o mode=0755,nosuid,nodev run
  chroot_mount_one "$chroot_root/tmp" -t tmpfs -o mode=1777,nosuid,nodev tmp
  local folder
  for folder in "$@"; do
    folder=$(realpath "$folder")
    chroot_mount_one "$chroot_root$folder" --bind "$folder"
    mount --make-private "$chroot_root$folder"
  done
}

chroot_run() {
  chroot "$@" &
  wait $!
}

# Ends the processes whose root is the system's: what a stopped run left
# running there would keep its mounts busy.
chroot_end_processes() {
  local entry left
  [ -n "$chroot_root" ] || return 0
  for _ in 1 2 3 4 5; do
    left=0
    for entry in /proc/[0-9]*; do
      [ "$(readlink "$entry/root" 2>/dev/null)" = "$chroot_root" ] || continue
      kill -KILL "${entry#/proc/}" 2>/dev/null && left=1
    done
    [ "$left" = 0 ] && return 0
    sleep 1
  done
}

# A run killed outright (KILL, a lost machine) leaves its processes and
# mounts behind; the caller holds the system's lock, so nothing there is in
# use by anyone else, and it all goes before new mounts stack over it.
chroot_clear_stale() {
  local target
  chroot_end_processes
  # (grep finds nothing on a clean system, which is no failure.)
  { findmnt -rn -o TARGET | grep "^$chroot_root/" || true; } | sort -r | while read -r target; do
    umount "$target" 2>/dev/null || umount -l "$target"
  done
}

chroot_unmount() {
  local i status=0
  chroot_end_processes
  for ((i = ${#chroot_mounted[@]} - 1; i >= 0; i--)); do
    umount "${chroot_mounted[i]}" 2>/dev/null || umount -l "${chroot_mounted[i]}" || status=1
  done
  chroot_mounted=()
  if [ -n "$chroot_root" ] && findmnt -rn -o TARGET | grep -q "^$chroot_root/"; then
    echo "debian13: still mounted under $chroot_root:" >&2
    findmnt -rn -o TARGET | grep "^$chroot_root/" >&2
    status=1
  fi
  return $status
}
