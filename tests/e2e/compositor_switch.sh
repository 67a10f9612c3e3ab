#!/usr/bin/env bash
# A compositing manager that starts or stops while the program runs: the overlay follows it
# without restarting. At rest its shapes are exactly what it draws either way. During a drag
# beneath a compositor its key pixels are transparent and it drops the bounding shape until the
# drag ends; without one the bounding shape follows every step. The screen never shows the key
# colour.
source "$(dirname "$0")/lib.sh"

compositor_running() { "$(dirname "$0")/../../scripts/compositor-running.py"; }
compositor_gone() { ! compositor_running; }
[ -z "${COMPOSITOR_PID:-}" ] || fail "this test starts its own compositing manager"

start_vantor
read -r win_w win_h < <(xwininfo -id "$OVERLAY" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')

shape_agrees() {
  "$SHAPE_DUMP" "$OVERLAY" >"$WORK/shape.txt" &&
    "$PROBE" shape "$WORK/screen.ppm" "$DESKTOP" 0 0 "$win_w" "$win_h" \
      <"$WORK/shape.txt" >"$WORK/shape-check.txt"
}
# The bounding shape alone: "whole" when it is the window's own rectangle.
bounding_shape() {
  "$SHAPE_DUMP" "$OVERLAY" | awk -v whole="0 0 $win_w $win_h" '
    /^bounding$/ { on = 1; next } /^input$/ { on = 0 } on { n++; r = $0 }
    END { print (n == 1 && r == whole) ? "whole" : n " rectangles" }'
}
no_key_colour() { [ "$(count_colour screen "$KEY")" = 0 ]; }
check_at_rest() {
  log "shapes and screen $1"
  wait_screen "the shapes matching the pixels $1: $(cat "$WORK/shape-check.txt" 2>/dev/null)" \
    shape_agrees
  expect "no key colour on the screen $1" no_key_colour
}
# Drags marker A from (FROM_X,FROM_Y) to (TO_X,TO_Y) and reports the bounding shape while the
# button is still held, with a screenshot of that moment; then releases.
drag_holding() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4
  xdotool mousemove "$from_x" "$from_y"
  sleep 0.1
  xdotool mousedown 1
  xdotool mousemove $(((from_x + to_x) / 2)) $(((from_y + to_y) / 2))
  sleep 0.05
  xdotool mousemove "$to_x" "$to_y"
  wait_screen "marker A's cross following the held drag to ($to_x,$to_y)" cross_at "$to_x" "$to_y"
  held_bounding=$(bounding_shape)
  expect "no key colour on the screen during the drag" no_key_colour
  xdotool mouseup 1
  rest_pointer
}

check_at_rest "without a compositor"
log "a drag without a compositor keeps the bounding shape"
drag_holding "$A_X" "$A_Y" 500 60
[ "$held_bounding" != whole ] || fail "the bounding shape was lifted without a compositor"

log "a compositing manager starts"
picom --backend xrender --config /dev/null >"$WORK/picom.log" 2>&1 &
picom_pid=$!
OWN_PIDS+=("$picom_pid")
poll compositor_running || fail "picom did not start"
check_at_rest "beneath the compositor"

log "a drag beneath the compositor lifts the bounding shape until it ends"
drag_holding 500 60 600 100
[ "$held_bounding" = whole ] ||
  fail "the bounding shape during a drag beneath the compositor: $held_bounding, not whole"
wait_screen "nothing left where A was" no_lime_near 500 60
check_at_rest "after the drag beneath the compositor"

log "the compositing manager stops"
kill "$picom_pid"
wait "$picom_pid" 2>/dev/null || true
poll compositor_gone || fail "picom did not stop"
drag_holding 600 100 650 120
[ "$held_bounding" != whole ] || fail "the bounding shape was lifted after the compositor stopped"
check_at_rest "after the compositor stopped"
wait_screen "marker A's cross at (650,120)" cross_at 650 120
expect "the program is still running" vantor_running
log "passed"
