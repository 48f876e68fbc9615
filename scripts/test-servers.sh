#!/usr/bin/env bash
# Runs a command with a private sound server and a private X display, and stops every process it
# started by its own process id when the command ends, however it ends. Nothing of the user's own
# sound server, session bus, display or home folder is used: the servers get a runtime folder, a home
# and a configuration of their own, and touch no sound card.
#
#   scripts/test-servers.sh [--server pulseaudio|pipewire] ctest --test-dir build
#
# The server is PulseAudio unless --server or CALDERWAVE_TEST_SERVER says pipewire: then a PipeWire
# session runs instead (its own session bus, pipewire, wireplumber and pipewire-pulse), reached by
# the same libpulse protocol.
# The command sees PULSE_SERVER, XDG_RUNTIME_DIR, CALDERWAVE_TEST_SERVER (pulseaudio or pipewire) and
# CALDERWAVE_TEST_DISPLAY (the Xvfb display; DISPLAY itself is left unset so that widget tests stay
# on the offscreen platform unless they ask for X).
# A null sink "Speakers" stands for the user's real output and is the default sink at start.
set -euo pipefail

SOURCE_DIR=$(cd "$(dirname "$0")/.." && pwd)
SERVER=${CALDERWAVE_TEST_SERVER:-pulseaudio}
case "${1:-}" in
  --server=*) SERVER=${1#--server=}; shift ;;
  --server) SERVER=${2:-}; shift $(($# > 1 ? 2 : 1)) ;;
esac
case "$SERVER" in
  pulseaudio | pipewire) ;;
  *) echo "test-servers.sh: unknown sound server '$SERVER' (pulseaudio or pipewire)" >&2; exit 2 ;;
esac
export CALDERWAVE_TEST_SERVER=$SERVER

SERVER_ROOT=$(mktemp -d /tmp/calderwave-servers.XXXXXX)
chmod 700 "$SERVER_ROOT"
PIDS=()  # in start order; stopped in reverse

stop_servers() {
  local i pid
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    pid=${PIDS[i]}
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  rm -rf "$SERVER_ROOT"
}
trap stop_servers EXIT
trap 'exit 130' INT TERM HUP

fail() {  # message, then the logs to show
  echo "test-servers.sh: $1" >&2
  shift
  local log
  for log in "$@"; do
    [ -s "$log" ] && { echo "--- $log" >&2; tail -n 40 "$log" >&2; }
  done
  exit 1
}

mkdir -p "$SERVER_ROOT/runtime" "$SERVER_ROOT/home" "$SERVER_ROOT/state"
chmod 700 "$SERVER_ROOT/runtime"
export XDG_RUNTIME_DIR="$SERVER_ROOT/runtime"
# Clients find the server only through PULSE_SERVER; addresses of the user's own servers are dropped.
unset PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR PULSE_RUNTIME_PATH PULSE_COOKIE

# Environment of the server processes: a home, configuration and state of their own.
SERVER_ENV=(HOME="$SERVER_ROOT/home" XDG_CONFIG_HOME="$SERVER_ROOT/home/.config"
            XDG_STATE_HOME="$SERVER_ROOT/state")

wait_until() {  # tries, what, logs to show on failure..., --, the command that succeeds when ready
  local tries=$1 what=$2 pid
  shift 2
  local logs=()
  while [ "$1" != -- ]; do logs+=("$1"); shift; done
  shift
  for _ in $(seq 1 "$tries"); do
    "$@" >/dev/null 2>&1 && return 0
    for pid in "${PIDS[@]}"; do
      kill -0 "$pid" 2>/dev/null || fail "$what: the process $pid ended" "${logs[@]}"
    done
    sleep 0.1
  done
  fail "$what: no answer after $((tries / 10)) s" "${logs[@]}"
}

make_speakers_default() {
  pactl set-default-sink speakers &&
    [ "$(pactl info 2>/dev/null | sed -n 's/^Default Sink: //p')" = speakers ]
}

start_pulseaudio() {
  export PULSE_SERVER="unix:$SERVER_ROOT/runtime/native"
  env "${SERVER_ENV[@]}" pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --system=no -n --disable-shm=yes --log-target=file:"$SERVER_ROOT/pulse.log" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$SERVER_ROOT/runtime/native" \
    --load="module-null-sink sink_name=speakers sink_properties=device.description=Speakers" \
    >/dev/null 2>&1 &
  PIDS+=($!)
  wait_until 100 "PulseAudio did not start" "$SERVER_ROOT/pulse.log" -- pactl info
  pactl set-default-sink speakers
}

# A PipeWire session as a desktop runs it, without systemd: a session bus (WirePlumber wants one),
# the PipeWire daemon, WirePlumber as its session manager and pipewire-pulse for libpulse clients.
# The configuration in tests/support/pipewire keeps WirePlumber away from the machine's devices.
start_pipewire() {
  local bus="$SERVER_ROOT/runtime/bus"
  env "${SERVER_ENV[@]}" dbus-daemon --session --nofork --nopidfile --address="unix:path=$bus" \
    >"$SERVER_ROOT/dbus.log" 2>&1 &
  PIDS+=($!)
  wait_until 100 "the session bus did not start" "$SERVER_ROOT/dbus.log" -- test -S "$bus"
  SERVER_ENV+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$bus"
               XDG_CONFIG_HOME="$SOURCE_DIR/tests/support/pipewire")

  env "${SERVER_ENV[@]}" pipewire >"$SERVER_ROOT/pipewire.log" 2>&1 &
  PIDS+=($!)
  wait_until 100 "PipeWire did not start" "$SERVER_ROOT/pipewire.log" -- \
    test -S "$SERVER_ROOT/runtime/pipewire-0"
  env "${SERVER_ENV[@]}" wireplumber >"$SERVER_ROOT/wireplumber.log" 2>&1 &
  PIDS+=($!)
  env "${SERVER_ENV[@]}" pipewire-pulse >"$SERVER_ROOT/pipewire-pulse.log" 2>&1 &
  PIDS+=($!)

  export PULSE_SERVER="unix:$SERVER_ROOT/runtime/pulse/native"
  local logs=("$SERVER_ROOT/pipewire.log" "$SERVER_ROOT/wireplumber.log"
              "$SERVER_ROOT/pipewire-pulse.log")
  wait_until 100 "pipewire-pulse did not start" "${logs[@]}" -- pactl info
  pactl load-module module-null-sink sink_name=speakers \
    sink_properties=device.description=Speakers >/dev/null || fail "Speakers could not be loaded" "${logs[@]}"
  # WirePlumber makes a sink the default once it has seen it: ask until it has.
  wait_until 100 "Speakers did not become the default sink" "${logs[@]}" -- \
    make_speakers_default
}

"start_$SERVER"

if command -v Xvfb >/dev/null 2>&1; then
  # Xvfb takes a free display number itself and names it once it is ready: two harnesses started
  # at once never share one.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$SERVER_ROOT/xvfb.display" \
    >"$SERVER_ROOT/xvfb.log" 2>&1 &
  PIDS+=($!)
  wait_until 100 "Xvfb did not start" "$SERVER_ROOT/xvfb.log" -- test -s "$SERVER_ROOT/xvfb.display"
  DISPLAY_NUMBER=$(head -n 1 "$SERVER_ROOT/xvfb.display")
  export CALDERWAVE_TEST_DISPLAY=":$DISPLAY_NUMBER"
fi

unset DISPLAY WAYLAND_DISPLAY
"$@"
