#!/usr/bin/env bash
# Installs the Debian packages Calderwave needs, in one of two modes:
#
#   scripts/setup.sh run    building and running: tools and libraries, and a sound server only when the
#                           machine has none (neither pipewire-pulse nor pulseaudio)
#   scripts/setup.sh test   all of that plus what the tests and benchmarks use, both sound servers
#                           included, without changing which server a desktop user gets at the next login
#
# Idempotent: packages already present are skipped, and the package lists are refreshed at most once.
# Works as root on a fresh Debian 12 machine with or without systemd running (CI has none).
set -euo pipefail

MODE=${1:-test}

RUN_PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config git
  # libraries
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libgl-dev
  libpulse-dev libpipewire-0.3-dev libmp3lame-dev libmp3lame0 libcurl4-openssl-dev libtag1-dev
  # run: the sound server's command-line client (it speaks to PulseAudio and pipewire-pulse alike) and
  # fonts for the window
  pulseaudio-utils fonts-dejavu-core
)
TEST_PACKAGES=(
  # tests: GoogleTest, a display for window tests, audio tools to play and check sound
  libgtest-dev libgmock-dev xvfb xauth x11-utils xdotool sox lame mpg123 ffmpeg python3
  # the private sound servers the tests run on (both), their session bus, and a private bus that
  # captures the desktop notifications
  pulseaudio pipewire pipewire-pulse wireplumber dbus dbus-x11 dbus-daemon
  # fuzzing and sanitizers
  clang libclang-rt-14-dev
  # benchmarks
  libbenchmark-dev libfftw3-dev time
  # the Debian package and its checks
  dpkg-dev file lintian desktop-file-utils appstream man-db
)
# Packages that start a sound server in a user's desktop session.
SOUND_SERVER_PACKAGES=(pulseaudio pipewire pipewire-pulse wireplumber)

installed() {  # package
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

case "$MODE" in
  run)
    packages=("${RUN_PACKAGES[@]}")
    # A second server beside the one the desktop runs would compete with it for the same socket at
    # the next login: install one only where there is none. PulseAudio, because it also starts by
    # itself where no session manager runs (a root shell, a container): see scripts/run.sh.
    if ! installed pipewire-pulse && ! installed pulseaudio &&
      ! command -v pipewire-pulse >/dev/null 2>&1 && ! command -v pulseaudio >/dev/null 2>&1; then
      packages+=(pulseaudio)
    fi
    ;;
  test) packages=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: scripts/setup.sh run|test" >&2; exit 2 ;;
esac

newly_installed_servers=()
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
for p in "${SOUND_SERVER_PACKAGES[@]}"; do
  installed "$p" || newly_installed_servers+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "$MODE" = test ] || exit 0

# The tests start their servers privately and never use a desktop's own. A sound-server package that
# this command installed (it was not there before) would otherwise start for every user at the next
# login: Debian enables its user units globally, as symlinks under /etc/systemd/user, and
# pipewire-pulse.socket and pulseaudio.socket then both claim the session's sound socket. Those
# symlinks are removed again, which is what `systemctl --global disable` does, but works without
# systemd running or installed. Debian's maintainer scripts keep an administrator's disabling across
# upgrades (deb-systemd-helper re-enables only units whose links are all present). For PulseAudio the
# boot script that switches on client autospawn where systemd does not run is disabled too; its
# desktop autostart entry is left alone, since it only loads X11 modules into whichever server
# answers. A package that was installed before keeps whatever the machine had.
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
for p in "${newly_installed_servers[@]}"; do
  installed "$p" || continue
  units=$(dpkg-query -L "$p" | sed -n 's|^.*/systemd/user/\([^/]*\)$|\1|p')
  if [ -n "$units" ] && [ -d /etc/systemd/user ]; then
    find /etc/systemd/user -type l | while read -r link; do
      if grep -qxF "$(basename "$(readlink "$link")")" <<<"$units"; then
        $SUDO rm -f "$link"
        echo "setup: $p is for the tests only: disabled $link"
      fi
    done
  fi
  if [ "$p" = pulseaudio ] && [ -e /etc/init.d/pulseaudio-enable-autospawn ]; then
    $SUDO update-rc.d pulseaudio-enable-autospawn disable >/dev/null 2>&1 || true
    $SUDO rm -f /run/pulseaudio-enable-autospawn
    echo "setup: pulseaudio is for the tests only: client autospawn stays off"
  fi
done
