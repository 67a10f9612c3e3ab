#!/usr/bin/env bash
# A pointer that rests on a marker: the whole 14 x 14 square turns aqua and stays so, also once
# the marker's hint has appeared, and a press anywhere in the square drags the marker. A quick
# drag, whose moves reach the program merged, leaves the released marker lime. A pointer the
# overlay appears under, without moving, gets the same aqua square.
source "$(dirname "$0")/lib.sh"

aqua_square_at() { [ "$(count_colour screen "$AQUA" $(($1 - 7)) $(($2 - 7)) 14 14)" = 196 ]; }
lime_square_at() { [ "$(count_colour screen "$LIME" $(($1 - 7)) $(($2 - 7)) 14 14)" = 196 ]; }
# True while a hint (a tool-tip window) is on screen.
hint_shown() {
  local id
  for id in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP &&
      xwininfo -id "$id" | grep -q IsViewable && return 0
  done
  return 1
}

start_vantor

log "the pointer rests on O's cross: the square turns aqua"
xdotool mousemove "$O_X" "$O_Y"
wait_screen "O's square filled aqua" aqua_square_at "$O_X" "$O_Y"
log "the hint appears, and the square stays aqua"
poll hint_shown || fail "O's hint never appeared"
sleep 0.5
shot
expect "O's square lost its aqua fill once the hint showed" aqua_square_at "$O_X" "$O_Y"

log "a press on the square off the cross drags O"
xdotool mousemove $((O_X - 5)) $((O_Y - 5))
sleep 0.1
drag $((O_X - 5)) $((O_Y - 5)) $((O_X + 95)) $((O_Y + 95))
wait_screen "O dropped at ($((O_X + 100)),$((O_Y + 100))), filled lime" \
  lime_square_at $((O_X + 100)) $((O_Y + 100))

log "a quick drag of A, its moves merged: A stays lime after the release"
xdotool mousemove "$A_X" "$A_Y" sleep 0.2 mousedown 1 mousemove 600 300 mousemove 700 320 mouseup 1
wait_screen "A filled lime at (700,320)" lime_square_at 700 320
sleep 0.5
shot
expect "A's lime fill was wiped after the release" lime_square_at 700 320

log "the overlay appears under a resting pointer: B's square turns aqua without a move"
rest_pointer
wait_screen "A's cross at (700,320)" cross_at 700 320
xdotool windowunmap --sync "$OVERLAY"
xdotool mousemove "$B_X" "$B_Y"
sleep 0.2
xdotool windowmap "$OVERLAY"
wait_screen "B's square filled aqua" aqua_square_at "$B_X" "$B_Y"
log "passed"
