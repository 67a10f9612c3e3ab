#!/usr/bin/env bash
# Unfolding the panel and ticking the circumcircle switch draws the circumcircle of OAB with a
# cross at its centre; folding the panel again hides it although the switch stays ticked.
source "$(dirname "$0")/lib.sh"

readonly FOLD_X=$((PANEL_X + 152 + 10)) FOLD_Y=$((PANEL_Y + 210 + 10))
readonly CIRCUMCIRCLE_BOX_X=$((PANEL_X + 8 + 6)) CIRCUMCIRCLE_BOX_Y=$((PANEL_Y + 336 + 8))
readonly UNFOLDED_H=560

# For the start positions the angle at O is right, so the circumcentre is the midpoint of AB,
# (331, 110.5), and the radius is |AB| / 2 = sqrt(152^2 + 191^2) / 2.
circle_points() {
  awk 'BEGIN {
    r = sqrt(152 * 152 + 191 * 191) / 2
    n = split("-135 -45 0 45 90 135 180", degrees, " ")  # -90 lies above the screen
    for (i = 1; i <= n; i++) {
      a = degrees[i] * atan2(0, -1) / 180
      printf "%d %d\n", 331 + r * cos(a) + 0.5, 110.5 + r * sin(a) + 0.5
    }
  }'
}

red_near() { [ "$(count_colour screen "$RED" $(($1 - 2)) $(($2 - 2)) 5 5)" -gt 0 ]; }
circle_drawn() {
  local x y
  while read -r x y; do
    red_near "$x" "$y" || return 1
  done < <(circle_points)
}
no_circle() {
  local x y
  while read -r x y; do
    red_near "$x" "$y" && return 1
  done < <(circle_points)
  return 0
}
panel_height_is() {
  # The panel's lower edge: its last row differs from the desktop, the row below does not.
  [ "$(count_colour screen "$DESKTOP" "$PANEL_X" $((PANEL_Y + $1 - 1)) "$PANEL_W" 1)" = 0 ] &&
    [ "$(count_colour screen "$DESKTOP" "$PANEL_X" $((PANEL_Y + $1)) "$PANEL_W" 1)" = "$PANEL_W" ]
}

start_vantor
expect "the folded panel is not $PANEL_H high" panel_height_is "$PANEL_H"
expect "a circle before the switch was ticked" no_circle

log "unfold the panel"
xdotool mousemove "$FOLD_X" "$FOLD_Y" click 1
rest_pointer
wait_screen "the panel unfolded to $UNFOLDED_H" panel_height_is "$UNFOLDED_H"

log "tick the circumcircle switch"
xdotool mousemove "$CIRCUMCIRCLE_BOX_X" "$CIRCUMCIRCLE_BOX_Y" click 1
rest_pointer
wait_screen "the circumcircle through O, A and B" circle_drawn
# Around the centre only the cross: its strokes reach 5 pixels either way, each coordinate
# rounded half to even (110.5 -> 110, 105.5 -> 106, 115.5 -> 116), the end pixel left out.
centre=$(bbox_of screen "$RED" 311 90 41 41)
expect "red around the circumcentre spans '$centre', not the cross 326 106 10 10" \
  test "$centre" = "326 106 10 10"
expect "the circumcentre's cross is not two strokes" \
  test "$(count_colour screen "$RED" 326 110 10 1)/$(count_colour screen "$RED" 331 106 1 10)/$(count_colour screen "$RED" 311 90 41 41)" = "10/10/19"

log "fold the panel again: the circle goes, the switch stays ticked"
xdotool mousemove "$FOLD_X" "$FOLD_Y" click 1
rest_pointer
folded_without_circle() { panel_height_is "$PANEL_H" && no_circle; }
wait_screen "the folded panel and no circumcircle" folded_without_circle
expect "the circumcentre's cross is still drawn" test "$(count_colour screen "$RED" 311 90 41 41)" = 0

log "unfold once more: the circle returns"
xdotool mousemove "$FOLD_X" "$FOLD_Y" click 1
rest_pointer
wait_screen "the circumcircle back after unfolding" circle_drawn
log "passed"
