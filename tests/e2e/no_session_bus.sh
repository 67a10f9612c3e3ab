#!/usr/bin/env bash
# On a display without a D-Bus session bus (a bare X server, CI, ssh -X) the program starts no bus
# of its own: nothing like `dbus-launch --autolaunch` is left running after it has been used and
# closed, however often it is started.
source "$(dirname "$0")/lib.sh"

unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
# Autolaunched buses of this display only: tests on other displays may run meanwhile.
autolaunched() {
  local pid count=0
  for pid in $(pgrep -f 'dbus-launch --autolaunch' || true); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" &&
      count=$((count + 1))
  done
  echo "$count"
}
before=$(autolaunched)

for run in 1 2; do
  start_vantor
  log "run $run: drag A, which changes captions and readouts a screen reader would hear"
  drag "$A_X" "$A_Y" 600 100
  rest_pointer
  wait_screen "A's cross at (600,100)" cross_at 600 100
  kill "$VANTOR_PID"
  wait "$VANTOR_PID" 2>/dev/null || true
  VANTOR_PID=""
done
sleep 0.5
expect "a session bus was autolaunched and left running" test "$(autolaunched)" = "$before"
log "passed"
