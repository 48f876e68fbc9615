#!/usr/bin/env bash
# CPU time of the engine's encode path against the format's own command (lame, flac, opusenc), on
# the same 10-minute WAV, side by side.
#   bench/engine/encode_vs_lame.sh [build folder] [rounds, default 5] [formats: mp3 (default), flac, opus, all]
# Each format: a warm-up round, then the command and the engine in turns; the medians and the median
# of the round-by-round ratios, with the machine's load average before and after, side by side at the end.
set -euo pipefail
BUILD=${1:-build}
ROUNDS=${2:-5}
FORMATS=${3:-mp3}
[ "$FORMATS" = all ] && FORMATS="mp3 flac opus"
BENCH="$BUILD/bench/engine/engine_encode_bench"
[ -x "$BENCH" ] || { echo "build the target engine_encode_bench in $BUILD first" >&2; exit 1; }
WORK=$(mktemp -d /tmp/calderwave-bench.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
# Music-like material: a chord over pink noise, so the encoder has real work on every frame.
sox -n -r 44100 -c 2 -b 16 "$WORK/input.wav" synth 600 pinknoise synth 600 sine mix 220 synth 600 sine mix 330 \
  synth 600 sine mix 495 gain -n -6
for FORMAT in $FORMATS; do
  "$BENCH" "$WORK/input.wav" "$WORK" "$ROUNDS" "$FORMAT" | tee -a "$WORK/results.txt"
  rm -f "$WORK"/*.mp3 "$WORK"/*.flac "$WORK"/*.opus
done
echo
echo "Side by side:"
grep -v ' round ' "$WORK/results.txt"
