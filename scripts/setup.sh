#!/usr/bin/env bash
# Installs every Debian package Calderwave needs to build, run, test and benchmark.
# Idempotent: packages already present are skipped, and the package lists are refreshed at most once.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config git
  # libraries
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libgl-dev
  libpulse-dev libmp3lame-dev libmp3lame0 libcurl4-openssl-dev libtag1-dev
  # run: the sound server and fonts for the window
  pulseaudio pulseaudio-utils fonts-dejavu-core
  # the session bus, where media players report what they play
  dbus dbus-x11
  # tests: GoogleTest, a display for window tests, audio tools to play and check sound
  libgtest-dev libgmock-dev xvfb xauth x11-utils xdotool sox lame mpg123 ffmpeg python3
  # tests: a private session bus that captures the desktop notifications
  dbus-daemon
  # fuzzing and sanitizers
  clang libclang-rt-14-dev
  # benchmarks
  libbenchmark-dev libfftw3-dev time
  # the Debian package and its checks
  dpkg-dev file lintian desktop-file-utils appstream man-db
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
