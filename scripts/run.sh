#!/usr/bin/env bash
# Installs what is needed, builds Calderwave and runs it: the window on a desktop, the headless
# recorder (until Ctrl-C) where there is no display. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh run
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"

# Calderwave records through the user's sound server. A machine without a desktop session (a server,
# a fresh root shell, a container) may have none running: start the installed one for this user then,
# as a session would, and leave it running.
start_sound_server() {
  if command -v pulseaudio >/dev/null 2>&1; then
    pulseaudio --start --exit-idle-time=-1 >/dev/null 2>&1 || true
  elif command -v pipewire-pulse >/dev/null 2>&1; then
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
      export XDG_RUNTIME_DIR="/run/user/$(id -u)"
      mkdir -p "$XDG_RUNTIME_DIR" 2>/dev/null && chmod 700 "$XDG_RUNTIME_DIR" || return 0
    fi
    # WirePlumber wants a session bus.
    if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-launch >/dev/null 2>&1; then
      eval "$(dbus-launch --sh-syntax)"
    fi
    local log="$XDG_RUNTIME_DIR/calderwave-sound-server.log"
    setsid pipewire >"$log" 2>&1 </dev/null &
    for _ in $(seq 1 50); do [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break; sleep 0.1; done
    setsid wireplumber >>"$log" 2>&1 </dev/null &
    setsid pipewire-pulse >>"$log" 2>&1 </dev/null &
  fi
  for _ in $(seq 1 50); do pactl info >/dev/null 2>&1 && return 0; sleep 0.1; done
}
pactl info >/dev/null 2>&1 || start_sound_server

if [ -x build/app/calderwave ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/app/calderwave "$@"
fi
exec build/tools/calderwave-record "$@"
