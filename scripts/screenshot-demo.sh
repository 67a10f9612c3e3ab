#!/usr/bin/env bash
# On the current X display: lays a test pattern on the desktop, starts Vantor over it, saves a
# screenshot of the whole screen, then closes Vantor through its own confirmation ("OK").
# Usage: screenshot-demo.sh <vantor-executable> <output.png>
set -euo pipefail
exe=$1
output=$2
source "$(dirname "$0")/lib.sh"

geometry=$(xdpyinfo | awk '/dimensions:/{print $2}')
pattern=$(mktemp --suffix=.png)
trap 'rm -f "$pattern"' EXIT
convert -size "$geometry" pattern:checkerboard -fill '#3a6ea5' -colorize 40 "$pattern"
display -window root "$pattern" &
sleep 0.5

"$exe" &
pid=$!
for _ in $(seq 100); do
  xdotool search --name '^Vantor$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1
import -window root "$output"

# Close as a user would, through the confirmation; stop the program when that fails.
if ! close_vantor "$pid"; then
  echo "Vantor did not close; stopping it." >&2
  kill "$pid" 2>/dev/null || true
fi
wait "$pid" 2>/dev/null || true
