#!/usr/bin/env bash
# On a desktop that asks for 200 % (Xft.dpi 192 in the X resources) the panel is drawn twice as
# large, check boxes included, while the markers keep their places in device pixels. Released
# partly off the screen, the large panel is pulled back by the size it is drawn at.
source "$(dirname "$0")/lib.sh"

readonly MIDLIGHT=CACACA
# The line AB switch's box: the left 15 x 17 pixels of the check box at (8, 211) in the panel, at 96 dpi.
readonly BOX_DX=8 BOX_DY=211 BOX_W=15 BOX_H=17
# A bare stretch of the panel's top row at 96 dpi, left of its "?" and "x" buttons.
readonly GRIP_DX=60 GRIP_DY=12
SCREEN_W=$(xwininfo -root | awk '/Width:/{print $2}')
readonly SCREEN_W

# The bounding box "x y w h" of the panel's face, the only pixels of its grey on the screen.
face_of() { bbox_of "$1" "$MIDLIGHT"; }

# The bounding box of the line AB switch's box and mark in a screenshot of the panel at its start place
# drawn at the given scale, relative to the box's corner.
check_box_of() {
  local file=$1 scale=$2 left top x y w h
  left=$((PANEL_X + BOX_DX * scale)) top=$((PANEL_Y + BOX_DY * scale))
  read -r x y w h <<<"$(bbox_of "$file" "!$MIDLIGHT" "$left" "$top" $((BOX_W * scale)) $((BOX_H * scale)))"
  echo "$((x - left)) $((y - top)) $w $h"
}

# Ends the program and waits until its window is gone, so the next start finds only its own.
stop_vantor() {
  kill "$VANTOR_PID"
  wait "$VANTOR_PID" 2>/dev/null || true
  VANTOR_PID=""
  overlay_gone() { ! xwininfo -id "$OVERLAY" >/dev/null 2>&1; }
  poll overlay_gone || fail "the overlay window $OVERLAY outlived its program"
}

log "at 96 dpi"
start_vantor
shot plain
read -r face_x face_y face_w face_h <<<"$(face_of plain)"
read -r box_x box_y box_w box_h <<<"$(check_box_of plain 1)"
stop_vantor

log "the desktop asks for 200 %; marker B starts under the larger panel"
echo "Xft.dpi: 192" | xrdb -nocpp -merge
start_vantor "O A"
shot doubled
expect "the panel's face is not twice as large: $(face_of doubled)" \
  test "$(face_of doubled)" = \
  "$((PANEL_X + 2 * (face_x - PANEL_X))) $((PANEL_Y + 2 * (face_y - PANEL_Y))) $((2 * face_w)) $((2 * face_h))"
expect "the check box is not twice as large: $(check_box_of doubled 2)" \
  test "$(check_box_of doubled 2)" = "$((2 * box_x)) $((2 * box_y)) $((2 * box_w)) $((2 * box_h))"

log "drag the panel past the screen's right edge: it ends flush with it at its drawn size"
bevel=$((2 * (face_x - PANEL_X)))
drag $((PANEL_X + 2 * GRIP_DX)) $((PANEL_Y + 2 * GRIP_DY)) $((SCREEN_W - 30)) $((300 + 2 * GRIP_DY))
rest_pointer
flush_right() {
  [ "$(face_of screen)" = "$((SCREEN_W - bevel - 2 * face_w)) $((300 + bevel)) $((2 * face_w)) $((2 * face_h))" ]
}
wait_screen "the panel flush with the right edge at (x, 300)" flush_right
expect "marker B is not at its start place in device pixels" cross_at "$B_X" "$B_Y"
log "passed"
