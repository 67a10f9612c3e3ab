#!/usr/bin/env bash
# Installs what is missing, builds Vantor and starts it on your X display. Where no X display is
# reachable (a bare server, a container), it starts Vantor on a virtual display instead, saves a
# screenshot of the overlay over a test pattern, and closes the program again.
# Installs only what building and running need; scripts/test.sh adds the test tools.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
# The preset "release" of CMakePresets.json, in build/release. The README's package build uses
# this folder too, with the same build type and warning flags (-Werror only in scripts/test.sh's
# build/strict; set off here too for folders that an older test.sh configured with it). No tests
# or benchmarks here: their libraries come with scripts/install-deps.sh --tests.
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target vantor

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec build/release/vantor
fi

echo "No X display is reachable here, so Vantor runs on a virtual display and saves a screenshot instead."
scripts/install-deps.sh --virtual-display
mkdir -p out
scripts/with-virtual-display.sh --size 1280x800 scripts/screenshot-demo.sh build/release/vantor out/vantor-screenshot.png
echo "Screenshot: $PWD/out/vantor-screenshot.png"
