#!/usr/bin/env bash
# Measures the monitoring pipe on a private sound server (never the user's):
#   bench/routing/pipe_bench.sh [seconds] [build folder]
# A click per second is played into the virtual device and found again on the Speakers monitor;
# the pipe's dropped and repeated blocks are counted over the whole run (60 s by default).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
SECONDS_TO_RUN=${1:-60}
BUILD=${2:-$ROOT/build}
exec "$ROOT/scripts/test-servers.sh" "$BUILD/bench/routing/routing_pipe_bench" "$SECONDS_TO_RUN"
