#!/usr/bin/env bash
# Figures of the window app under Xvfb, in one run, at 540 x 960:
# - start-up: the app and a bare SDL window that draws one line of Japanese text
#   (bench/first_frame_floor.c), launched interleaved 7 times each; the median time from process
#   start to the first presented frame of each, and their ratio;
# - resident memory 3 s after start;
# - CPU over 5 s (CPU_SECONDS) on each screen of bench/window_route.txt (start scene, chapter
#   menu, unit menu, unit 4_2's level menu, a 4_2 question, the congratulation dialog open, a
#   still screen), reached by real clicks (xdotool) where the headless runner finds the buttons.
#
#   bench/window_figures.sh [BUILD]      # BUILD defaults to build/release
#
# Needs Xvfb and xdotool (scripts/install-packages.sh installs them). XVFB_DISPLAY picks the
# display (default :99); CPU_SECONDS=30 steadies the CPU figures, which a clock tick of 0.2 % makes
# coarse over 5 s. CPU figures are noisy on a loaded machine: the load is printed with them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
app=$build/app/sansu4
floor=$build/bench/first_frame_floor
route=bench/window_route.txt
display=${XVFB_DISPLAY:-:99}
work=$(mktemp -d)
Xvfb "$display" -screen 0 1080x1920x24 >/dev/null 2>&1 &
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

# Where each tap of the route lands, in window pixels: the headless runner at the same size dumps
# each tapped object just before tapping it (world units, origin at the centre, y up).
{ echo "dump Canvas"; awk '/^tap / { print "dump " $2 } !/^screen / { print }' "$route"; } |
  "$app" --headless --script - --size 540x960 --seed 1 --settings "$work/probe.txt" > "$work/probe.log"
scale=$(awk '/^Canvas active=/ { split($0, a, "size=\\("); split(a[2], b, ","); print 540 / b[1]; exit }' "$work/probe.log")
where() {  # PATH -> "x y"
  awk -v p="$1" -v k="$scale" '$1 == p { split($0, a, "pos=\\("); split(a[2], b, "[,)]");
    printf "%d %d\n", 270 + b[1] * k, 480 - b[2] * k; exit }' "$work/probe.log"
}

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

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
: > "$work/floor.ms"
: > "$work/app.ms"
for _ in 1 2 3 4 5 6 7; do
  launch floor "$floor" >> "$work/floor.ms"
  cp "$work/start.txt" "$work/run.txt"
  launch app env SANSU4_FRAME_TIMING=1 "$app" --settings "$work/run.txt" --seed 1 >> "$work/app.ms"
done
floor_ms=$(median < "$work/floor.ms")
app_ms=$(median < "$work/app.ms")
awk -v a="$app_ms" -v f="$floor_ms" 'BEGIN { printf "first frame: app %.1f ms, bare window %.1f ms (medians of 7): %.2f x the floor\n", a, f, a / f }'

cp "$work/start.txt" "$work/run.txt"
"$app" --settings "$work/run.txt" --seed 1 2>"$work/window.log" &
pid=$!
window=""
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
    tap) read -r x y <<< "$(where "$arg")"; xdotool mousemove --window "$window" "$x" "$y" click 1 ;;
    screen)
      if [ "$arg" = start ]; then
        awk '/VmRSS/ { printf "resident memory after 3 s: %.1f MiB\n", $2 / 1024 }' "/proc/$pid/status"
      fi
      c0=$(cpu)
      sleep "$seconds"
      c1=$(cpu)
      awk -v n="$arg" -v a="$c0" -v b="$c1" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "CPU %-13s %5.1f %% of one core over %d s\n", n, (b - a) / t / s * 100, s }'
      ;;
  esac
done < <(grep -E '^(wait|tap|screen) ' "$route")
kill "$pid"
wait "$pid" 2>/dev/null || true
grep -q "Menu4_2_1_Unlock_Count.5" "$work/run.txt" || echo "(the route did not reach the fifth star: the later screens may be wrong)" >&2
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
