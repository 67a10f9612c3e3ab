#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vantor need, if any is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev libgl-dev libx11-dev libxext-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # run: a font with the Japanese glyphs the panel shows; Qt's translations for its own dialogs
  fonts-ipafont-gothic qt6-translations-l10n
  # the locale definitions and localedef that the locale tests build their locales with
  locales
  # virtual display, window manager and the tools the end-to-end tests drive it with
  xvfb xauth openbox xdotool x11-utils x11-xserver-utils imagemagick
  # the accessibility bus and the client the accessibility test reads the panel through
  dbus dbus-x11 at-spi2-core python3 python3-pyatspi
  # validators for the desktop entry and the AppStream metadata
  appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
