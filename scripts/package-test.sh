#!/usr/bin/env bash
# Builds the Debian package from a build folder, installs it on this machine with dpkg, checks the
# installed programs, desktop entry, metainfo and files, checks the package with lintian, and
# removes it again, also when a check fails. Needs root (CI runs as root) or sudo.
#
#   scripts/package-test.sh build-dir
#
# The machine is left as it was: a machine that already has a calderwave package is not touched,
# and packages that had to be installed for the package's dependencies are purged afterwards.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 build-dir" >&2
  exit 2
fi
BUILD=$(cd "$1" && pwd)
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi

FAILURES=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
# check "description" command...: one line per check, the command's output only when it fails.
check() {
  local what=$1; shift
  local out
  if out=$("$@" 2>&1); then
    pass "$what"
  else
    fail "$what"
    printf '%s\n' "$out" | sed 's/^/    /'
  fi
}

installed_packages() {
  dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^.i/ {print $2}' | sort
}

if dpkg-query -W -f='${db:Status-Abbrev}' calderwave 2>/dev/null | grep -q '^.i'; then
  echo "FAIL: a calderwave package is already installed on this machine; the package test would replace it" >&2
  exit 1
fi

echo "== Building the package"
cmake --build "$BUILD" --target package-deb >/dev/null
VERSION=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$BUILD/CPackConfig.cmake")
DEB="$BUILD/calderwave_${VERSION}_$(dpkg --print-architecture).deb"
if [ -f "$DEB" ]; then pass "package built: $(basename "$DEB")"; else fail "package $DEB not built"; exit 1; fi

BEFORE=$(mktemp)
installed_packages >"$BEFORE"
INSTALLED=0
cleanup() {
  local status=$?
  set +e
  if [ "$INSTALLED" -eq 1 ]; then
    echo "== Removing the package"
    $SUDO dpkg -P calderwave >/dev/null
    # Whatever was installed only to satisfy the package's dependencies goes again.
    local added
    added=$(installed_packages | comm -13 "$BEFORE" -)
    if [ -n "$added" ]; then
      echo "purging what the test installed: $added"
      # shellcheck disable=SC2086
      $SUDO env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $added >/dev/null
    fi
    if dpkg-query -W -f='${db:Status-Abbrev}' calderwave 2>/dev/null | grep -q '^.[ic]'; then
      echo "FAIL: calderwave is still installed"; status=1
    elif [ -e /usr/bin/calderwave-record ] || [ -e /usr/share/calderwave ]; then
      echo "FAIL: files of the package are left behind"; status=1
    elif [ -n "$(installed_packages | comm -3 "$BEFORE" -)" ]; then
      echo "FAIL: the installed packages differ from before: $(installed_packages | comm -3 "$BEFORE" - | tr '\n' ' ')"
      status=1
    else
      echo "PASS: package removed, installed packages as before"
    fi
  fi
  rm -f "$BEFORE"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

echo "== Installing it"
INSTALLED=1
if ! $SUDO dpkg -i "$DEB" >/dev/null; then
  echo "dependencies missing; installing them with apt-get install -f"
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -f -y -qq --no-install-recommends >/dev/null
fi
check "dpkg -i installed the package" sh -c "dpkg-query -W -f='\${db:Status-Abbrev}' calderwave | grep -q '^ii'"

echo "== Checking the installed package"
check_version() {
  local out
  out=$(/usr/bin/calderwave-record --version)
  [ "$out" = "calderwave-record $VERSION" ] || { echo "printed: $out"; return 1; }
}
check "/usr/bin/calderwave-record --version prints 'calderwave-record $VERSION'" check_version
check "/usr/bin/calderwave-record --help explains the options" \
  sh -c '/usr/bin/calderwave-record --help | grep -q -- "--seconds"'
# The translations are built into the programs: the installed recorder answers in German.
check "LANG=de_DE.UTF-8 /usr/bin/calderwave-record --help is German" \
  sh -c 'env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 /usr/bin/calderwave-record --help | grep -q "^Aufruf: calderwave-record"'
check_libraries() {
  local program out status=0
  for program in /usr/bin/calderwave /usr/bin/calderwave-record; do
    out=$(ldd "$program")
    if grep -q 'not found' <<<"$out" || ! grep -q 'libCaptureDriverApi.so => /usr/.*lib/.*calderwave/' <<<"$out"; then
      echo "$program:"; grep -e 'not found' -e CaptureDriverApi <<<"$out"; status=1
    fi
  done
  return $status
}
check "both programs find every library (the capture driver in its private folder)" check_libraries
check "desktop-file-validate /usr/share/applications/calderwave.desktop" \
  desktop-file-validate /usr/share/applications/calderwave.desktop
check "appstreamcli validate --no-net /usr/share/metainfo/org.calderwave.Calderwave.metainfo.xml" \
  appstreamcli validate --no-net /usr/share/metainfo/org.calderwave.Calderwave.metainfo.xml
check_files() {
  local file status=0
  for file in /usr/share/calderwave/help/index.html \
              /usr/share/calderwave/help/index.de.html /usr/share/calderwave/help/index.fr.html \
              /usr/share/man/man1/calderwave.1.gz /usr/share/man/man1/calderwave-record.1.gz \
              /usr/share/man/de/man1/calderwave.1.gz /usr/share/man/de/man1/calderwave-record.1.gz \
              /usr/share/man/fr/man1/calderwave.1.gz /usr/share/man/fr/man1/calderwave-record.1.gz \
              /usr/share/doc/calderwave/copyright /usr/share/doc/calderwave/changelog.gz \
              /usr/share/icons/hicolor/48x48/apps/calderwave.png \
              /usr/share/icons/hicolor/256x256/apps/calderwave.png; do
    [ -s "$file" ] || { echo "missing: $file"; status=1; }
  done
  return $status
}
check "help page, manual pages, copyright, changelog and icons are installed" check_files
check_manual_pages() {
  local page folder
  for folder in man1 de/man1 fr/man1; do
    for page in calderwave calderwave-record; do
      LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
        "/usr/share/man/$folder/$page.1.gz" 2>&1 >/dev/null | { ! grep .; } || return 1
    done
  done
}
if command -v man >/dev/null; then
  check "manual pages format without warnings" check_manual_pages
fi

echo "== lintian $(basename "$DEB")"
LINTIAN_OUT=$(mktemp)
# Errors fail the test; warnings and notes are shown. Lintian's remark about running as root does
# not concern the package.
LINTIAN_STATUS=0
lintian --fail-on error -I "$DEB" >"$LINTIAN_OUT" 2>&1 || LINTIAN_STATUS=$?
grep -v '^running with root privileges' "$LINTIAN_OUT" || true
summary=$(printf 'errors %d, warnings %d, notes %d' "$(grep -c '^E:' "$LINTIAN_OUT" || true)" \
  "$(grep -c '^W:' "$LINTIAN_OUT" || true)" "$(grep -c '^I:' "$LINTIAN_OUT" || true)")
rm -f "$LINTIAN_OUT"
if [ "$LINTIAN_STATUS" -eq 0 ]; then pass "lintian: $summary"; else fail "lintian (status $LINTIAN_STATUS): $summary"; fi

if [ "$FAILURES" -ne 0 ]; then
  echo "$FAILURES package check(s) failed"
  exit 1
fi
echo "All package checks passed"
