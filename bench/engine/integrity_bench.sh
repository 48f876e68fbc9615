#!/usr/bin/env bash
# Integrity of the recorded audio: a signal whose every 10 ms can be found again is played into the
# virtual device while calderwave-record and `parec` on the same monitor record it at once; each
# recording is checked for lost, inserted (repeated) and replaced stretches, and the glitches of ours
# that parec's recording lacks are listed (goal: none). On private servers (scripts/test-servers.sh),
# for each server, quiet and with two busy loops, continuous and in bursts after silence.
#   bench/engine/integrity_bench.sh [build folder]
# Environment: SECONDS_PLAYED (300), SERVERS ("pulseaudio pipewire"), LOADS ("quiet busy"),
# SHAPES ("continuous bursts"), FORMAT (mp3; flac compares lossless tracks), INTEGRITY_KEEP (set: keep the recordings). Needs the targets calderwave-record and engine_integrity_check.
# Drives only the built programs and the server's own tools, so it measures whatever the sound path is.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
export SECONDS_PLAYED=${SECONDS_PLAYED:-300}
SERVERS=${SERVERS:-pulseaudio pipewire}
export LOADS=${LOADS:-quiet busy}
export SHAPES=${SHAPES:-continuous bursts}
export FORMAT=${FORMAT:-mp3}
TOOL="$BUILD/tools/calderwave-record"
CHECK="$BUILD/bench/engine/engine_integrity_check"

if [ -z "${CALDERWAVE_INTEGRITY_INNER:-}" ]; then
  for f in "$TOOL" "$CHECK"; do
    [ -x "$f" ] || { echo "build the target $(basename "$f") in $BUILD first" >&2; exit 2; }
  done
  for server in $SERVERS; do
    echo "== $server" >&2
    CALDERWAVE_INTEGRITY_INNER=1 "$ROOT/scripts/test-servers.sh" --server "$server" "$0" "$BUILD" ||
      echo "failed on $server" >&2
  done
  exit 0
fi

SERVER_NAME=$( (pactl info 2>/dev/null | sed -n 's/^Server Name: //p') || true)
WORK=$(mktemp -d /tmp/calderwave-integrity.XXXXXX)
BUSY=()
cleanup() {
  for p in "${BUSY[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "${INTEGRITY_KEEP:-}" ]; then echo "kept $WORK" >&2; else rm -rf "$WORK"; fi
}
trap cleanup EXIT
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data"
mkdir -p "$XDG_CONFIG_HOME/Calderwave"
printf '[Settings]\nIsCheckUpdate=0\n' >"$XDG_CONFIG_HOME/Calderwave/Settings.conf"

for shape in $SHAPES; do
  "$CHECK" --make "$SECONDS_PLAYED" "$shape" "$WORK/signal-$shape.raw"
done

for load in $LOADS; do
  BUSY=()
  if [ "$load" = busy ]; then
    for _ in 1 2; do
      sh -c 'while :; do :; done' &
      BUSY+=($!)
    done
  fi
  for shape in $SHAPES; do
    OUT="$WORK/out-$load-$shape"
    mkdir -p "$OUT"
    "$TOOL" --seconds $((SECONDS_PLAYED + 10)) --no-split --keep-short --format "$FORMAT" --output "$OUT" >"$OUT.log" 2>&1 &
    RECORDER=$!
    sleep 1.5
    parec -d brindlecast_recorder.monitor --format=s16le --rate=44100 --channels=2 --raw >"$OUT.parec.raw" &
    PAREC=$!
    sleep 0.5
    pacat --playback -d brindlecast_recorder --format=s16le --rate=44100 --channels=2 --raw \
      "$WORK/signal-$shape.raw"
    sleep 1
    kill -INT "$RECORDER" "$PAREC" 2>/dev/null || true
    wait "$RECORDER" || true
    wait "$PAREC" || true
    : >"$OUT.ours.raw"
    for track in "$OUT"/*."$FORMAT"; do
      [ -e "$track" ] || continue
      ffmpeg -nostdin -v error -i "$track" -f s16le -ac 2 -ar 44100 - >>"$OUT.ours.raw"
    done
    "$CHECK" "$WORK/signal-$shape.raw" "$OUT.ours.raw" "$OUT.parec.raw" "${SERVER_NAME:-server} $load $shape" ||
      echo "check failed for $load $shape" >&2
    grep -h "Audio lost" "$OUT.log" || true
  done
  for p in "${BUSY[@]}"; do kill "$p" 2>/dev/null || true; done
  BUSY=()
done
