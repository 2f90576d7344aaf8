#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process benchmark of the unattended run on the emulated desktop and on
# GNOME's settings (GSettings' keyfile backend, no shell running), each case
# against its floor, the two run in turn (A B A B ...) so that a machine
# growing busier or quieter weighs on both alike. The floors:
#   decode     Qt decodes the picture and writes it as a bitmap, nothing else;
#   scaled     Qt decodes the picture at the screen's size (libjpeg's scaled
#              DCT) and writes that as a bitmap;
#   composed   decode, paste on a screen-sized picture, write (centred, tiled).
# Prints a Markdown table: per case the medians of wall time, processor time
# (user + system, which a busy machine disturbs less) and peak memory of the run
# and of its floor, and the medians of the per-pair ratios; then how far the
# stretched pictures decoded at the size shown are from the whole picture
# stretched smoothly.
# Usage: scripts/bench-unattended.sh [pairs]   (at least 5, default 5; after
# scripts/build.sh build). MORVENT_BIN names another build of the program to
# measure, an earlier version for instance; a case it refuses shows as such.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-5}
((pairs >= 5)) || { echo "at least 5 pairs" >&2; exit 2; }
bin=${MORVENT_BIN:-build/src/morvent}
composed=build/bench/wallpaper/bench_wallpaper_floor
qtfloor=build/bench/wallpaper/bench_floor_decode
look=build/bench/wallpaper/bench_wallpaper_look
for program in "$bin" "$composed" "$qtfloor" "$look"; do
  [ -x "$program" ] || { echo "build first: scripts/build.sh build ($program is missing)" >&2; exit 1; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/morvent-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
"$composed" make-inputs "$scratch" 2>/dev/null

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# timed COMMAND...: runs it once, prints "wall cpu peakKB", or "failed" with
# the command's messages on standard error.
timed() {
  if ! /usr/bin/time -f "%e %U %S %M" -o "$scratch/time" "$@" >/dev/null 2>"$scratch/err"; then
    echo failed
    tail -n 3 "$scratch/err" >&2
    return
  fi
  read -r t u s m < <(tail -n 1 "$scratch/time")
  echo "$t $(echo "$u + $s" | bc -l) $m"
}

# home WIDTH HEIGHT WALLPAPER TILE STYLE: one configured emulated desktop, with
# three months, labels, shadows and boxes from the second run on.
home() {
  local w=$1 h=$2 wallpaper=$3 tile=$4 style=$5
  local home="$scratch/home-$w-$(basename "$wallpaper")-$tile-$style"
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
  unattended "$home"
  "${cmd[@]}" >/dev/null 2>&1
  python3 scripts/set-setting.py "$home/config/Ostrelin/Morvent.conf" CalendarStyle=11 CalendarType=4 \
    PositionX=$((w / 2)) PositionY=100 YearDraw=6 MonthDraw=4 DayDraw=5 Shadow=1 DayBox=1 TodayDrawMethod=2
  echo "$home"
}

# unattended HOME: sets cmd to the unattended run on that home's desktop.
unattended() {
  local home=$1
  cmd=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/config"
    XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime" MORVENT_DESKTOP=emulated
    MORVENT_DESKTOP_DIR="$home/desktop" "$bin" -onlydraw)
}

load=$(cut -d' ' -f1 /proc/loadavg)
if awk -v l="$load" 'BEGIN {exit !(l < 0.5)}'; then quiet="quiet"; else quiet="busy"; fi
echo "Load average $load at the start: a $quiet machine. $pairs pairs in turn."
echo
echo "| Case | Floor | Run: wall, cpu, peak | Floor: wall, cpu, peak | Ratio wall | Ratio cpu | Ratio peak | Target |"
echo "|---|---|---|---|---|---|---|---|"

# run_case LABEL TARGET WIDTH HEIGHT WALLPAPER TILE STYLE FLOORNAME FLOOR...
run_case() {
  local label=$1 target=$2 w=$3 h=$4 wallpaper=$5 tile=$6 style=$7 floorname=$8
  shift 8
  local home
  home=$(home "$w" "$h" "$wallpaper" "$tile" "$style")
  unattended "$home"
  measure "$label" "$target" "$floorname" "$@"
}

# measure LABEL TARGET FLOORNAME FLOOR...: the pairs of cmd and the floor, one row.
measure() {
  local label=$1 target=$2 floorname=$3 a b
  shift 3
  : >"$scratch/pairs"
  for ((i = 0; i < pairs; i++)); do
    a=$(timed "${cmd[@]}")
    b=$(timed "$@")
    if [ "$a" = failed ] || [ "$b" = failed ]; then
      printf '| %s | %s | %s | %s | | | | %s |\n' "$label" "$floorname" \
        "$([ "$a" = failed ] && echo failed || echo ok)" "$([ "$b" = failed ] && echo failed || echo ok)" "$target"
      return
    fi
    echo "$a $b" >>"$scratch/pairs"
  done
  col() { awk "{print $1}" "$scratch/pairs" | median; }
  printf '| %s | %s | %.2f s, %.2f s, %.0f MiB | %.2f s, %.2f s, %.0f MiB | %.2f | %.2f | %.2f | %s |\n' \
    "$label" "$floorname" "$(col '$1')" "$(col '$2')" "$(col '$3 / 1024')" \
    "$(col '$4')" "$(col '$5')" "$(col '$6 / 1024')" \
    "$(col '$1 / $4')" "$(col '$2 / $5')" "$(col '$3 / $6')" "$target"
}

jpeg=$scratch/wallpaper.jpg
run_case "3840x2160 JPEG stretched on 3840x2160" "<= 1.2 wall, 1.3 peak" 3840 2160 "$jpeg" 0 2 decode \
  "$qtfloor" "$jpeg" "$scratch/floor.bmp"
for photo in photo24 photo45; do
  for size in "1920 1080" "3840 2160"; do
    set -- $size
    run_case "$photo stretched on $1x$2" "<= 1.5 wall and peak" "$1" "$2" "$scratch/$photo.jpg" 0 2 scaled \
      "$qtfloor" "$scratch/$photo.jpg" "$scratch/floor.bmp" "$1" "$2"
  done
done
run_case "3840x2160 JPEG stretched on 1920x1080" "" 1920 1080 "$jpeg" 0 2 scaled \
  "$qtfloor" "$jpeg" "$scratch/floor.bmp" 1920 1080
for size in "1920 1080" "3840 2160"; do
  set -- $size
  run_case "1280x720 PNG centred on $1x$2" "" "$1" "$2" "$scratch/wallpaper.png" 0 0 composed \
    "$composed" "$scratch/wallpaper.png" "$1" "$2" "$scratch/floor.bmp"
  run_case "64x64 BMP tiled on $1x$2" "" "$1" "$2" "$scratch/tile.bmp" 1 0 composed \
    "$composed" "$scratch/tile.bmp" "$1" "$2" "$scratch/floor.bmp"
done

# GNOME: the gnome backend on GSettings' keyfile backend in a private config
# folder, no shell and no display: the screen is the 1920x1080 it assumes then.
gnome_case() {
  local home=$scratch/home-gnome
  mkdir -p "$home/runtime"; chmod 700 "$home/runtime"
  local genv=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS HOME="$home"
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state"
    XDG_RUNTIME_DIR="$home/runtime" GSETTINGS_BACKEND=keyfile XDG_CURRENT_DESKTOP=GNOME MORVENT_DESKTOP=gnome)
  if ! "${genv[@]}" gsettings set org.gnome.desktop.background picture-uri "file://$jpeg" 2>/dev/null; then
    echo "| GNOME (keyfile), 3840x2160 JPEG stretched on 1920x1080 | scaled | no GNOME schemas | | | | | |"
    return
  fi
  "${genv[@]}" gsettings set org.gnome.desktop.background picture-options stretched
  cmd=("${genv[@]}" "$bin" -onlydraw)
  "${cmd[@]}" >/dev/null 2>&1 || true
  python3 scripts/set-setting.py "$home/config/Ostrelin/Morvent.conf" CalendarStyle=11 CalendarType=4 \
    PositionX=960 PositionY=100 YearDraw=6 MonthDraw=4 DayDraw=5 Shadow=1 DayBox=1 TodayDrawMethod=2
  measure "GNOME (keyfile), 3840x2160 JPEG stretched on 1920x1080" "<= 1.3 wall and peak" scaled \
    "$qtfloor" "$jpeg" "$scratch/floor.bmp" 1920 1080
  # Drawn on the desktop: GNOME's picture is one of the program's copies.
  "${genv[@]}" gsettings get org.gnome.desktop.background picture-uri | grep -q "/morvent/wallpapers/" ||
    echo "(the GNOME case drew nothing: the picture is $("${genv[@]}" gsettings get org.gnome.desktop.background picture-uri))" >&2
}

gnome_case

echo
echo "| Picture, screen | Decoded at the size shown vs QPainter's stretch | Decoded at the size shown vs average | QPainter's stretch vs average |"
echo "|---|---|---|---|"
for picture in photo24 photo45 wallpaper; do
  for size in "1920 1080" "3840 2160"; do
    set -- $size
    [ "$picture" = wallpaper ] && [ "$1" = 3840 ] && continue
    "$look" "$scratch/$picture.jpg" "$1" "$2" 2>/dev/null >"$scratch/look"
    printf '| %s.jpg on %sx%s |' "$picture" "$1" "$2"
    sed 's/.*: largest \([0-9]*\), mean \(.*\)/ largest \1, mean \2 |/' "$scratch/look" | tr -d '\n'
    echo
  done
done
