#!/usr/bin/env bash
# A compositing manager that starts or stops while the program runs. Started beneath one, the
# overlay has an alpha channel: its key pixels are transparent, it has no bounding shape and only
# its input shape is what is drawn. When the compositor stops, the bounding shape comes back and
# follows every step of a drag, and when it starts again the overlay goes back to having none.
# Started without one, the overlay has no alpha channel and keeps cutting its key pixels out, also
# once a compositor starts. Throughout, at rest the shapes are exactly what is drawn and the key
# colour never shows.
source "$(dirname "$0")/lib.sh"

compositor_running() { "$(dirname "$0")/../../scripts/compositor-running.py"; }
compositor_gone() { ! compositor_running; }
[ -z "${COMPOSITOR_PID:-}" ] || fail "this test starts its own compositing manager"

picom_pid=""
start_picom() {
  log "a compositing manager starts"
  # shellcheck disable=SC2046 # picom_options prints separate words
  picom $(picom_options) >"$WORK/picom.log" 2>&1 &
  picom_pid=$!
  OWN_PIDS+=("$picom_pid")
  poll compositor_running || fail "picom did not start"
}
stop_picom() {
  log "the compositing manager stops"
  kill "$picom_pid"
  wait "$picom_pid" 2>/dev/null || true
  poll compositor_gone || fail "picom did not stop"
}
window_size() {
  read -r win_w win_h < <(xwininfo -id "$OVERLAY" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
  depth=$(xwininfo -id "$OVERLAY" | awk '/Depth:/{print $2}')
}
shape_agrees() {
  "$SHAPE_DUMP" "$OVERLAY" >"$WORK/shape.txt" &&
    "$PROBE" "$(shape_rule)" "$WORK/screen.ppm" "$DESKTOP" 0 0 "$win_w" "$win_h" \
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
# Drags marker A from (FROM_X,FROM_Y) to (TO_X,TO_Y) and checks the bounding shape while the
# button is still held against EXPECTED ("whole" or "cut"); then releases.
drag_holding() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4 expected=$5 held
  xdotool mousemove "$from_x" "$from_y"
  sleep 0.1
  xdotool mousedown 1
  xdotool mousemove $(((from_x + to_x) / 2)) $(((from_y + to_y) / 2))
  sleep 0.05
  xdotool mousemove "$to_x" "$to_y"
  wait_screen "marker A's cross following the held drag to ($to_x,$to_y)" cross_at "$to_x" "$to_y"
  held=$(bounding_shape)
  expect "no key colour on the screen during the drag" no_key_colour
  xdotool mouseup 1
  rest_pointer
  if [ "$expected" = whole ]; then
    [ "$held" = whole ] || fail "the bounding shape during the drag: $held, not the whole window"
  else
    [ "$held" != whole ] || fail "the bounding shape was dropped during the drag"
  fi
  wait_screen "nothing left where A was" no_lime_near "$from_x" "$from_y"
}

log "started without a compositor"
start_vantor
window_size
[ "$depth" = 24 ] || fail "without a compositor the overlay's depth is $depth, not 24"
check_at_rest "without a compositor"
drag_holding "$A_X" "$A_Y" 500 60 cut
start_picom
check_at_rest "beneath the compositor started later"
drag_holding 500 60 600 100 cut
check_at_rest "after a drag beneath the compositor started later"
kill "$VANTOR_PID"
wait "$VANTOR_PID" 2>/dev/null || true

log "started beneath the compositor"
start_vantor
window_size
[ "$depth" = 32 ] || fail "beneath a compositor the overlay's depth is $depth, not 32"
check_at_rest "beneath the compositor"
drag_holding "$A_X" "$A_Y" 500 60 whole
check_at_rest "after a drag beneath the compositor"
stop_picom
check_at_rest "after the compositor stopped"
drag_holding 500 60 600 100 cut
check_at_rest "after a drag without the compositor"
start_picom
drag_holding 600 100 650 120 whole
check_at_rest "beneath the compositor started again"
expect "the program is still running" vantor_running
log "passed"
