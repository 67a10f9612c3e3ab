#!/usr/bin/env bash
# What the overlay shows right after start: the figure at the start positions, in the start
# colours, and no pixel of the key colour (which would mean the colour key is not applied).
source "$(dirname "$0")/lib.sh"

start_vantor
shot start

log "no pixel of the screen shows the key colour"
expect "key-coloured pixels on screen: $(count_colour start "$KEY")" \
  test "$(count_colour start "$KEY")" = 0

log "leg OA runs straight up from O to A in red, leg OB straight left from O to B"
# The crosses cover the legs' ends: 7 pixels on either side of each centre.
expect "leg OA is not red all along x=$O_X" \
  test "$(count_colour start "$RED" "$O_X" $((A_Y + 7)) 1 $((O_Y - A_Y - 14)))" = $((O_Y - A_Y - 14))
expect "leg OB is not red all along y=$O_Y" \
  test "$(count_colour start "$RED" $((B_X + 7)) "$O_Y" $((O_X - B_X - 14)) 1)" = $((O_X - B_X - 14))
expect "red pixels beyond A or B" \
  test "$(count_colour start "$RED" "$O_X" 0 1 $((A_Y - 7)))$(count_colour start "$RED" 0 "$O_Y" $((B_X - 7)) 1)" = 00

log "each marker shows its lime cross centred on its point"
for point in "$O_X $O_Y" "$A_X $A_Y" "$B_X $B_Y"; do
  # shellcheck disable=SC2086
  expect "no lime cross centred on ($point)" cross_at $point
done

log "the arc of radius 10 is the quarter circle to the upper left of O"
# Quadrants around O, each 12 x 12 and leaving out O's own row and column (the legs).
upper_left=$(bbox_of start "$RED" $((O_X - 12)) $((O_Y - 12)) 12 12)
[ "$upper_left" != none ] || fail "no arc to the upper left of O"
read -r left top width height <<<"$upper_left"
((left >= O_X - 11 && top >= O_Y - 11 && left + width == O_X && top + height == O_Y)) ||
  fail "the arc's pixels to the upper left of O span '$upper_left', not a radius-10 quarter"
arc_pixels=$(count_colour start "$RED" $((O_X - 12)) $((O_Y - 12)) 12 12)
((arc_pixels >= 10)) || fail "only $arc_pixels arc pixels to the upper left of O"
expect "red pixels inside the arc, less than 9 pixels from O" \
  test "$(count_colour start "$RED" $((O_X - 6)) $((O_Y - 6)) 6 6)" = 0
for quadrant in "$((O_X + 1)) $((O_Y - 12))" "$((O_X - 12)) $((O_Y + 1))" "$((O_X + 1)) $((O_Y + 1))"; do
  # shellcheck disable=SC2086
  expect "red pixels in the quadrant at ($quadrant) beside O" \
    test "$(count_colour start "$RED" $quadrant 12 12)" = 0
done
log "passed"
