#!/usr/bin/env bash
# Figures of the window app under Xvfb, for each renderer: time from process start to the first
# presented frame, resident memory after 5 s, and CPU use over the next 10 s of an idle screen.
#
#   bench/window_figures.sh [APP]      # APP defaults to the release build's sansu4
#
# Needs Xvfb (scripts/install-packages.sh installs it). Prints one line per renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
app=${1:-build/release/app/sansu4}
display=:99
Xvfb "$display" -screen 0 1080x1920x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
kill -0 "$xvfb" || { echo "Xvfb did not start on $display" >&2; exit 1; }
ticks=$(getconf CLK_TCK)
work=$(mktemp -d)
for renderer in software gpu; do
  start=$(date +%s%N)
  DISPLAY=$display SDL_AUDIODRIVER=dummy SANSU4_RENDERER=$renderer SANSU4_FRAME_TIMING=1 \
    "$app" --settings "$work/settings-$renderer.txt" 2>"$work/$renderer.log" &
  pid=$!
  sleep 5
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  cpu0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  cpu1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  first=$(sed -n 's/.*presented at \([0-9]*\) ns.*/\1/p' "$work/$renderer.log")
  awk -v r="$renderer" -v f="${first:-0}" -v s="$start" -v rss="$rss" -v c0="$cpu0" -v c1="$cpu1" -v t="$ticks" \
    'BEGIN { printf "%-8s first frame %6.0f ms after start, resident %6.1f MiB after 5 s, CPU %5.2f %% over 10 s idle\n",
             r, (f - s) / 1e6, rss / 1024, (c1 - c0) / t / 10 * 100 }'
done
rm -rf "$work"
