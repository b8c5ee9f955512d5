#!/usr/bin/env bash
# Figures of the window app under Xvfb, in one run, at each window size asked (default 540x960,
# 1080x2400 and 1440x2560), the same lines for each:
# - start-up: the app and a bare SDL window of the same size that draws one line of Japanese text
#   (bench/first_frame_floor.c), launched interleaved 7 times each; the median time from process
#   start to the first presented frame of each, and their ratio;
# - resident memory 3 s after start, the bare window's beside it;
# - CPU over 5 s (CPU_SECONDS) on each screen of bench/window_route.txt (start scene, chapter
#   menu, unit menu, unit 4_2's level menu, a 4_2 question, its hint, the congratulation dialog
#   open, a still screen), reached by real clicks (xdotool) where the headless runner finds the
#   buttons; with the frames the window presented (its SANSU4_FRAME_TIMING report every 5 s: the
#   fewest in a 5 s stretch and the longest gap between two, where it presented any);
# - resident memory after the route, against the bare window's.
#
#   bench/window_figures.sh [BUILD] [WIDTHxHEIGHT...]     # BUILD defaults to build/release
#
# Needs Xvfb and xdotool (scripts/install-packages.sh installs them). XVFB_DISPLAY picks the
# display (default :99); CPU_SECONDS=30 steadies the CPU figures, which a clock tick of 0.2 % makes
# coarse over 5 s. CPU figures are noisy on a loaded machine: the load is printed with them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift || true
sizes=${*:-540x960 1080x2400 1440x2560}
app=$build/app/sansu4
floor=$build/bench/first_frame_floor
route=bench/window_route.txt
display=${XVFB_DISPLAY:-:99}
work=$(mktemp -d)
Xvfb "$display" -screen 0 1440x2560x24 >/dev/null 2>&1 &
xvfb=$!
# Xvfb is waited for, so that a run straight after this one finds the display free.
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
kill -0 "$xvfb" || { echo "Xvfb did not start on $display" >&2; exit 1; }
export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)
seconds=${CPU_SECONDS:-5}

# The settings the route starts from, written by the headless runner (the file carries a checksum).
grep '^set-setting' "$route" | "$app" --headless --script - --settings "$work/start.txt" >/dev/null

first_frame() {  # LOG -> ms from START to the first presented frame, or nothing
  sed -n 's/.*presented at \([0-9]*\) ns.*/\1/p' "$1" | head -1
}
launch() {  # NAME COMMAND... -> prints ms to the first frame, then stops the program
  local name=$1 start pid shown=""
  shift
  start=$(date +%s%N)
  "$@" 2>"$work/$name.log" &
  pid=$!
  for _ in $(seq 100); do
    shown=$(first_frame "$work/$name.log")
    [ -n "$shown" ] && break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$shown" ] && awk -v f="$shown" -v s="$start" 'BEGIN { printf "%.1f\n", (f - s) / 1e6 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
rss() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

figures() {  # SIZE
  local size=$1 width=${1%x*} height=${1#*x}
  echo "== window $width x $height"
  # Where each tap of the route lands, in window pixels: the headless runner at the same size dumps
  # each tapped object's canvas and then the object just before tapping it (canvas units, origin at
  # the centre, y up; a canvas spans the window's width).
  awk '/^tap / { split($2, root, "/"); print "dump " root[1]; print "dump " $2 } !/^screen / { print }' "$route" |
    "$app" --headless --script - --size "$size" --seed 1 --settings "$work/probe.txt" > "$work/probe.log"
  awk -v w="$width" -v h="$height" '
    $2 ~ /^active=/ && $1 !~ /\// { split($0, a, "size=\\("); split(a[2], b, ","); across[$1] = b[1] }
    $2 ~ /^active=/ { split($1, root, "/"); split($0, a, "pos=\\("); split(a[2], b, "[,)]"); k = w / across[root[1]];
      at[$1] = sprintf("%d %d", w / 2 + b[1] * k, h / 2 - b[2] * k) }
    /^tap / { print at[$2] }' "$work/probe.log" > "$work/taps.txt"
  local taps=0

  : > "$work/floor.ms"
  : > "$work/app.ms"
  for _ in 1 2 3 4 5 6 7; do
    launch floor "$floor" "$size" >> "$work/floor.ms"
    cp "$work/start.txt" "$work/run.txt"
    launch app env SANSU4_FRAME_TIMING=1 "$app" --settings "$work/run.txt" --seed 1 --size "$size" >> "$work/app.ms"
  done
  local floor_ms app_ms
  floor_ms=$(median < "$work/floor.ms")
  app_ms=$(median < "$work/app.ms")
  awk -v a="$app_ms" -v f="$floor_ms" 'BEGIN { printf "first frame: app %.1f ms, bare window %.1f ms (medians of 7): %.2f x the floor\n", a, f, a / f }'

  # The bare window's memory once it shows its frame.
  "$floor" "$size" 2>/dev/null &
  local bare=$!
  sleep 3
  local bare_rss
  bare_rss=$(rss "$bare")
  kill "$bare"
  wait "$bare" 2>/dev/null || true

  cp "$work/start.txt" "$work/run.txt"
  SANSU4_FRAME_TIMING=1 "$app" --settings "$work/run.txt" --seed 1 --size "$size" 2>"$work/window.log" &
  pid=$!
  local window=""
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$pid" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "$window" ] || { echo "the app's window did not appear" >&2; kill "$pid"; exit 1; }
  cpu() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  while read -r command arg rest; do
    case $command in
      wait) sleep "$arg" ;;
      tap)
        taps=$((taps + 1))
        read -r x y <<< "$(sed -n "${taps}p" "$work/taps.txt")"
        xdotool mousemove --window "$window" "$x" "$y" click 1
        ;;
      screen)
        if [ "$arg" = start ]; then
          echo "resident memory after 3 s: $(rss "$pid") MiB (bare window $bare_rss MiB)"
        fi
        c0=$(cpu)
        l0=$(wc -l < "$work/window.log")
        sleep "$seconds"
        c1=$(cpu)
        # The window's own reports every 5 s, but the first (it began before the screen did): the
        # fewest frames presented, the longest gap between two.
        pace=$(tail -n +"$((l0 + 1))" "$work/window.log" | awk '/^frames: / && seen++ { if (n == 0 || $2 < fewest) fewest = $2; if ($9 > gap) gap = $9; n++ }
          END { if (n) printf ", %d frames a second or more, longest gap %d ms", fewest / 5, gap }')
        awk -v n="$arg" -v a="$c0" -v b="$c1" -v t="$ticks" -v s="$seconds" -v p="$pace" 'BEGIN { printf "CPU %-13s %5.1f %% of one core over %d s%s\n", n, (b - a) / t / s * 100, s, p }'
        ;;
    esac
  done < <(grep -E '^(wait|tap|screen) ' "$route")
  awk -v a="$(rss "$pid")" -v b="$bare_rss" 'BEGIN { printf "resident memory after the route: %.1f MiB, the bare window + %.1f MiB\n", a, a - b }'
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  grep -q "Menu4_2_1_Unlock_Count.5" "$work/run.txt" || echo "(the route did not reach the fifth star: the later screens may be wrong)" >&2
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for size in $sizes; do figures "$size"; done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
