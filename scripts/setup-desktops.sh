#!/usr/bin/env bash
# Installs, only when missing, the desktop programs the real-desktop tests start:
# xfdesktop, plasmashell, pcmanfm-qt, sway and GNOME Shell, each headless or under
# Xvfb, plus the Wayland platform of Qt. Kept apart from setup.sh because it is
# large (about 500 MB); the test command runs both.
set -euo pipefail

packages=(
  dbus dbus-x11 x11-xserver-utils x11-apps imagemagick
  qt6-wayland libxcb-randr0-dev
  xfdesktop4 xfconf
  plasma-desktop plasma-workspace
  pcmanfm-qt
  sway swaybg grim
  gnome-shell
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup-desktops: installing ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
