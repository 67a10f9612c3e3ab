#!/usr/bin/env bash
# Typing into a coordinate field of the panel places the marker's centre at the typed value;
# a text that is not a whole number places it at 10.
source "$(dirname "$0")/lib.sh"

# The x and y fields of point A, at their centres.
readonly A_X_FIELD_X=$((PANEL_X + 54 + 18)) A_X_FIELD_Y=$((PANEL_Y + 82 + 7))
readonly A_Y_FIELD_X=$((PANEL_X + 97 + 18)) A_Y_FIELD_Y=$((PANEL_Y + 82 + 7))

type_into() {
  xdotool mousemove "$1" "$2" click 1
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 50 "$3"
  rest_pointer
}

start_vantor
log "500 typed into A's x field"
type_into "$A_X_FIELD_X" "$A_X_FIELD_Y" 500
wait_screen "marker A's cross centred on (500,$A_Y)" cross_at 500 "$A_Y"
expect "lime left at A's start" no_lime_near "$A_X" "$A_Y"
expect "marker O moved" cross_at "$O_X" "$O_Y"

log "12.5 typed into A's y field"
type_into "$A_Y_FIELD_X" "$A_Y_FIELD_Y" 12.5
wait_screen "marker A's cross centred on (500,10)" cross_at 500 10
log "passed"
