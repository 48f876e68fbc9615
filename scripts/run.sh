#!/usr/bin/env bash
# Installs what is needed, builds Calderwave and runs it: the window on a desktop, the headless
# recorder (until Ctrl-C) where there is no display. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"

if [ -x build/app/calderwave ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/app/calderwave "$@"
fi
exec build/tools/calderwave-record "$@"
