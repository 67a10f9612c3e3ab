#!/usr/bin/env bash
# Installs what is missing, builds Vantor and starts it on your X display. Where no X display is
# reachable (a bare server, a container), it starts Vantor on a virtual display instead, saves a
# screenshot of the overlay over a test pattern, and closes the program again.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$(nproc)" --target vantor

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec build/release/vantor
fi

echo "No X display is reachable here, so Vantor runs on a virtual display and saves a screenshot instead."
mkdir -p out
scripts/with-virtual-display.sh --size 1280x800 scripts/screenshot-demo.sh build/release/vantor out/vantor-screenshot.png
echo "Screenshot: $PWD/out/vantor-screenshot.png"
