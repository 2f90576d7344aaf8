#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process benchmark of the settings window's start on Xvfb (xcb): from
# the start of the process to its first window mapped on screen, the program
# against a minimal Qt program (one QTabWidget with three pages of ordinary
# controls, bench/window/minimal.cpp), the two run in turn (A B A B ...).
# bench_first_map starts each, sees the map on the X server and stops the
# program there: its processor time and peak memory are the start's alone.
# The program runs on the emulated desktop in a private home, a fresh copy of
# one prepared by a first start, so every run starts alike.
# Prints a Markdown table: each pair, then the medians and the median of the
# per-pair ratios.
# Usage: scripts/bench-window-start.sh [pairs]   (at least 3, default 9; after
# scripts/build.sh build). MORVENT_BIN names another build of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-9}
((pairs >= 3)) || { echo "at least 3 pairs" >&2; exit 2; }
bin=${MORVENT_BIN:-build/src/morvent}
minimal=build/bench/window/bench_window_minimal
firstmap=build/bench/window/bench_first_map
for program in "$bin" "$minimal" "$firstmap"; do
  [ -x "$program" ] || { echo "build first: scripts/build.sh build ($program is missing)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/morvent-bench-window.XXXXXX")
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for ((i = 0; i < 100; i++)); do
  [ -s "$scratch/display" ] && break
  sleep 0.05
done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=:$(head -n 1 "$scratch/display")
export DISPLAY=$display # bench_first_map watches it

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# environment HOME: the same session for both programs.
environment() {
  local home=$1
  run=(env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER DISPLAY="$display" QT_QPA_PLATFORM=xcb
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state"
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" MORVENT_DESKTOP=emulated
    MORVENT_DESKTOP_DIR="$home/desktop")
}

# fresh: a copy of the prepared home, in $home.
fresh() {
  home=$scratch/run
  rm -rf "$home"
  cp -a "$scratch/template" "$home"
}

# The prepared home: the program's first run, then the window started once
# and stopped.
mkdir -p "$scratch/template/runtime"
chmod 700 "$scratch/template/runtime"
environment "$scratch/template"
# The first-run settings, written by an unattended run without a display
# (with one, it shows its greeting and waits).
"${run[@]}" env -u DISPLAY -u QT_QPA_PLATFORM "$bin" -onlydraw >/dev/null 2>&1 || true
if ! "$firstmap" 30 "${run[@]}" "$bin" >/dev/null 2>"$scratch/err"; then
  echo "the settings window did not open:" >&2
  cat "$scratch/err" >&2
  exit 1
fi
shown=$(sed -n "s/^mapped: //p" "$scratch/err")
# Stopped without its ending: the runtime folder starts empty, as after a logon.
find "$scratch/template/runtime" -mindepth 1 -delete

load=$(cut -d' ' -f1 /proc/loadavg)
if awk -v l="$load" 'BEGIN {exit !(l < 0.5)}'; then quiet="quiet"; else quiet="busy"; fi
echo "Load average $load at the start: a $quiet machine. $pairs pairs in turn on Xvfb $display (xcb)."
echo "The program's first window: \"$shown\"."
echo
echo "| Pair | Window: first map, cpu, peak | Minimal Qt: first map, cpu, peak | Ratio first map | Ratio cpu | Ratio peak |"
echo "|---|---|---|---|---|---|"
: >"$scratch/pairs"
for ((i = 1; i <= pairs; i++)); do
  fresh
  environment "$home"
  a=$("$firstmap" 30 "${run[@]}" "$bin" 2>"$scratch/err") || { echo "the window failed:" >&2; cat "$scratch/err" >&2; exit 1; }
  fresh
  environment "$home"
  b=$("$firstmap" 30 "${run[@]}" "$minimal" 2>"$scratch/err") || { echo "the minimal window failed:" >&2; cat "$scratch/err" >&2; exit 1; }
  echo "$a $b" >>"$scratch/pairs"
  read -r t1 c1 m1 t2 c2 m2 <<<"$a $b"
  awk -v i="$i" -v t1="$t1" -v c1="$c1" -v m1="$m1" -v t2="$t2" -v c2="$c2" -v m2="$m2" 'BEGIN {
    printf "| %d | %.3f s, %.3f s, %.0f MiB | %.3f s, %.3f s, %.0f MiB | %.2f | %.2f | %.2f |\n",
      i, t1, c1, m1 / 1024, t2, c2, m2 / 1024, t1 / t2, (c2 > 0 ? c1 / c2 : 0), m1 / m2 }'
done
col() { awk "{print $1}" "$scratch/pairs" | median; }
printf '| Median | %.3f s, %.3f s, %.0f MiB | %.3f s, %.3f s, %.0f MiB | %.2f | %.2f | %.2f |\n' \
  "$(col '$1')" "$(col '$2')" "$(col '$3 / 1024')" "$(col '$4')" "$(col '$5')" "$(col '$6 / 1024')" \
  "$(col '$1 / $4')" "$(col '($5 > 0) ? $2 / $5 : 0')" "$(col '$3 / $6')"
echo
echo "Target: the window's first map at most 1.2 times the minimal Qt window's (median of the ratios)."
