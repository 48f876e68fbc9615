#!/usr/bin/env bash
# Installs what is needed, builds Calderwave and runs it: the window on a desktop, the headless
# recorder (until Ctrl-C) where there is no display. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"

# Calderwave records through the user's sound server. A machine without a desktop session (a server,
# a fresh root shell) may have none running: start the user's own PulseAudio daemon then.
if ! pactl info >/dev/null 2>&1; then
  pulseaudio --start --exit-idle-time=-1 >/dev/null 2>&1 || true
fi

if [ -x build/app/calderwave ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/app/calderwave "$@"
fi
exec build/tools/calderwave-record "$@"
