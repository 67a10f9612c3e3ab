#!/usr/bin/env bash
# Runs a command on a fresh virtual X display (Xvfb) managed by openbox, then tears both down.
# Usage: with-virtual-display.sh [--size WxH] [--compositor] [--i3] command [args...]
#   --i3          manages the display with the tiling window manager i3 instead of openbox
#   --compositor  also runs the compositing manager picom (xrender backend, see picom_options in
#                 scripts/lib.sh) and waits until it draws the screen; the command then sees
#                 COMPOSITOR_PID in its environment.
# The command sees the X server's process as XVFB_PID. Its exit status is returned.
set -euo pipefail

size=1920x1080
compositor=0
window_manager=openbox
while (($# > 0)); do
  case $1 in
    --size)
      size=$2
      shift 2
      ;;
    --compositor)
      compositor=1
      shift
      ;;
    --i3)
      window_manager=i3
      shift
      ;;
    *) break ;;
  esac
done

for tool in Xvfb openbox xprop; do
  command -v "$tool" >/dev/null ||
    { echo "$tool is not installed; scripts/install-deps.sh --virtual-display installs it" >&2; exit 1; }
done

source "$(dirname "$0")/lib.sh"

XVFB_PID=""
OPENBOX_PID=""
WINDOW_MANAGER_PID=""
compositor_pid=""
cleanup() {
  [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null || true
  [ -n "$OPENBOX_PID" ] && kill "$OPENBOX_PID" 2>/dev/null || true
  [ -n "$WINDOW_MANAGER_PID" ] && kill "$WINDOW_MANAGER_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

start_xvfb "$size" || exit 1
export XVFB_PID
if [ "$window_manager" = i3 ]; then
  command -v i3 >/dev/null ||
    { echo "i3 is not installed; scripts/install-deps.sh --tests installs it" >&2; exit 1; }
  start_i3 || exit 1
else
  start_openbox || exit 1
fi

if ((compositor)); then
  command -v picom >/dev/null ||
    { echo "picom is not installed; scripts/install-deps.sh --tests installs it" >&2; exit 1; }
  # shellcheck disable=SC2046 # picom_options prints separate words
  picom $(picom_options) >/dev/null 2>&1 &
  compositor_pid=$!
  export COMPOSITOR_PID=$compositor_pid
  # A compositing manager announces itself by owning the screen's _NET_WM_CM_S0 selection.
  for _ in $(seq 200); do
    "$(dirname "$0")/compositor-running.py" && break
    kill -0 "$compositor_pid" 2>/dev/null || { echo "picom did not start on $DISPLAY" >&2; exit 1; }
    sleep 0.05
  done
  "$(dirname "$0")/compositor-running.py" || { echo "picom did not take $DISPLAY" >&2; exit 1; }
fi

set +e
"$@"
status=$?
set -e
exit $status
