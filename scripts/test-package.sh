#!/usr/bin/env bash
# Builds the Debian package, installs it with apt into a fresh, minimal Debian 12 root and starts
# the installed program there as a desktop would, from its desktop entry's Exec line, on a virtual
# display. Passes when lintian finds no error or warning in the package, the Vantor window appears
# and the program exits with status 0 after Alt+F4 and Enter on the close confirmation. Takes
# several minutes; needs root (chroot and bind mounts).
#
# Usage: scripts/test-package.sh [--keep]
#   --keep   leave the Debian root in place afterwards and print where it is
# The root is made by fresh-debian, found at ../shared/tools/fresh-debian beside the project or
# at $FRESH_DEBIAN.
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD

keep=false
if [ "${1:-}" = "--keep" ]; then
  keep=true
fi
if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=FRESH_DEBIAN "$0" "$@"
fi
fresh_debian=${FRESH_DEBIAN:-$project/../shared/tools/fresh-debian}
[ -x "$fresh_debian" ] || { echo "fresh-debian not found at $fresh_debian" >&2; exit 2; }

app_id=io.github.vantor.Vantor
build=build/package
logs=out/package-test
mkdir -p "$logs"

echo "== Build the Debian package"
scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_BUILD_TESTS=OFF \
  -DVANTOR_BUILD_BENCH=OFF \
  >"$logs/configure.log"
cmake --build "$build" -j"$(nproc)" --target vantor vantor_man_page >"$logs/build.log"
rm -f "$build"/vantor_*.deb
(cd "$build" && cpack -G DEB >"$project/$logs/cpack.log")
deb=$(ls "$build"/vantor_*.deb)
echo "package: $deb"

# The package strips the program; the help message still needs its version section.
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
sections=$(readelf -S "$unpacked/usr/bin/vantor")
if ! grep -q '\.vantor_version' <<<"$sections"; then
  echo "FAIL: the packaged program lost its version information" >&2
  exit 1
fi
rm -rf "$unpacked"

echo "== Check the package with lintian"
# lintian checks the package, not the build, so it is installed here rather than with the build
# dependencies.
if ! command -v lintian >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian >/dev/null
fi
if ! lintian --fail-on error,warning "$deb" 2>&1 | tee "$logs/lintian.log"; then
  echo "FAIL: lintian reports errors or warnings, see $logs/lintian.log" >&2
  exit 1
fi

root=$(mktemp -d /tmp/vantor-package-root.XXXXXX)
remove_root() {
  # fresh-debian unmounts its bind mounts on exit, but one still busy at that moment stays;
  # unmount what is left, deepest first, and never delete through a bind mount of the
  # machine's /dev, /proc or /sys.
  for _ in 1 2 3; do
    findmnt -rn -o TARGET | grep "^$root/" | sort -r | xargs -r -n 1 umount 2>/dev/null || true
    findmnt -rn -o TARGET | grep -q "^$root/" || break
    sleep 1
  done
  if findmnt -rn -o TARGET | grep -q "^$root/"; then
    echo "the root $root still has mounts; left in place" >&2
  elif [ "$keep" = true ]; then
    echo "root kept at $root"
  else
    rm -rf --one-file-system "$root" "$root.debootstrap.log"
  fi
}
trap remove_root EXIT

echo "== Make a fresh Debian root (about a minute)"
"$fresh_debian" "$root"
cp "$deb" scripts/lib.sh "$root/root/"

echo "== Install the package with apt, and a virtual display to start it on"
if ! "$fresh_debian" "$root" run bash -c \
  'cd /root && apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y \
     --no-install-recommends ./vantor_*.deb xvfb openbox xdotool x11-utils' \
  >"$logs/apt.log" 2>&1; then
  tail -n 30 "$logs/apt.log" >&2
  echo "FAIL: apt could not install the package" >&2
  exit 1
fi

# Runs inside the root: start what the desktop entry starts and close it as a user would.
cat >"$root/root/start-from-desktop-entry.sh" <<'INSIDE'
#!/usr/bin/env bash
set -euo pipefail
app_id=$1
source /root/lib.sh
entry=/usr/share/applications/$app_id.desktop
[ -f "$entry" ] || { echo "FAIL: $entry is not installed"; exit 1; }

stop_display() {
  kill ${pid:-} ${OPENBOX_PID:-} ${XVFB_PID:-} 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop_display EXIT
start_xvfb 1280x800 || { echo "FAIL: Xvfb did not start"; exit 1; }
start_openbox || { echo "FAIL: openbox did not publish the work area"; exit 1; }

# The Exec line without its field codes (%f, %U, ...), split into words.
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed 's/ *%[a-zA-Z]//g')
read -r -a command <<<"$exec_line"
echo "Exec line: ${command[*]} ($(command -v "${command[0]}"))"
"${command[@]}" >/tmp/vantor.log 2>&1 &
pid=$!

if ! retry_for 10 xdotool search --name '^Vantor$'; then
  echo "FAIL: no window named Vantor appeared"
  cat /tmp/vantor.log
  exit 1
fi
echo "window appeared"
if ! close_vantor "$pid"; then
  echo "FAIL: Alt+F4 and Enter did not close Vantor"
  kill "$pid"
  exit 1
fi
set +e
wait "$pid"
status=$?
set -e
cat /tmp/vantor.log
echo "exit status: $status"
[ "$status" -eq 0 ]
INSIDE

echo "== Start Vantor from its desktop entry inside the root"
if "$fresh_debian" "$root" run bash /root/start-from-desktop-entry.sh "$app_id" \
  2>&1 | tee "$logs/run.log"; then
  echo "PASS: the package installs on a fresh Debian 12, starts from its desktop entry and closes"
else
  echo "FAIL: see $logs/" >&2
  exit 1
fi
