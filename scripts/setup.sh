#!/usr/bin/env bash
# Installs the Debian packages Calderwave needs, in one of two modes:
#
#   scripts/setup.sh run    building and running: tools and libraries, and a sound server only when the
#                           machine has none (neither pipewire-pulse nor pulseaudio)
#   scripts/setup.sh test   all of that plus what the tests and benchmarks use, both sound servers
#                           included, without changing which server a desktop user gets at the next login
#
# Idempotent: when every package is present no package manager runs at all (so the run mode works
# offline); otherwise the lists are refreshed once and only the missing packages are installed. When
# another package manager holds the lock, it waits for it (at most SETUP_LOCK_WAIT seconds, default
# 300), saying so, instead of failing at once.
# Works as root on a fresh Debian 12 machine with or without systemd running (CI has none), and as a
# user: then through sudo, or, without sudo, by printing the one command to run as root.
set -euo pipefail

MODE=${1:-test}

RUN_PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config git
  # libraries
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  # translations: lupdate and lrelease (Qt Linguist tools) for the build, Qt's own translated texts
  # (qtbase_*.qm) for its dialogs at run time
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libpulse-dev libpipewire-0.3-dev libmp3lame-dev libmp3lame0 libcurl4-openssl-dev libtag1-dev
  # the FLAC and Opus encoders (linked)
  libflac-dev libflac12 libopusenc-dev libopusenc0 libopus-dev libopus0
  # GLib's bookmark files: finished tracks join the desktop's recently used files
  libglib2.0-dev
  # the tracks' loudness for their ReplayGain tags (EBU R128, linked)
  libebur128-dev libebur128-1
  # run: the sound server's command-line client (it speaks to PulseAudio and pipewire-pulse alike) and
  # fonts for the window
  pulseaudio-utils fonts-dejavu-core
)
TEST_PACKAGES=(
  # tests: GoogleTest, a display for window tests, audio tools to play and check sound
  libgtest-dev libgmock-dev xvfb xauth x11-utils xdotool sox lame mpg123 ffmpeg python3
  # the reference FLAC and Opus encoders the encode benchmark compares with (flac's metaflac also tags
  # the album the now-playing tests play)
  flac opus-tools
  # a real media player with its MPRIS plugin, followed by the now-playing tests (an album, a radio);
  # it keeps its stream while paused (the capture driver's tests pause it)
  mpv mpv-mpris
  # the accessibility bus and a client that reads the window's accessible tree as a screen reader does
  at-spi2-core python3-pyatspi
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

# The locks apt and dpkg take (fcntl locks, listed in /proc/locks by inode). SETUP_LOCK_FILES replaces
# the list (for trying the wait without a package manager).
read -r -a LOCK_FILES <<<"${SETUP_LOCK_FILES:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"
LOCK_WAIT=${SETUP_LOCK_WAIT:-300}

# Prints the first lock file that a process holds, with that process; nothing when all are free.
# /proc/locks names a locked file as MAJOR:MINOR:INODE of its file system (hex, hex, decimal).
held_lock() {
  local f dev id pid
  for f in "${LOCK_FILES[@]}"; do
    [ -e "$f" ] || continue
    dev=$(stat -c %d "$f")
    id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$(stat -c %i "$f")")
    pid=$(awk -v id="$id" '{ for (i = 2; i <= NF; i++) if ($i == id) { print $(i - 1); exit } }' /proc/locks)
    if [ -n "$pid" ]; then
      echo "$f (process $pid: $(cat /proc/"$pid"/comm 2>/dev/null || echo gone))"
      return 0
    fi
  done
  return 1
}

# Waits until no package manager holds a lock, at most LOCK_WAIT seconds; fails with a message after.
wait_for_package_lock() {
  local holder waited=0
  while holder=$(held_lock); do
    if [ "$waited" -ge "$LOCK_WAIT" ]; then
      echo "setup: another package manager still holds $holder after ${LOCK_WAIT} s; try again when it has finished" >&2
      return 1
    fi
    [ "$waited" -gt 0 ] || echo "setup: waiting for another package manager to finish: $holder (at most ${LOCK_WAIT} s)" >&2
    sleep 2
    waited=$((waited + 2))
  done
}

# What a user without sudo runs as root instead (printed, never run).
root_command() {
  echo "apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  SUDO=
  if [ "$(id -u)" -ne 0 ]; then
    # A desktop user installs through sudo (it asks for the password); without it, the one line to
    # run as root is printed and nothing else is done.
    if ! command -v sudo >/dev/null 2>&1; then
      echo "setup: these packages are missing and sudo is not installed. Run this as root, then run this command again:" >&2
      echo "  $(root_command)" >&2
      exit 1
    fi
    SUDO=sudo
  fi
  export DEBIAN_FRONTEND=noninteractive
  wait_for_package_lock
  # apt's own wait covers a package manager that starts between the check and the call.
  if ! $SUDO apt-get -o DPkg::Lock::Timeout="$LOCK_WAIT" update -qq ||
    ! { wait_for_package_lock &&
      $SUDO apt-get -o DPkg::Lock::Timeout="$LOCK_WAIT" install -y -qq --no-install-recommends "${missing[@]}"; }; then
    if [ -n "$SUDO" ]; then
      echo "setup: installing through sudo failed. Run this as root, then run this command again:" >&2
      echo "  $(root_command)" >&2
    fi
    exit 1
  fi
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
