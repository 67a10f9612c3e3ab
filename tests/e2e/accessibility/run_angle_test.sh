#!/usr/bin/env bash
# Runs the AT-SPI angle test against PROGRAM on a fresh virtual display, inside a private D-Bus
# session whose accessibility bus is started on demand by D-Bus activation.
# Usage: run_angle_test.sh PROGRAM [--xft-dpi DPI]
# Exit status 77 (skipped) only when python3-pyatspi is not installed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)

# python3-pyatspi installs for the system's interpreter, which a python3 earlier on PATH may not be.
python=python3
if [ -x /usr/bin/python3 ]; then
  python=/usr/bin/python3
fi

if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: python3-pyatspi is not installed"
  exit 77
fi

exec "$root/scripts/with-virtual-display.sh" \
  dbus-run-session -- "$python" "$here/angle_through_atspi.py" "$@"
