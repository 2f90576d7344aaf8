#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into build/ (or the folder given as the first argument,
# with further arguments passed to CMake). MORVENT_WERROR=ON in the environment
# turns warnings into errors (OFF turns that off again; unset leaves the folder's
# choice as it is).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
werror=()
if [ -n "${MORVENT_WERROR:-}" ]; then werror=(-DMORVENT_WERROR="$MORVENT_WERROR"); fi
cmake -S . -B "$dir" -G Ninja "${werror[@]}" "$@" >/dev/null
cmake --build "$dir"
