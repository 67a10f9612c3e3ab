#!/usr/bin/env bash
# Keys pressed while the program is busy take effect when it catches up, as each key press is
# handled with the keys that were down at that press, not with those down when it is handled:
# three quick Right presses still move the selected marker 3 pixels, a quick Shift+Up still
# moves all three markers. The program is made busy by stopping it (SIGSTOP) for the presses.
source "$(dirname "$0")/lib.sh"

# Runs xdotool with the given arguments while the program is stopped, so that it handles the
# resulting events only after all of them have happened.
while_busy() {
  kill -STOP "$VANTOR_PID"
  xdotool "$@"
  kill -CONT "$VANTOR_PID"
}

start_vantor
xdotool mousemove "$A_X" "$A_Y" click 1
selected() { [ "$(count_colour screen "$LIME" $((A_X - 7)) $((A_Y - 7)) 14 14)" = 196 ]; }
wait_screen "marker A filled lime after the click" selected
rest_pointer

log "Right three times, typed while the program is busy"
while_busy key Right Right Right
wait_screen "marker A's cross 3 pixels right of its start" cross_at $((A_X + 3)) "$A_Y"

log "Shift+Up, typed while the program is busy"
while_busy key shift+Up
group_nudged() {
  cross_at "$O_X" $((O_Y - 1)) && cross_at $((A_X + 3)) $((A_Y - 1)) && cross_at "$B_X" $((B_Y - 1))
}
wait_screen "all three crosses 1 pixel higher" group_nudged
log "passed"
