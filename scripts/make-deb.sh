#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package morvent_<version>_amd64.deb from a build folder
# (build/ unless given), into that folder, and checks it with lintian when it
# is installed (scripts/setup.sh installs it). Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  scripts/build.sh "$dir"
else
  cmake --build "$dir" --target morvent
fi
(cd "$dir" && cpack -G DEB -C RelWithDebInfo >/dev/null)
deb=$(ls -t "$dir"/morvent_*_*.deb | head -n 1)
if command -v lintian >/dev/null; then
  # Errors fail the build; warnings are listed.
  lintian --fail-on error "$deb" >&2
fi
echo "$deb"
