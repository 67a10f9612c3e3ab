#!/usr/bin/env bash
# Installs the Debian packages Vantor needs, if any is missing.
#
# Usage: install-deps.sh [--virtual-display] [--windows] [--tests]
#   (none)             what building and running the program needs
#   --virtual-display  also a virtual X display with a window manager, and the tools that show
#                      the program on it and save a screenshot (scripts/run.sh without a display)
#   --windows          also the cross build for Windows and its tests: mingw-w64, GoogleTest's
#                      sources and 64-bit wine (the preset "windows" of CMakePresets.json)
#   --tests            also everything the tests and benchmarks need (includes --virtual-display
#                      and --windows)
set -euo pipefail

build_and_run=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev libx11-dev libxcb1-dev libxext-dev libxfixes-dev
  # MIT-SHM, through which the overlay puts its frame from shared memory beneath a compositor
  libxcb-shm0-dev
  # Qt6Gui's CMake package looks for xkbcommon's headers and reports them missing without it.
  libxkbcommon-dev
  # a font with the Japanese glyphs the panel shows; Qt's translations for its own dialogs
  fonts-ipafont-gothic qt6-translations-l10n
  # xdpyinfo, with which scripts/run.sh finds out whether an X display is reachable
  x11-utils
)
virtual_display=(
  # virtual display and window manager (scripts/with-virtual-display.sh)
  xvfb openbox
  # the test pattern, the screenshot and the closing keys of scripts/screenshot-demo.sh
  imagemagick xdotool
)
windows=(
  # the mingw-w64 compilers with POSIX threads (std::thread, std::mutex), with their binutils and
  # the Windows headers and import libraries
  g++-mingw-w64-x86-64-posix
  # GoogleTest's sources, built for Windows with the tests
  googletest
  # 64-bit wine, which runs the Windows tests here: the loader and server, and the suite's scripts
  wine64 wine
)
tests=(
  # a second compiler with its sanitizer and libFuzzer runtimes; the test and benchmark libraries
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the locale definitions and localedef that the locale tests build their locales with
  locales
  # more X tools the end-to-end tests drive the virtual display with
  xauth x11-xserver-utils
  # the accessibility bus and the client the accessibility test reads the panel through
  dbus dbus-x11 at-spi2-core python3 python3-pyatspi
  # the clipboard reader the copy test checks Ctrl+Shift+C with
  xclip
  # a compositing manager, under which the end-to-end tests also run the overlay; a tiling window
  # manager, which must float it
  picom i3-wm
  # validators for the desktop entry and the AppStream metadata
  appstream desktop-file-utils
  # the Debian 13 root of scripts/debian13-stage.sh
  debootstrap
)

packages=("${build_and_run[@]}")
for option in "$@"; do
  case $option in
    --virtual-display) packages+=("${virtual_display[@]}") ;;
    --windows) packages+=("${windows[@]}") ;;
    --tests) packages+=("${virtual_display[@]}" "${windows[@]}" "${tests[@]}") ;;
    *)
      echo "usage: $0 [--virtual-display] [--windows] [--tests]" >&2
      exit 2
      ;;
  esac
done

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
# apt shows a line for each list fetched and each package fetched, unpacked and set up, so a long
# install is seen to progress; -q leaves out the download meter, Progress-Fancy=0 the status bar
# and Use-Pty=0 dpkg's repeated "Reading database" percentages. DEBCONF_NOWARNINGS keeps debconf
# from saying on every install that it delays configuration because apt-utils is missing.
apt_env=(env DEBIAN_FRONTEND=noninteractive DEBCONF_NOWARNINGS=yes)
# A freshly booted desktop's automatic updates may hold the package manager's locks for minutes:
# apt waits for them (up to 20 minutes) and says which process holds them, instead of failing.
apt_wait=(-o DPkg::Lock::Timeout=1200)
# Says who holds the package manager's locks, if anyone, before apt waits for them.
say_lock_holder() {
  local holder
  holder=$(lslocks --noheadings --output PID,COMMAND,PATH 2>/dev/null |
    awk '$3 ~ "^/var/lib/(dpkg/lock|apt/lists/lock)" { print $2 " (process " $1 ")"; exit }')
  if [ -n "$holder" ]; then
    echo "Waiting (up to 20 minutes) for the package manager, which $holder is using"
  fi
}
echo "== apt-get update"
say_lock_holder
"${as_root[@]}" "${apt_env[@]}" apt-get "${apt_wait[@]}" update -q
echo "== apt-get install"
say_lock_holder
"${as_root[@]}" "${apt_env[@]}" apt-get "${apt_wait[@]}" install -y -q --no-install-recommends \
  -o Dpkg::Progress-Fancy=0 -o Dpkg::Use-Pty=0 "${missing[@]}"
