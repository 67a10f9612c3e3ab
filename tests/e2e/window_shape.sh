#!/usr/bin/env bash
# The overlay's X shape is exactly what it draws: its bounding shape covers every pixel that
# differs from the desktop beneath and no other, and its input shape is the same region. Beneath a
# compositing manager the window is shown whole and its input shape alone is that region, shared
# by the window manager's frame around it. Checked at start, with a marker's hover fill, and after
# a drag has moved the figure.
source "$(dirname "$0")/lib.sh"

start_vantor
expect_overlay_covers_screen

rule=$(shape_rule)
frame=$(xwininfo -tree -id "$OVERLAY" | awk '/Parent window id:/{print $4}')
input_shape() { "$SHAPE_DUMP" "$1" | sed -n '/^input$/,$p'; }
# Where the window has no bounding shape, the frame around it must not take the clicks either.
frame_shares_input() {
  [ "$rule" = shape ] || [ "$(input_shape "$frame")" = "$(input_shape "$OVERLAY")" ]
}
shape_matches_screen() {
  "$SHAPE_DUMP" "$OVERLAY" >"$WORK/shape.txt" &&
    "$PROBE" "$rule" "$WORK/screen.ppm" "$DESKTOP" 0 0 "$OVERLAY_W" "$OVERLAY_H" \
      <"$WORK/shape.txt" >"$WORK/shape-check.txt" &&
    { frame_shares_input || { echo "the frame's input shape differs" >"$WORK/shape-check.txt"; false; }; }
}
check_shape() {
  local state=$1
  log "shape $state"
  # The shape follows each repaint; poll until screenshot and shape agree, then report.
  wait_screen "the shape matching the pixels $state: $(cat "$WORK/shape-check.txt" 2>/dev/null)" \
    shape_matches_screen
}

check_shape "at start"

log "hovering marker B fills its square aqua"
xdotool mousemove "$B_X" $((B_Y - 3))
hovered() { [ "$(count_colour screen "$AQUA" $((B_X - 7)) $((B_Y - 7)) 14 14)" = 196 ]; }
wait_screen "marker B filled aqua under the pointer" hovered
check_shape "with marker B hovered"

log "dragging marker A to (600,100)"
drag "$A_X" "$A_Y" 600 100
rest_pointer
wait_screen "marker A's cross at (600,100)" cross_at 600 100
check_shape "after the drag"
log "passed"
