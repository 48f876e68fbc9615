#!/usr/bin/env bash
# Benchmarks of the program's window against a minimal Qt window of the same size (550 x 403),
# measured side by side under the same X server and sound server:
#   1. start-up: launch to first painted frame (median of RUNS launches each, alternating)
#   2. idle CPU: both windows open for IDLE_SECONDS, CPU time of each process (and of the window's
#      UI thread alone, since the capture and the server's monitoring link work whether a window is
#      open or not)
#   3. peak memory (VmHWM) of the program while it records a played tone for RECORD_SECONDS
#
# Run by hand, through the private servers:
#   scripts/test-servers.sh bench/app/app_bench.sh build
# The build dir needs the targets calderwave, calderwave_startup_bench, calderwave_reference_window.
# STARTUP_ONLY=1 runs only the first part (start-up), for quick repeated measurements.
set -euo pipefail

BUILD=$(realpath "${1:-build}")
RUNS=${RUNS:-10}
IDLE_SECONDS=${IDLE_SECONDS:-60}
RECORD_SECONDS=${RECORD_SECONDS:-20}
APP=$BUILD/app/calderwave
STARTUP=$BUILD/bench/app/calderwave_startup_bench
REF=$BUILD/bench/app/calderwave_reference_window
for f in "$APP" "$STARTUP" "$REF"; do
  [ -x "$f" ] || { echo "missing $f (build it first)" >&2; exit 2; }
done
[ -n "${CALDERWAVE_TEST_DISPLAY:-}" ] || { echo "run through scripts/test-servers.sh" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "xdotool is needed (scripts/setup.sh)" >&2; exit 2; }

export DISPLAY=$CALDERWAVE_TEST_DISPLAY QT_QPA_PLATFORM=xcb
WORK=$(mktemp -d /tmp/calderwave-bench.XXXXXX)
PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data XDG_CACHE_HOME=$WORK/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Calderwave" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$WORK/Music"
echo "XDG_MUSIC_DIR=\"$WORK/Music\"" >"$XDG_CONFIG_HOME/user-dirs.dirs"
# no update question over the network during the runs
printf '[Settings]\nIsCheckUpdate=0\nIsAutoNoSave=0\n' >"$XDG_CONFIG_HOME/Calderwave/Settings.conf"

CLK_TCK=$(getconf CLK_TCK)
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
cpu_ticks() { awk '{print $14 + $15}' "$1"; }
first_paint() { CALDERWAVE_BENCH_LAUNCH_NS=$(date +%s%N) "$@" 2>/dev/null | awk '/first-paint-ms/ {print $2}'; }
wait_window() { # title -> window id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

echo "== start-up to first painted frame ($RUNS launches each)"
: >"$WORK/ref.txt"; : >"$WORK/app.txt"
for _ in $(seq "$RUNS"); do
  first_paint "$REF" --first-paint >>"$WORK/ref.txt"
  first_paint "$STARTUP" >>"$WORK/app.txt"
done
REF_MS=$(median <"$WORK/ref.txt")
APP_MS=$(median <"$WORK/app.txt")
echo "reference window: ${REF_MS} ms   calderwave: ${APP_MS} ms   ratio: $(awk -v a="$APP_MS" -v r="$REF_MS" 'BEGIN {printf "%.2f", a / r}') (goal < 2)"
[ "$(pactl get-default-sink)" = speakers ] || echo "WARNING: the default sink was not restored"
[ "${STARTUP_ONLY:-0}" = 1 ] && exit 0

echo "== idle CPU over ${IDLE_SECONDS} s, both windows open side by side"
"$APP" >/dev/null 2>&1 & APP_PID=$!; PIDS+=("$APP_PID")
"$REF" >/dev/null 2>&1 & REF_PID=$!; PIDS+=("$REF_PID")
wait_window Calderwave >/dev/null
wait_window Reference >/dev/null
sleep 5
a0=$(cpu_ticks /proc/$APP_PID/stat); u0=$(cpu_ticks /proc/$APP_PID/task/$APP_PID/stat); r0=$(cpu_ticks /proc/$REF_PID/stat)
sleep "$IDLE_SECONDS"
a1=$(cpu_ticks /proc/$APP_PID/stat); u1=$(cpu_ticks /proc/$APP_PID/task/$APP_PID/stat); r1=$(cpu_ticks /proc/$REF_PID/stat)
awk -v a=$((a1 - a0)) -v u=$((u1 - u0)) -v r=$((r1 - r0)) -v t="$CLK_TCK" -v s="$IDLE_SECONDS" 'BEGIN {
  printf "reference window: %.2f s CPU (%.3f%%)\n", r / t, 100 * r / t / s
  printf "calderwave UI thread: %.2f s CPU (%.3f%%)   whole process incl. monitoring pipe: %.2f s (%.3f%%)\n", u / t, 100 * u / t / s, a / t, 100 * a / t / s
  printf "UI thread minus reference: %+.2f s over %d s (goal: indistinguishable, within one or two %d ms ticks)\n", (u - r) / t, s, 1000 / t
}'
REF_HWM=$(awk '/VmHWM/ {print $2}' /proc/$REF_PID/status)
kill -TERM "$APP_PID"; wait "$APP_PID" || true
kill -TERM "$REF_PID"; wait "$REF_PID" 2>/dev/null || true
PIDS=()

echo "== peak memory while recording ${RECORD_SECONDS} s of a played tone"
sox -n -r 44100 -c 2 -b 16 "$WORK/tone.wav" synth "$RECORD_SECONDS" sine 440 vol 0.5
"$APP" >/dev/null 2>&1 & APP_PID=$!; PIDS+=("$APP_PID")
WIN=$(wait_window Calderwave)
xdotool mousemove --window "$WIN" 70 257 click 1
paplay "$WORK/tone.wav"
xdotool mousemove --window "$WIN" 70 257 click 1
sleep 0.5
APP_HWM=$(awk '/VmHWM/ {print $2}' /proc/$APP_PID/status)
kill -TERM "$APP_PID"; wait "$APP_PID" || true
PIDS=()
ls -l "$WORK/Music/Calderwave/" | tail -n +2
awk -v a="$APP_HWM" -v r="$REF_HWM" 'BEGIN {
  printf "reference window (idle): %.1f MB   calderwave (recording): %.1f MB   ratio: %.2f (goal < 80 MB)\n", r / 1024, a / 1024, a / r
}'
