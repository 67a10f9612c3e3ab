#!/usr/bin/env bash
# Dragging marker A by its cross: the figure follows the pointer; the released marker is filled
# lime until the pointer leaves it; the leg OA, no longer vertical, turns from red to sky blue,
# and the arc at O follows it.
source "$(dirname "$0")/lib.sh"

readonly TO_X=600 TO_Y=100

start_vantor
drag "$A_X" "$A_Y" "$TO_X" "$TO_Y"

log "the released marker A is a lime square at the drop point"
filled() { [ "$(count_colour screen "$LIME" $((TO_X - 7)) $((TO_Y - 7)) 14 14)" = 196 ]; }
wait_screen "marker A filled lime at ($TO_X,$TO_Y)" filled

log "once the pointer has left, A shows its cross there and nothing is left at its start"
rest_pointer
wait_screen "marker A's cross at ($TO_X,$TO_Y)" cross_at "$TO_X" "$TO_Y"
expect "lime left at A's start" no_lime_near "$A_X" "$A_Y"
expect "marker O moved" cross_at "$O_X" "$O_Y"
expect "marker B moved" cross_at "$B_X" "$B_Y"

log "leg OA runs from O to the new A in sky blue; the old vertical leg is gone"
for i in 1 2 3; do
  x=$((O_X + (TO_X - O_X) * i / 4)) y=$((O_Y + (TO_Y - O_Y) * i / 4))
  expect "no sky-blue leg near ($x,$y)" \
    test "$(count_colour screen "$SKY_BLUE" $((x - 2)) $((y - 2)) 5 5)" -gt 0
done
# The old leg's pixels down to the arc around O (radius 10).
expect "red pixels remain on the old vertical leg" \
  test "$(count_colour screen "$RED" "$O_X" $((A_Y + 7)) 1 $((O_Y - A_Y - 7 - 12)))" = 0

log "the arc runs counter-clockwise from OA, up over the top, to OB"
expect "no arc straight above O" \
  test "$(count_colour screen "$RED" $((O_X - 1)) $((O_Y - 11)) 3 3)" -gt 0
expect "arc pixels below O" \
  test "$(count_colour screen "$RED" $((O_X - 12)) $((O_Y + 1)) 25 12)" = 0
expect "leg OB is no longer all red" \
  test "$(count_colour screen "$RED" $((B_X + 7)) "$O_Y" $((O_X - B_X - 14)) 1)" = $((O_X - B_X - 14))
log "passed"
