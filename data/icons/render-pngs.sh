#!/usr/bin/env bash
# Renders the hand-written SVG icon into the PNG sizes that are committed beside it
# (<n>x<n>/io.github.vantor.Vantor.png). Run it after changing the SVG; needs rsvg-convert
# (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"

icon=io.github.vantor.Vantor
for size in 16 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width "$size" --height "$size" "$icon.svg" --output "${size}x${size}/$icon.png"
done
