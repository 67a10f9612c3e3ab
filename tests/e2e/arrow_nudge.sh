#!/usr/bin/env bash
# Arrow keys nudge the marker that last received a click by one pixel per key press; with
# Shift they nudge all three markers.
source "$(dirname "$0")/lib.sh"

start_vantor
log "arrows before any marker was clicked move nothing"
xdotool key Right
rest_pointer
shot untouched
expect "a marker moved although none was selected" cross_at "$A_X" "$A_Y"

log "click marker A, then Right three times"
xdotool mousemove "$A_X" "$A_Y" click 1
xdotool key Right Right Right
rest_pointer
nudged() { cross_at $((A_X + 3)) "$A_Y"; }
wait_screen "marker A's cross 3 pixels right of its start" nudged
expect "marker O moved" cross_at "$O_X" "$O_Y"
expect "marker B moved" cross_at "$B_X" "$B_Y"
shot after_right
# Right of the panel, only marker A's square, the leg OA and the arc at O may have changed.
box=$("$PROBE" diff "$WORK/untouched.ppm" "$WORK/after_right.ppm" $((PANEL_X + PANEL_W)) 0 2000 2000)
read -r x y w h <<<"$box"
((x >= A_X - 12 && y >= A_Y - 7 && x + w <= A_X + 3 + 7 && y + h <= O_Y + 1)) ||
  fail "pixels changed outside marker A, leg OA and the arc: $box"

log "Shift+Up twice moves all three markers up by 2"
xdotool key shift+Up shift+Up
group_nudged() {
  cross_at "$O_X" $((O_Y - 2)) && cross_at $((A_X + 3)) $((A_Y - 2)) && cross_at "$B_X" $((B_Y - 2))
}
wait_screen "all three crosses 2 pixels higher" group_nudged
log "passed"
