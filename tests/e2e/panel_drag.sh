#!/usr/bin/env bash
# The panel is dragged by its bare background; released partly off the screen it is pulled
# back to the screen's edge.
source "$(dirname "$0")/lib.sh"

# A bare stretch of the panel's top row, left of its "?" and "x" buttons.
readonly GRIP_DX=60 GRIP_DY=12

# True when the panel's rectangle, and nothing else, differs from the desktop in the given
# region of the screen (one that the figure does not reach).
panel_alone_at() {
  local x=$1 y=$2 region=$3
  # shellcheck disable=SC2086
  [ "$(bbox_of screen "!$DESKTOP" $region)" = "$x $y $PANEL_W $PANEL_H" ]
}

start_vantor
log "drag the panel by its background to (608,408)"
drag $((PANEL_X + GRIP_DX)) $((PANEL_Y + GRIP_DY)) $((608 + GRIP_DX)) $((408 + GRIP_DY))
rest_pointer
wait_screen "the panel at (608,408)" panel_alone_at 608 408 "450 250 830 550"
expect "the panel's old place is not bare desktop" \
  test "$(count_colour screen "$DESKTOP" "$PANEL_X" "$PANEL_Y" "$PANEL_W" "$PANEL_H")" = $((PANEL_W * PANEL_H))
expect "the figure moved with the panel" cross_at "$A_X" "$A_Y"

log "drag it 30 pixels past the screen's left edge: it ends flush with the edge"
drag $((608 + GRIP_DX)) $((408 + GRIP_DY)) $((GRIP_DX - 30)) $((408 + GRIP_DY))
rest_pointer
wait_screen "the panel at (0,408)" panel_alone_at 0 408 "0 250 1280 550"
log "passed"
