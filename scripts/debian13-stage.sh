#!/usr/bin/env bash
# Proves Vantor on Debian 13 (trixie): in a fresh trixie root made with debootstrap from the
# mirror apt uses here, installs what the README's install step installs, builds with warnings
# as errors, runs the in-process and the X11 end-to-end suites, then runs the program through
# XWayland on three Wayland compositors (GNOME's mutter, KDE's KWin, sway) with
# tests/wayland/run.sh. Runs as root (debootstrap, chroot, bind mounts); every part runs even
# when an earlier one failed, and the stage fails at the end if any did.
#
# The root is kept in build/debian13/root, so a second run reuses it and its packages; the
# source is copied in afresh each run (the work tree, without build/ and .git).
#
# Usage: debian13-stage.sh [--prepare]
#   --prepare  only makes the root and installs the packages (scripts/test.sh runs this part in
#              the background while it builds on the host)
#
# The composited end-to-end tests run beneath Debian 13's picom 12 like every other test; the tests
# start it with a full repaint at every frame (picom_options in scripts/lib.sh says why).
# Environment:
#   DEBIAN13_EXCLUDE_TESTS  names of ctest tests to leave out, separated by spaces; for local
#                           experiments only: refused when CI=true, where every test runs.
#   DEBIAN13_COMPOSITORS    the compositors to run on (default "mutter kwin sway").
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
prepare_only=false
case ${1:-} in
  --prepare) prepare_only=true ;;
  "") ;;
  *) echo "usage: $0 [--prepare]" >&2; exit 2 ;;
esac

out=$PWD/build/debian13
root=$out/root
artifacts=$out/artifacts
exclude=${DEBIAN13_EXCLUDE_TESTS:-}
compositors=${DEBIAN13_COMPOSITORS:-mutter kwin sway}
if [ -n "$exclude" ] && [ "${CI:-}" = true ]; then
  echo "FAIL: DEBIAN13_EXCLUDE_TESTS is for local runs; under CI every test runs" >&2
  exit 2
fi
[ "$(id -u)" = 0 ] || { echo "FAIL: $0 needs root (debootstrap, chroot)" >&2; exit 2; }

# The wayland tests' own packages: the compositors with XWayland, their input and screenshot
# tools, the native window (wev) and what the virtual-pointer client builds with.
wayland_packages=(
  mutter kwin-wayland sway xwayland
  wev wtype grim
  libwayland-dev libwayland-bin gcc libc6-dev
  x11-utils xdotool imagemagick xvfb dbus at-spi2-core python3-pyatspi
)
user=vantor-test

mkdir -p "$out"
if ! $prepare_only; then
  rm -rf "$artifacts"
  mkdir -p "$artifacts"
fi
failed=()
timings=()
part_started=$SECONDS
part() {
  timings+=("$(printf '%-28s %4ds' "$1" $((SECONDS - part_started)))")
  part_started=$SECONDS
}

# Unmounts what the root borrows from the host, keeping the stage's exit status; a mount that a
# process left inside still holds is detached lazily rather than left in build/.
unmount_root() {
  local status=$? m
  for m in dev/shm dev/pts dev sys proc; do
    if mountpoint -q "$root/$m"; then
      umount "$root/$m" 2>/dev/null || umount --lazy "$root/$m" || true
    fi
  done
  exit "$status"
}
trap unmount_root EXIT

inside() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI="${CI:-}" \
    DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

echo "== Debian 13 root ($root)"
if [ ! -e "$root/.vantor-root-ready" ]; then
  rm -rf "$root"
  command -v debootstrap >/dev/null ||
    { apt-get update -qq && apt-get install -y -qq --no-install-recommends debootstrap >/dev/null; }
  # The mirror apt uses here: from its deb822 sources, or else from a one-line sources.list.
  sources=/etc/apt/sources.list.d/debian.sources
  if [ -f "$sources" ]; then
    mirror=$(awk '/^URIs:/{print $2; exit}' "$sources")
  else
    mirror=$(awk '$1 == "deb" && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null)
  fi
  mirror=${mirror:-http://deb.debian.org/debian}
  debootstrap --variant=minbase trixie "$root" "$mirror" >"$out/debootstrap.log" 2>&1 ||
    { tail -n 20 "$out/debootstrap.log" >&2; exit 1; }
  mkdir -p "$root/etc/apt/sources.list.d"
  cat >"$root/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $mirror
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  rm -f "$root/etc/apt/sources.list"
  printf '127.0.0.1 localhost\n127.0.1.1 %s\n' "$(hostname)" >"$root/etc/hosts"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  touch "$root/.vantor-root-ready"
fi
for m in proc sys dev dev/pts dev/shm; do
  mountpoint -q "$root/$m" || mount --bind "/$m" "$root/$m"
done
part "root"

echo "== Copy the source tree"
rm -rf "$root/src/vantor"
mkdir -p "$root/src/vantor"
tar -C . --exclude=./build --exclude=./.git -cf - . | tar -C "$root/src/vantor" -xf -
# The tree is read by sway's unprivileged user too, whatever the modes of the checkout (a clone in a
# folder made by mktemp -d is readable by its owner alone).
chmod -R a+rX "$root/src/vantor"
part "copy source"

echo "== Install (scripts/install-deps.sh --tests, then the Wayland tests' packages)"
inside bash -c "cd /src/vantor && scripts/install-deps.sh --tests" ||
  { echo "FAIL: scripts/install-deps.sh --tests failed on Debian 13" >&2; exit 1; }
inside bash -c 'apt-get install -y -qq --no-install-recommends "$@" >/dev/null' - \
  "${wayland_packages[@]}"
# The virtual-pointer protocol's description ships in the Rust bindings' source package; only
# its XML is needed, so the package is unpacked, not installed.
xml=/src/wlr-virtual-pointer-unstable-v1.xml
if [ ! -s "$root$xml" ]; then
  inside bash -c "cd /tmp && rm -f librust-wayland-protocols-wlr-dev_*.deb &&
    apt-get download -qq librust-wayland-protocols-wlr-dev &&
    dpkg-deb --fsys-tarfile librust-wayland-protocols-wlr-dev_*.deb |
      tar -xO --wildcards '*/wlr-virtual-pointer-unstable-v1.xml' >$xml.tmp && mv $xml.tmp $xml"
fi
inside id "$user" >/dev/null 2>&1 || inside useradd --create-home "$user"
part "install"
if $prepare_only; then
  printf '%s\n' "${timings[@]}"
  echo "Debian 13 root ready."
  exit 0
fi

echo "== Build (warnings are errors)"
build=/src/build
if ! inside bash -c "cmake -S /src/vantor -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO='-O2 -DNDEBUG' -DVANTOR_WERROR=ON -DVANTOR_BUILD_TESTS=ON -DVANTOR_BUILD_BENCH=OFF >/dev/null &&
  cmake --build $build -j$(nproc)"; then
  echo "FAIL: the build failed on Debian 13" >&2
  exit 1
fi
part "build"

# Runs ctest inside the root with the given selection; a test that did not run fails the run.
run_ctest() {
  local name=$1 report=$build/ctest-$1.xml
  shift
  local selection=("$@")
  if [ -n "$exclude" ]; then
    selection+=(-E "^($(tr -s ' ' '|' <<<"${exclude# }" | sed 's/|$//'))\$")
    echo "leaving out (DEBIAN13_EXCLUDE_TESTS): $exclude"
  fi
  if ! inside ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)" \
    --output-junit "$report" "${selection[@]}"; then
    failed+=("$name")
  fi
  local not_run=""
  [ -f "$root$report" ] && not_run=$(junit_cases "$root$report" 'notrun|disabled')
  if [ -n "$not_run" ]; then
    echo "FAIL: tests of $name did not run: $not_run" >&2
    failed+=("$name (not run)")
  fi
}

echo "== In-process suite"
run_ctest in-process -LE e2e
part "in-process suite"

echo "== X11 end-to-end suite (the composited tests beneath picom 12)"
run_ctest e2e -L e2e
part "X11 e2e suite"
mkdir -p "$artifacts/e2e"
cp -r "$root$build/tests/e2e/artifacts/." "$artifacts/e2e/" 2>/dev/null || true

echo "== Wayland compositors through XWayland"
tools=/src/wayland-tools
inside bash -c "mkdir -p $tools && cd $tools &&
  wayland-scanner client-header $xml wlr-virtual-pointer-unstable-v1-client-protocol.h &&
  wayland-scanner private-code $xml wlr-virtual-pointer-unstable-v1-protocol.c &&
  cc -std=c11 -D_POSIX_C_SOURCE=200809L -Wall -Wextra -Wpedantic -Werror -I. \
    -o virtual_pointer /src/vantor/tests/wayland/virtual_pointer.c \
    wlr-virtual-pointer-unstable-v1-protocol.c -lwayland-client"
part "virtual pointer client"
for compositor in $compositors; do
  echo "-- $compositor"
  folder=/src/wayland-artifacts/$compositor
  inside bash -c "rm -rf $folder && mkdir -p $folder && chown $user $folder"
  command=(dbus-run-session -- bash /src/vantor/tests/wayland/run.sh "$compositor"
    "$build/vantor" "$build/tests/e2e/tools/click_recorder" "$build/tests/e2e/pixel_probe"
    "$tools/virtual_pointer" "$folder")
  if [ "$compositor" = sway ]; then
    # sway refuses to run as root.
    command=(runuser -u "$user" -- env "HOME=/home/$user" "${command[@]}")
  fi
  inside "${command[@]}" || failed+=("wayland $compositor")
  cp -r "$root$folder" "$artifacts/$compositor" 2>/dev/null || true
  part "wayland: $compositor"
done

echo "== Times"
printf '%s\n' "${timings[@]}"
if ((${#failed[@]} > 0)); then
  echo "FAIL: Debian 13 stage: ${failed[*]} (artifacts in $artifacts)" >&2
  exit 1
fi
echo "Debian 13 stage passed."
