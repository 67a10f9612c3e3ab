#!/usr/bin/env bash
# Runs one of the AT-SPI tests here (SCRIPT, a Python file in this folder) against PROGRAM on a
# fresh virtual display, inside a private D-Bus session whose accessibility bus is started on
# demand by D-Bus activation. Further arguments go to the script.
# Usage: run_atspi_test.sh [--size WxH] SCRIPT PROGRAM [ARGS...]
# Fails when python3-pyatspi is not installed (scripts/install-deps.sh --tests installs it).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)

# python3-pyatspi installs for the system's interpreter, which a python3 earlier on PATH may not be.
python=python3
if [ -x /usr/bin/python3 ]; then
  python=/usr/bin/python3
fi

if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "FAIL: python3-pyatspi is not installed; scripts/install-deps.sh --tests installs it"
  exit 1
fi

display_options=()
if [ "${1:-}" = --size ]; then
  display_options=(--size "$2")
  shift 2
fi

exec "$root/scripts/with-virtual-display.sh" "${display_options[@]}" \
  dbus-run-session -- "$python" "$here/$1" "${@:2}"
