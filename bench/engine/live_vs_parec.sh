#!/usr/bin/env bash
# CPU time of 60 s of live recording: the headless recorder against `parec | lame` on the same audio,
# both recording what is played into the virtual device of a private sound server.
#   bench/engine/live_vs_parec.sh [build folder]
# Runs itself under scripts/test-servers.sh, so no real sound server or home folder is touched.
set -euo pipefail
BUILD=$(cd "${1:-build}" && pwd)
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${CALDERWAVE_LIVE_BENCH_INNER:-}" ]; then
  CALDERWAVE_LIVE_BENCH_INNER=1 exec "$ROOT/scripts/test-servers.sh" "$0" "$BUILD"
fi
TOOL="$BUILD/tools/calderwave-record"
[ -x "$TOOL" ] || { echo "build the target calderwave-record in $BUILD first" >&2; exit 1; }
WORK=$(mktemp -d /tmp/calderwave-live.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data"
mkdir -p "$XDG_CONFIG_HOME/Calderwave" "$WORK/out"
printf '[Settings]\nSavedFold=%s/out/\nIsCheckUpdate=0\n' "$WORK" >"$XDG_CONFIG_HOME/Calderwave/Settings.conf"
SECONDS_PLAYED=60
sox -n -r 44100 -c 2 -b 16 "$WORK/input.wav" synth $SECONDS_PLAYED pinknoise synth $SECONDS_PLAYED sine mix 220 \
  synth $SECONDS_PLAYED sine mix 330 gain -n -6

cpu() { awk '{ printf "%.2f", $1 + $2 }' "$1"; }

# The recorder makes the virtual device; it runs a little longer than the playback.
/usr/bin/time -o "$WORK/engine.time" -f "%U %S" "$TOOL" --seconds $((SECONDS_PLAYED + 3)) >"$WORK/engine.log" 2>&1 &
sleep 1.5
paplay -d brindlecast_recorder "$WORK/input.wav"
wait

/usr/bin/time -o "$WORK/pipe.time" -f "%U %S" sh -c \
  "timeout -s INT $((SECONDS_PLAYED + 2)) parec -d brindlecast_recorder.monitor --format=s16le --rate=44100 \
     --channels=2 --raw | lame --quiet -r -s 44.1 --bitwidth 16 --signed --little-endian --cbr -b 128 -m j \
     -c --nores -t --noreplaygain - '$WORK/pipe.mp3'" &
sleep 0.5
paplay -d brindlecast_recorder "$WORK/input.wav"
wait

ENGINE=$(cpu "$WORK/engine.time")
PIPE=$(cpu "$WORK/pipe.time")
echo "live recording of ${SECONDS_PLAYED} s: calderwave-record ${ENGINE} s CPU, parec | lame ${PIPE} s CPU;" \
  "ratio $(awk -v a="$ENGINE" -v b="$PIPE" 'BEGIN { printf "%.3f", a / b }') (goal < 1)"
