#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the main job: the unattended drawing ("morvent -onlydraw")
# on a fresh emulated desktop in a scratch folder. Never touches your own settings
# or desktop. Prints the path of a PNG of what that desktop then shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Only the program: the tests and benchmarks stay configured in build/ for the
# test command, but are not built here.
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target morvent

scratch=$(mktemp -d "${TMPDIR:-/tmp}/morvent-demo.XXXXXX")
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state"
export XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/runtime"
export MORVENT_DESKTOP=emulated MORVENT_DESKTOP_DIR="$scratch/desktop"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The first start writes the first-run settings and draws with them.
build/src/morvent -onlydraw
python3 scripts/bmp-to-png.py "$scratch/desktop/shown.bmp" "$scratch/first-run.png"

# A second start with three months, labels, shadows and a today disc.
python3 scripts/set-setting.py "$XDG_CONFIG_HOME/Ostrelin/Morvent.conf" \
  CalendarType=4 CalendarStyle=11 PositionX=1100 PositionY=60 CharStep=34 CharStep2=30 \
  YearDraw=6 MonthDraw=4 DayDraw=5 YearMonthDrawStyle=0 TodayDrawMethod=2 Shadow=1 SameFont=1
build/src/morvent -onlydraw
python3 scripts/bmp-to-png.py "$scratch/desktop/shown.bmp" "$scratch/shown.png"

echo "First run:        $scratch/first-run.png"
echo "The desktop shows: $scratch/shown.png"
