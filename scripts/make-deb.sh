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
  # Errors fail the build; warnings are listed. A package built without a
  # contact address (none given to CMake, no DEBEMAIL) has a maintainer with no
  # address, in the control file and the changelog's trailer: lintian is told.
  suppressed=()
  if ! dpkg-deb -f "$deb" Maintainer | grep -q '<'; then
    echo "make-deb: no maintainer address given (MORVENT_MAIL_ADDRESS or DEBEMAIL); lintian's contact tags are left out" >&2
    suppressed=(--suppress-tags malformed-contact,syntax-error-in-debian-changelog)
  fi
  lintian --fail-on error "${suppressed[@]}" "$deb" >&2
fi
echo "$deb"
