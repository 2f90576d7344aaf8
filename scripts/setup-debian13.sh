#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a Debian 13 (trixie) system with debootstrap (minbase) from the Debian
# mirror apt uses here, with the libraries the program and its tests need and
# the desktop programs the real-desktop tests start. The program and the tests
# built here run in it with chroot (scripts/test-debian13.sh).
#
# It is kept in a cache folder of its own, MORVENT_DEBIAN13_CACHE (default
# /var/cache/morvent-debian13), keyed by a hash of what it is made from: when the
# folder is missing, half made or made from another list, it is made again from
# nothing. Prints the path of the system's root. Needs root (or sudo).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ]; then exec sudo --preserve-env=MORVENT_DEBIAN13_CACHE "$here/setup-debian13.sh" "$@"; fi

suite=trixie
packages=(
  # Running the program and the test programs built here.
  libqt6widgets6 libqt6dbus6 libqt6test6 qt6-qpa-plugins qt6-wayland qt6-translations-l10n
  libxcb1 libxcb-randr0 libical3t64 libglib2.0-bin gsettings-desktop-schemas
  fonts-liberation2 fonts-wqy-microhei
  cmake
  # Building the program with Debian 13's GCC and Qt, with the hardening flags.
  g++ dpkg-dev ninja-build ccache pkg-config qt6-base-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools libgl-dev libglib2.0-dev libxcb1-dev libxcb-randr0-dev libical-dev libwayland-dev
  libecal2.0-dev
  wayland-protocols
  # What the tests start around a desktop.
  xvfb xauth x11-utils x11-xserver-utils xdotool dbus dbus-x11 procps
  xserver-xorg-core xserver-xorg-video-dummy
  # The accessibility bus, where Restore is pressed in Plasma on Wayland.
  at-spi2-core
  # The desktops.
  xfdesktop4 xfconf
  sway swaybg grim
  labwc wlr-randr
  # wf-shell's wf-background, run on labwc: wayfire itself needs a render node.
  wf-shell
  pcmanfm-qt
  gnome-shell
  plasma-workspace plasma-desktop qdbus-qt6
)

# The first Debian archive in apt's own sources (not the security one).
mirror=
for file in /etc/apt/sources.list.d/*.sources; do
  [ -e "$file" ] || continue
  mirror=$(awk '/^URIs:/ { for (i = 2; i <= NF; i++) if ($i !~ /security/ && $i ~ /debian/) { print $i; exit } }' "$file")
  [ -n "$mirror" ] && break
done
if [ -z "$mirror" ] && [ -e /etc/apt/sources.list ]; then
  mirror=$(awk '$1 == "deb" && $2 ~ /debian/ && $2 !~ /security/ { print $2; exit }' /etc/apt/sources.list)
fi
mirror=${mirror:-http://deb.debian.org/debian}

# Bumped when the way of making it changes.
recipe=1
key=$(printf '%s\n' "$recipe" "$suite" "$mirror" "${packages[@]}" | sha256sum | cut -c1-16)
cache=${MORVENT_DEBIAN13_CACHE:-/var/cache/morvent-debian13}
root=$cache/root

mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9

if [ "$(cat "$cache/key" 2>/dev/null)" = "$key" ] && [ -x "$root/usr/bin/apt-get" ]; then
  echo "$root"
  exit 0
fi

"$here/install-missing.sh" setup-debian13 debootstrap debian-archive-keyring >&2

# Removing a system with something still mounted in it would remove the host's
# files there.
remove_tree() {
  [ -e "$1" ] || return 0
  if findmnt -rn -o TARGET | grep -q "^$(realpath "$1")/"; then
    echo "setup-debian13: something is mounted under $1; not removing it" >&2
    exit 1
  fi
  rm -rf --one-file-system "$1"
}

start=$SECONDS
echo "setup-debian13: making Debian 13 in $root from $mirror" >&2
rm -f "$cache/key"
remove_tree "$root"
remove_tree "$root.new"
debootstrap --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
  "$suite" "$root.new" "$mirror" >&2

# Nothing installed there starts a service; no documentation is unpacked.
printf '#!/bin/sh\nexit 101\n' >"$root.new/usr/sbin/policy-rc.d"
chmod +x "$root.new/usr/sbin/policy-rc.d"
cat >"$root.new/etc/dpkg/dpkg.cfg.d/morvent-nodoc" <<'EOF'
path-exclude /usr/share/doc/*
path-exclude /usr/share/man/*
path-exclude /usr/share/info/*
EOF

# shellcheck source=scripts/debian13-mounts.sh
. "$here/debian13-mounts.sh"
chroot_mount "$root.new"
cp /etc/resolv.conf "$root.new/etc/resolv.conf" 2>/dev/null || true
chroot "$root.new" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
  sh -c 'apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@" && apt-get clean' \
  install "${packages[@]}" >&2
chroot_unmount
trap - EXIT

mv "$root.new" "$root"
echo "$key" >"$cache/key"
echo "setup-debian13: made in $((SECONDS - start)) s, $(du -sh --one-file-system "$root" | cut -f1)" >&2
echo "$root"
