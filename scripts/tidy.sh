#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy with the checks of .clang-tidy on every source of src/, two
# at a time (MORVENT_TIDY_JOBS changes that), with the compile commands of a
# built folder (build/ unless another is given). Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
jobs=${MORVENT_TIDY_JOBS:-2}

tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "tidy: clang-tidy is missing (scripts/setup.sh installs it)" >&2
  exit 2
fi
if [ ! -f "$dir/compile_commands.json" ]; then
  echo "tidy: $dir/compile_commands.json is missing; build first (scripts/build.sh $dir)" >&2
  exit 2
fi

# clang-tidy counts the warnings it hides in system headers on every file: that
# count is left out, what remains is a finding.
status=0
find src -name '*.cpp' -print0 | sort -z |
  xargs -0 -n1 -P"$jobs" "$tidy" -p "$dir" --quiet 2>&1 |
  { grep -v '^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$' || true; } || status=$?
if [ "$status" -ne 0 ]; then
  echo "tidy: clang-tidy has findings (above)" >&2
fi
exit "$status"
