#!/usr/bin/env bash
# Installs, only when missing, every Debian 12 package that building, testing and
# running Morvent needs.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-wqy-microhei qt6-translations-l10n
  xvfb xauth x11-utils desktop-file-utils
  libglib2.0-dev libglib2.0-bin libx11-dev libxcb1-dev libxcb-randr0-dev
  gsettings-desktop-schemas cinnamon-desktop-data mate-desktop-common
  clang clang-14 libclang-rt-14-dev clang-format clang-tidy
  time
  xdotool
  lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
