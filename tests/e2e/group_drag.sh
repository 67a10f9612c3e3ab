#!/usr/bin/env bash
# Dragging a marker with Shift held moves all three markers by the pointer's travel.
source "$(dirname "$0")/lib.sh"

readonly DX=100 DY=100

start_vantor
xdotool mousemove "$A_X" "$A_Y"
# Shift goes down over the marker, before the press: that key-down takes the group's snapshot.
# Shift stays down until the program has shown the whole move, as a user holds it.
xdotool keydown shift
drag "$A_X" "$A_Y" $((A_X + DX)) $((A_Y + DY))
rest_pointer
release_when_shown shift "all three crosses moved by ($DX,$DY)" \
  crosses_at $((O_X + DX)) $((O_Y + DY)) $((A_X + DX)) $((A_Y + DY)) $((B_X + DX)) $((B_Y + DY))
for point in "$O_X $O_Y" "$A_X $A_Y" "$B_X $B_Y"; do
  # shellcheck disable=SC2086
  expect "lime left at the start position ($point)" no_lime_near $point
done
log "passed"
