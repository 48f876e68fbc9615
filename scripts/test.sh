#!/usr/bin/env bash
# Installs what is needed, builds Calderwave and runs every test: the normal build with all tests,
# and beside it the ASan+UBSan build with the tests labelled "asan" and the TSan build with those
# labelled "tsan", all on a private PulseAudio; then every test that uses the sound server (labels
# "sound-server" and "x11") once more, in each of the three builds, on a private PipeWire session;
# then the Debian package is built, installed, checked and removed (scripts/package-test.sh).
# Servers the tests need are started privately and stopped afterwards; on each kind of server, a
# few of the tests that share one run on a second server of that kind beside the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh test
JOBS=$(nproc)

phase_start=$SECONDS
phase_done() {  # what
  echo "test.sh: $1 took $((SECONDS - phase_start)) s"
  phase_start=$SECONDS
}

configure_and_build() {  # build-dir, then cmake options
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCALDERWAVE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

# The sanitizer builds compile only the test programs that carry their label, with line tables
# (all a sanitizer's report needs) rather than full debug information: a shorter build.
build_labelled() {  # build-dir, label, then cmake options
  local dir=$1 label=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DCALDERWAVE_WERROR=ON -DCALDERWAVE_BUILD_BENCH=OFF \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    "$@" >/dev/null
  local targets
  targets=$(ctest --test-dir "$dir" -N -L "$label" | sed -n 's/^ *Test *#[0-9]*: //p')
  if [ -n "$targets" ]; then
    cmake --build "$dir" -j "$JOBS" --target $targets
  fi
}

configure_and_build build
build_labelled build-asan asan -DCALDERWAVE_ASAN=ON
build_labelled build-tsan tsan -DCALDERWAVE_TSAN=ON
phase_done "building"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
# Every step runs even when one before it failed, so that one run shows every failure.
status=0
# The tests run against real sound servers on a machine that may be busy: a test that fails is run
# once more, so that only a failure that repeats fails the run (the first one stays in the log).
export CTEST_RETRY="--repeat until-pass:2"
# The sanitizer builds' tests start sound servers of their own (or none) and spend their time
# waiting on real-time sound: each runs beside the normal build's tests, its output kept apart and
# shown after them. sanitized "asan label options" "tsan label options"; then sanitized_done.
SANITIZED_BESIDE='
  s=0
  out=$(mktemp -d)
  sanitized() {
    ctest --test-dir build-asan $CTEST_RETRY --output-on-failure $1 >"$out/asan" 2>&1 &
    asan_pid=$!
    ctest --test-dir build-tsan $CTEST_RETRY --output-on-failure $2 >"$out/tsan" 2>&1 &
    tsan_pid=$!
  }
  sanitized_done() {
    wait $asan_pid || s=1
    echo "== the ASan+UBSan build:"; cat "$out/asan"
    wait $tsan_pid || s=1
    echo "== the TSan build:"; cat "$out/tsan"
    rm -rf "$out"
    exit $s
  }
'
# The tests on the shared server take its lock one at a time: these take a second server of their
# own, in a second harness beside the first, their output shown after the first's.
export SECOND_SERVER='^(app_program_test|nowplaying_end_to_end_test|recorder_routing_test)$'
second_server() {  # server, then ctest options
  local server=$1; shift
  second_out=$(mktemp)
  scripts/test-servers.sh --server "$server" \
    ctest --test-dir build $CTEST_RETRY --output-on-failure -R "$SECOND_SERVER" "$@" >"$second_out" 2>&1 &
  second_pid=$!
}
second_server_done() {
  local s=0
  wait "$second_pid" || s=1
  echo "== beside them, on a second server:"; cat "$second_out"
  rm -f "$second_out"
  return $s
}

second_server pulseaudio
scripts/test-servers.sh --server pulseaudio bash -c "$SANITIZED_BESIDE"'
  sanitized "-L asan" "-L tsan"
  ctest --test-dir build $CTEST_RETRY --output-on-failure -j 2 -E "$SECOND_SERVER" || s=1
  sanitized_done
' || status=1
second_server_done || status=1
phase_done "the tests on PulseAudio"
# Several -L options select the tests that carry all of the labels.
second_server pipewire -L "sound-server|x11"
scripts/test-servers.sh --server pipewire bash -c "$SANITIZED_BESIDE"'
  sanitized "-L asan -L sound-server" "-L tsan -L sound-server"
  ctest --test-dir build $CTEST_RETRY --output-on-failure -j 2 -L "sound-server|x11" -E "$SECOND_SERVER" || s=1
  sanitized_done
' || status=1
second_server_done || status=1
phase_done "the sound-server tests on PipeWire"

# The Debian package: built, installed, checked and removed again.
bash scripts/package-test.sh build || status=1
phase_done "the Debian package"
exit $status
