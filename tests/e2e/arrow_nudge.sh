#!/usr/bin/env bash
# Arrow keys nudge the marker that last received a click by one pixel per key press; with
# Shift they nudge all three markers.
source "$(dirname "$0")/lib.sh"

start_vantor
log "an arrow before any marker was clicked moves nothing"
# Nothing to wait for: a wrong move would show in the steps below, which count from here.
xdotool keydown Right
sleep 0.3
xdotool keyup Right
shot untouched

log "click marker A, then Right three times"
xdotool mousemove "$A_X" "$A_Y" click 1
selected() { [ "$(count_colour screen "$LIME" $((A_X - 7)) $((A_Y - 7)) 14 14)" = 196 ]; }
wait_screen "marker A filled lime after the click" selected
rest_pointer
for step in 1 2 3; do
  nudged() { cross_at $((A_X + step)) "$A_Y"; }
  press_until Right "marker A's cross $step pixels right of its start" nudged
done
expect "marker O moved" cross_at "$O_X" "$O_Y"
expect "marker B moved" cross_at "$B_X" "$B_Y"
shot after_right
# Right of the panel, only marker A's square, the leg OA and the arc at O may have changed.
box=$("$PROBE" diff "$WORK/untouched.ppm" "$WORK/after_right.ppm" $((PANEL_X + PANEL_W)) 0 2000 2000)
read -r x y w h <<<"$box"
((x >= A_X - 12 && y >= A_Y - 7 && x + w <= A_X + 3 + 7 && y + h <= O_Y + 1)) ||
  fail "pixels changed outside marker A, leg OA and the arc: $box"

log "Shift+Up twice moves all three markers up by 2"
for step in 1 2; do
  group_nudged() {
    cross_at "$O_X" $((O_Y - step)) && cross_at $((A_X + 3)) $((A_Y - step)) &&
      cross_at "$B_X" $((B_Y - step))
  }
  press_until shift+Up "all three crosses $step pixels higher" group_nudged
done
log "passed"
