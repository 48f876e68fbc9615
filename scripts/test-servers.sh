#!/usr/bin/env bash
# Runs a command with a private sound server and a private X display, and stops both by their own
# process ids when the command ends, however it ends. Nothing of the user's own sound server, display
# or home folder is used: the servers get a runtime folder and a home of their own.
#
#   scripts/test-servers.sh ctest --test-dir build
#
# The command sees PULSE_SERVER, XDG_RUNTIME_DIR and CALDERWAVE_TEST_DISPLAY (the Xvfb display; DISPLAY
# itself is left unset so that widget tests stay on the offscreen platform unless they ask for X).
# A null sink "Speakers" stands for the user's real output and is the default sink at start.
set -euo pipefail

SERVER_ROOT=$(mktemp -d /tmp/calderwave-servers.XXXXXX)
chmod 700 "$SERVER_ROOT"
PULSE_PID=
XVFB_PID=

stop_servers() {
  [ -n "$PULSE_PID" ] && kill "$PULSE_PID" 2>/dev/null && wait "$PULSE_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
  rm -rf "$SERVER_ROOT"
}
trap stop_servers EXIT
trap 'exit 130' INT TERM HUP

mkdir -p "$SERVER_ROOT/runtime" "$SERVER_ROOT/home"
chmod 700 "$SERVER_ROOT/runtime"
export XDG_RUNTIME_DIR="$SERVER_ROOT/runtime"
export PULSE_SERVER="unix:$SERVER_ROOT/runtime/native"

HOME="$SERVER_ROOT/home" pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --system=no -n --disable-shm=yes --log-target=file:"$SERVER_ROOT/pulse.log" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$SERVER_ROOT/runtime/native" \
  --load="module-null-sink sink_name=speakers sink_properties=device.description=Speakers" \
  >/dev/null 2>&1 &
PULSE_PID=$!

for _ in $(seq 1 100); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$PULSE_PID" 2>/dev/null || { echo "the private sound server did not start:" >&2; cat "$SERVER_ROOT/pulse.log" >&2; exit 1; }
  sleep 0.1
done
pactl set-default-sink speakers

if command -v Xvfb >/dev/null 2>&1; then
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { DISPLAY_NUMBER=$n; break; }
  done
  Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp >"$SERVER_ROOT/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] && break
    sleep 0.1
  done
  export CALDERWAVE_TEST_DISPLAY=":$DISPLAY_NUMBER"
fi

unset DISPLAY WAYLAND_DISPLAY
"$@"
