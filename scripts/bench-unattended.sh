#!/usr/bin/env bash
# Whole-process benchmark of the unattended run on the emulated desktop against a
# floor program that only decodes the same wallpaper and writes a screen-sized
# bitmap. Prints, for each case, the medians of wall time, processor time (user +
# system, which a busy machine disturbs less) and peak memory.
# Usage: scripts/bench-unattended.sh [runs]   (after scripts/build.sh build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
bin=build/src/morvent
floor=build/bench/wallpaper/bench_wallpaper_floor
[ -x "$bin" ] && [ -x "$floor" ] || { echo "build first: scripts/build.sh build" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/morvent-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
"$floor" make-inputs "$scratch"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# measure NAME COMMAND...: runs the command $runs times, prints seconds and MB.
measure() {
  local name=$1; shift
  local times=() cpus=() mems=()
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f "%e %U %S %M" -o "$scratch/time" "$@" >/dev/null 2>"$scratch/err" || { cat "$scratch/err" >&2; exit 1; }
    read -r t u s m <"$scratch/time"
    times+=("$t"); cpus+=("$(echo "$u + $s" | bc -l)"); mems+=("$m")
  done
  local t c m
  t=$(printf '%s\n' "${times[@]}" | median)
  c=$(printf '%s\n' "${cpus[@]}" | median)
  m=$(printf '%s\n' "${mems[@]}" | median)
  printf '%-40s wall %6.2f s  cpu %6.2f s  peak %6.1f MB\n' "$name" "$t" "$c" "$(echo "$m / 1024" | bc -l)"
}

# unattended WIDTH HEIGHT WALLPAPER TILE STYLE: one configured emulated desktop.
unattended() {
  local w=$1 h=$2 wallpaper=$3 tile=$4 style=$5 home="$scratch/home-$w-$tile-$style"
  rm -rf "$home"; mkdir -p "$home/runtime" "$home/desktop"; chmod 700 "$home/runtime"
  cat >"$home/desktop/desktop.conf" <<CONF
[desktop]
Wallpaper=$wallpaper
TileWallPaper=$tile
WallpaperStyle=$style
WallpaperOriginX=0
WallpaperOriginY=0
[Colors]
Background=0 128 128
[Screen]
Width=$w
Height=$h
CONF
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/config" \
    XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime" MORVENT_DESKTOP=emulated \
    MORVENT_DESKTOP_DIR="$home/desktop" "$bin" -onlydraw 2>/dev/null
  # Three months with labels, shadows and boxes from the second run on.
  python3 scripts/set-setting.py "$home/config/Ostrelin/Morvent.conf" CalendarStyle=11 CalendarType=4 \
    PositionX=$((w / 2)) PositionY=100 YearDraw=6 MonthDraw=4 DayDraw=5 Shadow=1 DayBox=1 TodayDrawMethod=2
  echo "$home"
}

run_case() {
  local w=$1 h=$2 wallpaper=$3 tile=$4 style=$5 label=$6 home
  home=$(unattended "$w" "$h" "$wallpaper" "$tile" "$style")
  measure "unattended ${w}x${h} $label" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime" \
    MORVENT_DESKTOP=emulated MORVENT_DESKTOP_DIR="$home/desktop" "$bin" -onlydraw
  measure "floor      ${w}x${h} $label" "$floor" "$wallpaper" "$w" "$h" "$scratch/floor.bmp"
}

for size in "1920 1080" "3840 2160"; do
  set -- $size
  run_case "$1" "$2" "$scratch/wallpaper.jpg" 0 2 "stretched JPEG"
  run_case "$1" "$2" "$scratch/wallpaper.png" 0 0 "centred PNG"
  run_case "$1" "$2" "$scratch/tile.bmp" 1 0 "tiled BMP"
done
