#!/usr/bin/env bash
# Dragging B with Ctrl held moves B and O together by the pointer's travel; A stays. The same drag
# of O with Ctrl held moves nothing.
source "$(dirname "$0")/lib.sh"

readonly DX=60 DY=150

start_vantor
xdotool mousemove "$B_X" "$B_Y"
# Ctrl goes down over the marker, before the press: that key-down takes the pair's snapshot.
xdotool keydown ctrl
drag "$B_X" "$B_Y" $((B_X + DX)) $((B_Y + DY))
rest_pointer
release_when_shown ctrl "O and B moved by ($DX,$DY), A where it was" \
  crosses_at $((O_X + DX)) $((O_Y + DY)) $((B_X + DX)) $((B_Y + DY)) "$A_X" "$A_Y"

# O is now at (O_X + DX, O_Y + DY). Ctrl-dragging O itself moves no marker.
readonly NEW_O_X=$((O_X + DX)) NEW_O_Y=$((O_Y + DY))
xdotool mousemove "$NEW_O_X" "$NEW_O_Y"
xdotool keydown ctrl
drag "$NEW_O_X" "$NEW_O_Y" $((NEW_O_X + 40)) $((NEW_O_Y + 40))
rest_pointer
xdotool keyup ctrl
poll screen_shows crosses_at "$NEW_O_X" "$NEW_O_Y" $((B_X + DX)) $((B_Y + DY)) "$A_X" "$A_Y" ||
  fail "a Ctrl drag of O moved a marker"
log "passed"
