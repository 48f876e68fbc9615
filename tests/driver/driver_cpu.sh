#!/usr/bin/env bash
# CPU time of the capture driver per minute of capture, against `parec` recording the same monitor
# with the same fragment size, both running side by side while one tone plays into the virtual device.
# The driver is driven through its C interface by a small Python (ctypes) poller that asks every
# 80 ms, as the capture thread does; its figure covers the poller, the library and its libpulse
# thread. Run it with the private sound server:
#
#   scripts/test-servers.sh tests/driver/driver_cpu.sh [build-dir] [seconds]
set -euo pipefail
BUILD_DIR=${1:-build}
DURATION_S=${2:-60}
LIBRARY=$(realpath "$BUILD_DIR/engine/driver/libCaptureDriverApi.so")
WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

cpu_seconds() {  # utime + stime of one process, in seconds
  awk -v tck="$(getconf CLK_TCK)" '{ print ($14 + $15) / tck }' "/proc/$1/stat"
}

cat >"$WORK/poll.py" <<'PY'
import ctypes, sys, time

class Block(ctypes.Structure):
    _fields_ = [("Channels", ctypes.c_int32), ("BitsPerSample", ctypes.c_int32),
                ("Reserved", ctypes.c_uint32), ("SampleRate", ctypes.c_int32),
                ("Serial", ctypes.c_int32), ("DataLength", ctypes.c_int32),
                ("Data", ctypes.c_void_p)]

lib = ctypes.CDLL(sys.argv[1])
lib.BeginDriverReadMode.restype = ctypes.c_uint32
lib.GetDriverAudioData.argtypes = [ctypes.c_uint32, ctypes.POINTER(Block)]
lib.GetDriverAudioData.restype = ctypes.c_ubyte
handle = lib.BeginDriverReadMode()
if handle == 0:
    sys.exit("no sound server")
print("ready", flush=True)
sys.stdin.readline()  # the measurement starts
start_cpu = time.process_time()
deadline = time.monotonic() + float(sys.argv[2])
total = 0
block = Block()
while time.monotonic() < deadline:
    time.sleep(0.08)
    ctypes.memset(ctypes.byref(block), 0, ctypes.sizeof(block))
    if lib.GetDriverAudioData(handle, ctypes.byref(block)):
        total += block.DataLength
print(time.process_time() - start_cpu, total, flush=True)
lib.EndDriverReadMode(handle)
PY

mkfifo "$WORK/to_poller" "$WORK/from_poller"
python3 "$WORK/poll.py" "$LIBRARY" "$DURATION_S" <"$WORK/to_poller" >"$WORK/from_poller" &
PIDS+=($!)
exec 3>"$WORK/to_poller" 4<"$WORK/from_poller"
read -r READY <&4
[ "$READY" = ready ] || { echo "the driver did not start" >&2; exit 1; }

parec -d brindlecast_recorder.monitor --latency-msec=80 --rate=44100 --channels=2 --format=s16le \
  --raw >/dev/null &
PAREC_PID=$!
PIDS+=($PAREC_PID)
sox -n -r 44100 -c 2 -b 16 -t wav - synth $((DURATION_S + 5)) sine 440 vol 0.5 2>/dev/null |
  paplay -d brindlecast_recorder &
PIDS+=($!)
sleep 1

PAREC_START=$(cpu_seconds "$PAREC_PID")
echo go >&3
read -r DRIVER_CPU DRIVER_BYTES <&4
PAREC_CPU=$(awk -v a="$(cpu_seconds "$PAREC_PID")" -v b="$PAREC_START" 'BEGIN { print a - b }')

awk -v d="$DRIVER_CPU" -v p="$PAREC_CPU" -v s="$DURATION_S" -v bytes="$DRIVER_BYTES" 'BEGIN {
  printf "captured by the driver: %.1f s of audio in %d s\n", bytes / 176400, s
  printf "driver CPU per minute of capture: %.3f s\n", d * 60 / s
  printf "parec  CPU per minute of capture: %.3f s\n", p * 60 / s
  if (p > 0) printf "ratio driver/parec: %.2f\n", d / p
}'
