#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ source of the tree with .clang-format (clang-format 14, as
# Debian 12 has it). With --check nothing changes: it names each file that is not
# formatted and fails if there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "format: clang-format is missing (scripts/setup.sh installs it)" >&2
  exit 2
fi

# Tracked and new files alike; build folders are ignored by git.
mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')

if ((check)); then
  # Each file that would change is named on a line of its own.
  unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" sh -c \
    '"$0" --style=file "$1" | cmp -s - "$1" || echo "format: not formatted: $1"' "$formatter" | sort)
  if [ -n "$unformatted" ]; then
    echo "$unformatted"
    echo "format: $(echo "$unformatted" | wc -l) file(s) not formatted; run scripts/format.sh" >&2
    exit 1
  fi
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" "$formatter" --style=file -i
fi
