#!/usr/bin/env bash
# CPU time of the capture driver per minute, against `parec` recording the same monitor with the same
# fragment size, both running side by side: first while nothing plays into the virtual device (idle),
# then while one tone plays (capture). The driver is driven through its C interface by a small C
# poller (built here with cc) that asks every 80 ms, as the capture thread does. CPU time is the
# scheduler's nanosecond count of every thread (/proc/<pid>/task/*/schedstat), not 10 ms ticks; the
# driver's figure is split into the library's own threads and the poller's thread (the
# GetDriverAudioData calls). Run it with the private sound server:
#
#   scripts/test-servers.sh tests/driver/driver_cpu.sh [build-dir] [seconds] [idle-seconds]
set -euo pipefail
BUILD_DIR=${1:-build}
DURATION_S=${2:-60}
IDLE_S=${3:-20}
LIBRARY=$(realpath "$BUILD_DIR/engine/driver/libCaptureDriverApi.so")
WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

thread_ns() {  # pid [main|others|all] -> run time of those threads in ns
  local pid=$1 which=${2:-all} sum=0 task tid
  for task in /proc/"$pid"/task/*; do
    tid=${task##*/}
    case "$which" in
      main) [ "$tid" = "$pid" ] || continue ;;
      others) [ "$tid" != "$pid" ] || continue ;;
    esac
    [ -r "$task/schedstat" ] && sum=$((sum + $(cut -d' ' -f1 "$task/schedstat")))
  done
  echo "$sum"
}

cat >"$WORK/poll.c" <<'C'
#include "CaptureDriverApi.h"

#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* Polls every 80 ms until a line comes: then prints the seconds of audio delivered since the last
   line, and ends at the end of its input. */
int main(void)
{
  DriverReadHandle hRead = BeginDriverReadMode();
  if (hRead == 0) {
    fputs("no sound server\n", stderr);
    return 1;
  }
  printf("ready\n");
  fflush(stdout);
  double dSeconds = 0;
  for (;;) {
    struct pollfd in = {0, POLLIN, 0};
    if (poll(&in, 1, 80) > 0) {
      char szLine[64];
      const ssize_t nRead = read(0, szLine, sizeof szLine);
      printf("%.2f\n", dSeconds);
      fflush(stdout);
      dSeconds = 0;
      if (nRead <= 0)
        break;
      continue;
    }
    DriverAudioBlock block;
    memset(&block, 0, sizeof block);
    if (GetDriverAudioData(hRead, &block) && block.SampleRate > 0)
      dSeconds += block.DataLength / 4.0 / block.SampleRate;
  }
  EndDriverReadMode(hRead);
  return 0;
}
C
cc -O2 -I"$(dirname "$0")/../../engine/driver" "$WORK/poll.c" -o "$WORK/poll" "$LIBRARY" \
  -Wl,-rpath,"$(dirname "$LIBRARY")"

mkfifo "$WORK/to_poller" "$WORK/from_poller"
"$WORK/poll" <"$WORK/to_poller" >"$WORK/from_poller" &
POLL_PID=$!
PIDS+=($POLL_PID)
exec 3>"$WORK/to_poller" 4<"$WORK/from_poller"
read -r READY <&4
[ "$READY" = ready ] || { echo "the driver did not start" >&2; exit 1; }

parec -d brindlecast_recorder.monitor --latency-msec=80 --rate=44100 --channels=2 --format=s16le \
  --raw >/dev/null &
PAREC_PID=$!
PIDS+=($PAREC_PID)
sleep 2

# measure <seconds> -> "driver-library-ns poller-ns parec-ns audio-seconds"
measure() {
  local l0 m0 p0 l1 m1 p1 seconds
  echo >&3
  read -r seconds <&4
  l0=$(thread_ns "$POLL_PID" others); m0=$(thread_ns "$POLL_PID" main); p0=$(thread_ns "$PAREC_PID")
  sleep "$1"
  l1=$(thread_ns "$POLL_PID" others); m1=$(thread_ns "$POLL_PID" main); p1=$(thread_ns "$PAREC_PID")
  echo >&3
  read -r seconds <&4
  echo "$((l1 - l0)) $((m1 - m0)) $((p1 - p0)) $seconds"
}

IDLE=$(measure "$IDLE_S")
sox -n -r 44100 -c 2 -b 16 -t wav - synth $((DURATION_S + 5)) sine 440 vol 0.5 2>/dev/null |
  paplay -d brindlecast_recorder &
PIDS+=($!)
sleep 1
LIVE=$(measure "$DURATION_S")

report() {  # title seconds "lib main parec audio"
  awk -v title="$1" -v s="$2" -v f="$3" 'BEGIN {
    split(f, v, " "); k = 60 / s / 1e9
    printf "%s (%d s, %.1f s of audio delivered by the driver)\n", title, s, v[4]
    printf "  driver CPU per minute: %.4f s (library threads %.4f s, poller thread %.4f s)\n",
      (v[1] + v[2]) * k, v[1] * k, v[2] * k
    printf "  parec  CPU per minute: %.4f s\n", v[3] * k
    if (v[3] > 0) printf "  ratio driver/parec: %.2f (library threads alone %.2f)\n", (v[1] + v[2]) / v[3], v[1] / v[3]
  }'
}
report "idle, nothing playing" "$IDLE_S" "$IDLE"
report "capture, one tone playing" "$DURATION_S" "$LIVE"
