#!/usr/bin/env bash
# A program that falls behind its input still moves the markers as the user moved them: a Ctrl
# drag of B made while the program cannot run (stopped, as a loaded machine may hold it) moves O
# and B by the drag's travel once it runs again, although by then the pointer rests elsewhere.
source "$(dirname "$0")/lib.sh"

readonly DX=60 DY=150

start_vantor
xdotool mousemove "$B_X" "$B_Y"
kill -STOP "$VANTOR_PID"
xdotool keydown ctrl
drag "$B_X" "$B_Y" $((B_X + DX)) $((B_Y + DY))
rest_pointer
kill -CONT "$VANTOR_PID"
release_when_shown ctrl "O and B moved by ($DX,$DY), A where it was" \
  crosses_at $((O_X + DX)) $((O_Y + DY)) $((B_X + DX)) $((B_Y + DY)) "$A_X" "$A_Y"
log "passed"
