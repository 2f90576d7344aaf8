#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, only when missing, the desktop programs the real-desktop tests start:
# xfdesktop, plasmashell, pcmanfm-qt, sway and GNOME Shell, each headless or under
# Xvfb, X.Org's dummy driver for several real monitors, plus the Wayland
# platform of Qt. Kept apart from setup.sh because it is large (about 500 MB);
# the test command runs both.
set -euo pipefail

packages=(
  dbus dbus-x11 x11-xserver-utils x11-apps imagemagick
  xserver-xorg-core xserver-xorg-video-dummy
  feh hsetroot
  qt6-wayland libxcb-randr0-dev
  xfdesktop4 xfconf
  plasma-desktop plasma-workspace
  pcmanfm-qt
  sway swaybg grim
  gnome-shell
)

"$(dirname "$0")/install-missing.sh" setup-desktops "${packages[@]}"
