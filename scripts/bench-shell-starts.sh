#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench-shell-starts.sh [STARTS] [BUILD_FOLDER] [SHELL]: how often each real desktop
# shell's test passes at its first start, without the retry the test command
# allows (ctest --repeat until-pass:3). Runs one test per shell STARTS times
# (default 20) and prints a table; measured, never asserted. SHELL, a part of a
# row's name ("sway", "GNOME"), runs only the rows that name it.
set -uo pipefail
cd "$(dirname "$0")/.."
starts=${1:-20}
build=${2:-build}
only=${3:-}
tests=(
  "GNOME Shell|GnomeShellTest.UnattendedRunShowsTheCalendarAndRestoreBringsTheUsersPictureBack"
  "plasmashell|KdeProcessTest.CalendarOnTheUsersPictureAndRestoreBringsItBack"
  "xfdesktop|XfceShellTest.UnattendedRunShowsTheCalendarAndRestoreBringsThePictureBack"
  "pcmanfm-qt|PcmanfmClientTest.HandsThePictureToTheRunningDesktop"
  "sway|SwayShell.UnattendedRunShowsTheCalendarAndRestoreBringsThePictureBack"
  "layer shell (sway)|Compositors/LayerShell.CalendarIsShownByAProcessOfOursAndRestoreStopsIt/sway"
)
printf '| Shell | Starts | Passed at the first start | Failed | Median time (s) |\n|---|---|---|---|---|\n'
for row in "${tests[@]}"; do
  name=${row%%|*}
  test=${row#*|}
  [[ -z "$only" || "$name" == *"$only"* ]] || continue
  # A failed start's log, named without the table's slashes.
  kept=${test%%.*}
  kept=${kept//\//-}
  passed=0 failed=0 times=()
  for ((i = 0; i < starts; i++)); do
    begin=$(date +%s.%N)
    if ctest --test-dir "$build" -R "^${test}( |\$)" --output-on-failure >"/tmp/shell-start-$i.log" 2>&1 &&
      grep -q "100% tests passed" "/tmp/shell-start-$i.log"; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      cp "/tmp/shell-start-$i.log" "/tmp/shell-start-failed-$kept-$i.log"
    fi
    rm -f "/tmp/shell-start-$i.log"
    times+=("$(echo "$(date +%s.%N) - $begin" | bc)")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "%.1f", a[int((NR + 1) / 2)] }')
  printf '| %s | %d | %d | %d | %s |\n' "$name" "$starts" "$passed" "$failed" "$median"
done
