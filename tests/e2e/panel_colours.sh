#!/usr/bin/env bash
# The panel's colours on screen: its face and its readouts in the system's 3D-light grey, the
# coordinate fields in the window colour, and a raised edge whose light top and left stand out
# from the face. The colours are those of Qt's own palette on a desktop without a theme.
source "$(dirname "$0")/lib.sh"

readonly MIDLIGHT=CACACA WINDOW=FFFFFF LIGHT=FFFFFF DARK=9F9F9F

# Screen pixels of the folded panel at its start place (PANEL_X, PANEL_Y).
readonly FACE_X=$((PANEL_X + 100)) FACE_Y=$((PANEL_Y + 12))  # bare, left of the "?" button
# Inside the x field of O (54,65 37x15) and the whole angle (54,29 28x15), right of their short texts.
readonly FIELD_X=$((PANEL_X + 54 + 33)) FIELD_Y=$((PANEL_Y + 65 + 7))
readonly READOUT_X=$((PANEL_X + 54 + 25)) READOUT_Y=$((PANEL_Y + 29 + 7))

start_vantor
shot panel

expect_colour() {
  local what=$1 x=$2 y=$3 expected=$4 seen
  seen=$(colour_at panel "$x" "$y")
  [ "$seen" = "$expected" ] || fail "$what at ($x,$y) is $seen, not $expected"
}

log "the panel's face and a readout are the 3D-light grey, a coordinate field the window colour"
expect_colour "the panel's face" "$FACE_X" "$FACE_Y" "$MIDLIGHT"
expect_colour "the angle readout Edit3" "$READOUT_X" "$READOUT_Y" "$MIDLIGHT"
expect_colour "the coordinate field zah0x" "$FIELD_X" "$FIELD_Y" "$WINDOW"

log "the raised edge: light at the top and left, dark at the bottom and right"
expect_colour "the top edge" "$FACE_X" "$PANEL_Y" "$LIGHT"
expect_colour "the left edge" "$PANEL_X" "$FACE_Y" "$LIGHT"
expect_colour "the bottom edge" "$FACE_X" $((PANEL_Y + PANEL_H - 1)) "$DARK"
expect_colour "the right edge" $((PANEL_X + PANEL_W - 1)) "$FACE_Y" "$DARK"
expect "the light edge does not stand out from the face" \
  test "$(colour_at panel "$FACE_X" "$PANEL_Y")" != "$(colour_at panel "$FACE_X" "$FACE_Y")"
log "passed"
