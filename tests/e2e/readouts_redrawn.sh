#!/usr/bin/env bash
# The readouts show every change of a drag, and once a drag of A has brought A back to where it
# started, the unfolded panel looks exactly as the program first painted it: texts, frames and
# backgrounds, pixel for pixel. A drag of the panel, away and back, shows the centre readouts as
# they are, not as they were before A moved.
source "$(dirname "$0")/lib.sh"

readonly FOLD_X=$((PANEL_X + 152 + 10)) FOLD_Y=$((PANEL_Y + 210 + 10))
readonly UNFOLDED_H=560
readonly GRIP_DX=60 GRIP_DY=12
# The centre readouts, below the fold line: the panel's drag leaves the keyboard focus, and its
# text cursor, in a field above it.
readonly CENTRES_Y=$((PANEL_Y + 250)) CENTRES_H=$((UNFOLDED_H - 250))

panel_height_is() {
  [ "$(count_colour screen "$DESKTOP" "$PANEL_X" $((PANEL_Y + $1 - 1)) "$PANEL_W" 1)" = 0 ] &&
    [ "$(count_colour screen "$DESKTOP" "$PANEL_X" $((PANEL_Y + $1)) "$PANEL_W" 1)" = "$PANEL_W" ]
}
panel_changes() { "$PROBE" diff "$WORK/$1.ppm" "$WORK/screen.ppm" "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$UNFOLDED_H"; }
panel_differs() { [ "$(panel_changes "$1")" != none ]; }
panel_as() { [ "$(panel_changes "$1")" = none ]; }
centres_changes() { "$PROBE" diff "$WORK/$1.ppm" "$WORK/screen.ppm" "$PANEL_X" "$CENTRES_Y" "$PANEL_W" "$CENTRES_H"; }
centres_as() { [ "$(centres_changes "$1")" = none ]; }
# Moves the pointer in steps from (X0, Y0) to (X1, Y1), as a hand does.
move_in_steps() {
  local i
  for ((i = 1; i <= 10; i++)); do
    xdotool mousemove $(($1 + ($3 - $1) * i / 10)) $(($2 + ($4 - $2) * i / 10))
    sleep 0.01
  done
}

start_vantor
xdotool mousemove "$FOLD_X" "$FOLD_Y" click 1
rest_pointer
wait_screen "the panel unfolded to $UNFOLDED_H" panel_height_is "$UNFOLDED_H"
sleep 0.5
shot before

log "drag A away: the readouts change"
xdotool mousemove "$A_X" "$A_Y"
sleep 0.1
xdotool mousedown 1
move_in_steps "$A_X" "$A_Y" $((A_X + 40)) $((A_Y + 30))
wait_screen "the readouts of A's new place" panel_differs before

log "and back: the panel is as it was"
move_in_steps $((A_X + 40)) $((A_Y + 30)) "$A_X" "$A_Y"
xdotool mouseup 1
rest_pointer
poll screen_shows panel_as before ||
  fail "the panel differs from its first painting in $(panel_changes before) after A came back"

log "drag A away once more, then the panel away and back"
drag "$A_X" "$A_Y" $((A_X + 40)) $((A_Y + 30))
rest_pointer
wait_screen "the readouts of A's new place" panel_differs before
sleep 0.5
shot away
drag $((PANEL_X + GRIP_DX)) $((PANEL_Y + GRIP_DY)) $((608 + GRIP_DX)) $((208 + GRIP_DY))
rest_pointer
drag $((608 + GRIP_DX)) $((208 + GRIP_DY)) $((PANEL_X + GRIP_DX)) $((PANEL_Y + GRIP_DY))
rest_pointer
poll screen_shows centres_as away ||
  fail "the centre readouts differ in $(centres_changes away) after the panel came back"
