#!/usr/bin/env bash
# Runs a command on a fresh virtual X display (Xvfb) managed by openbox, then tears both down.
# Usage: with-virtual-display.sh [--size WxH] command [args...]
# The command's exit status is returned.
set -euo pipefail

size=1920x1080
if [ "${1:-}" = "--size" ]; then
  size=$2
  shift 2
fi

display_number=$((90 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X${display_number}" ] || [ -e "/tmp/.X${display_number}-lock" ]; do
  display_number=$((display_number + 1))
done
export DISPLAY=":${display_number}"

# -noreset: Xvfb would otherwise reset whenever its last client leaves, such as the probe below.
Xvfb "$DISPLAY" -screen 0 "${size}x24" -nolisten tcp -noreset +extension SHAPE >/dev/null 2>&1 &
xvfb_pid=$!
openbox_pid=""
cleanup() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.05
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY" >&2; exit 1; }

openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
# openbox publishes the work area once it manages the screen.
for _ in $(seq 200); do
  xprop -root _NET_WORKAREA 2>/dev/null | grep -q "=" && break
  kill -0 "$openbox_pid" 2>/dev/null || { echo "openbox did not start on $DISPLAY" >&2; exit 1; }
  sleep 0.05
done
xprop -root _NET_WORKAREA 2>/dev/null | grep -q "=" || { echo "openbox did not manage $DISPLAY" >&2; exit 1; }

set +e
"$@"
status=$?
set -e
exit $status
