#!/usr/bin/env bash
# Installs what is needed, builds Calderwave and runs it: the window on a desktop, the headless
# recorder (until Ctrl-C) where there is no display. Arguments go to the program.
#
# On a desktop, run it as yourself (not as root): Calderwave records the sound server of the user who
# runs it, and a desktop's sound server is its user's. Missing packages are installed through sudo
# (scripts/setup.sh asks for your password); without sudo it prints the one command to run as root
# and stops. Run as root through sudo from a desktop user's terminal in that user's copy of the
# sources, it installs as root and builds and starts the program as that user, on that user's sound
# server and display. Run as root on a machine
# without a desktop (a server, a container), it records root's sound server and starts one when none
# answers, as before.
#
# Afterwards the built program starts without this script: build/app/calderwave (the window) or
# build/tools/calderwave-record (the headless recorder).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh run

# Root through sudo from a user's session, in that user's copy of the sources: the build and the
# program are the user's (a root-owned build/ would stop the user's next build), never root's on the
# user's desktop. Only the packages needed root.
as_user=()
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "${SUDO_USER}" != root ] &&
  [ "$(stat -c %U .)" = "$SUDO_USER" ] && [ -d "/run/user/$(id -u "$SUDO_USER")" ]; then
  user_runtime="/run/user/$(id -u "$SUDO_USER")"
  user_env=(HOME="$(getent passwd "$SUDO_USER" | cut -d: -f6)" USER="$SUDO_USER" LOGNAME="$SUDO_USER"
    XDG_RUNTIME_DIR="$user_runtime")
  if [ -S "$user_runtime/bus" ]; then user_env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$user_runtime/bus"); fi
  if [ -n "${DISPLAY:-}" ]; then user_env+=(DISPLAY="$DISPLAY"); fi
  if [ -n "${XAUTHORITY:-}" ]; then user_env+=(XAUTHORITY="$XAUTHORITY"); fi
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then user_env+=(WAYLAND_DISPLAY="$WAYLAND_DISPLAY"); fi
  as_user=(runuser -u "$SUDO_USER" -- env -i PATH="$PATH" "${user_env[@]}")
  echo "run.sh: packages installed as root; building and running Calderwave as $SUDO_USER, on $SUDO_USER's sound server" >&2
fi

"${as_user[@]}" cmake -S . -B build -G Ninja >/dev/null
# Only the two programs (and what they need), not the tests and benchmarks.
"${as_user[@]}" cmake --build build -j "$(nproc)" --target calderwave calderwave-record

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

has_display() {
  [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]
}

if [ ${#as_user[@]} -gt 0 ]; then
  program=build/tools/calderwave-record
  if has_display; then program=build/app/calderwave; fi
  exec "${as_user[@]}" "$program" "$@"
fi
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "${SUDO_USER}" != root ]; then
  echo "run.sh: running as root, on root's sound server: run it as $SUDO_USER (without sudo) to record $SUDO_USER's desktop" >&2
fi

pactl info >/dev/null 2>&1 || start_sound_server

if [ -x build/app/calderwave ] && has_display; then
  exec build/app/calderwave "$@"
fi
exec build/tools/calderwave-record "$@"
