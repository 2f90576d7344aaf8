#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, only when missing, every Debian 12 package that building, testing and
# running Morvent needs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-wqy-microhei qt6-translations-l10n
  xvfb xauth x11-utils desktop-file-utils appstream
  libglib2.0-dev libglib2.0-bin libx11-dev libxcb1-dev libxcb-randr0-dev
  libical-dev libical3
  libecal2.0-dev evolution-data-server
  at-spi2-core libatspi2.0-dev
  libwayland-dev wayland-protocols
  gsettings-desktop-schemas cinnamon-desktop-data mate-desktop-common
  clang clang-14 libclang-rt-14-dev clang-format clang-tidy
  time
  xdotool
  lintian
)

"$(dirname "$0")/install-missing.sh" setup "${packages[@]}"
