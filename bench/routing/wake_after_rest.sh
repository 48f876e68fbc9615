#!/usr/bin/env bash
# A sound after a long rest, through the headless recorder (FLAC) on each server (private servers
# through scripts/test-servers.sh): the recorder waits REST_SECONDS with nothing playing (on PipeWire
# the graph then sleeps: both devices are suspended), then a 1 s tone plays into the virtual device;
# how long the tone lasts in the track and on Speakers (first to last sounding sample), and what the
# devices did during the rest. Whole is 1.000 s.
#   bench/routing/wake_after_rest.sh [build folder]
# Environment: REST_SECONDS (20), TRIALS (3), SERVERS ("pulseaudio pipewire").
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
REST_SECONDS=${REST_SECONDS:-20}
TRIALS=${TRIALS:-3}
SERVERS=${SERVERS:-pulseaudio pipewire}
export REST_SECONDS TRIALS

if [ -z "${CALDERWAVE_WAKE_INNER:-}" ]; then
  [ -x "$BUILD/tools/calderwave-record" ] || { echo "build the target calderwave-record in $BUILD first" >&2; exit 2; }
  for server in $SERVERS; do
    echo "== $server"
    CALDERWAVE_WAKE_INNER=1 "$ROOT/scripts/test-servers.sh" --server "$server" "$0" "$BUILD"
  done
  exit 0
fi

WORK=$(mktemp -d /tmp/calderwave-wake.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data XDG_CACHE_HOME=$WORK/cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Calderwave" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
printf '[Settings]\nIsCheckUpdate=0\nIsAutoNoSave=0\n' >"$XDG_CONFIG_HOME/Calderwave/Settings.conf"
sox -n -r 44100 -c 2 -b 16 "$WORK/tone.wav" synth 1 sine 1000 vol 0.5
state() {  # what the server says a device does
  if [ "$CALDERWAVE_TEST_SERVER" = pipewire ]; then
    pw-cli info "$1" 2>/dev/null | sed -n 's/.*state: "\(.*\)"/\1/p'
  else
    pactl list short sinks | awk -v n="$1" '$2 == n { print $NF }'
  fi
}
sounding() {  # raw 16-bit stereo file -> seconds from the first to the last sounding sample
  python3 - "$1" <<'PY'
import array, sys
data = open(sys.argv[1], 'rb').read()
samples = array.array('h'); samples.frombytes(data[:len(data) // 4 * 4])
left = samples[0::2]
loud = [i for i, v in enumerate(left) if abs(v) > 100]
print("%.4f" % ((loud[-1] - loud[0] + 1) / 44100 if loud else 0))
PY
}
for trial in $(seq "$TRIALS"); do
  rm -rf "$WORK/out"; mkdir -p "$WORK/out"
  "$BUILD/tools/calderwave-record" --format flac --seconds $((REST_SECONDS + 30)) --output "$WORK/out" \
    >"$WORK/record.log" 2>&1 &
  rec_pid=$!
  sleep "$REST_SECONDS"
  rest="virtual device $(state brindlecast_recorder), speakers $(state speakers)"
  parec -d speakers.monitor --raw --format=s16le --rate=44100 --channels=2 >"$WORK/heard.raw" &
  heard_pid=$!
  sleep 0.5
  paplay -d brindlecast_recorder "$WORK/tone.wav"
  sleep 2
  kill "$heard_pid"; wait "$heard_pid" 2>/dev/null || true
  kill -INT "$rec_pid"; wait "$rec_pid" || true
  recorded=0
  for track in "$WORK"/out/*.flac; do
    [ -e "$track" ] || continue
    sox "$track" -t raw -e signed -b 16 -c 2 "$WORK/track.raw"
    recorded=$(sounding "$WORK/track.raw")
  done
  echo "trial $trial: after ${REST_SECONDS} s of rest ($rest): recorded $recorded s, heard $(sounding "$WORK/heard.raw") s"
done
