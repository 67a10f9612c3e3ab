#!/usr/bin/env bash
# Runs the program through XWayland on one Wayland compositor and checks what a user of that
# desktop sees: the overlay covers the output; clicks on undrawn pixels reach the native Wayland
# window or the X11 window beneath; a drag of marker A moves it and the readouts follow; a typed
# coordinate moves a marker; the close button and its confirmation end the program with status
# 0. On sway also ten drags of A in a row.
#
# Usage: run.sh COMPOSITOR VANTOR CLICK_RECORDER PIXEL_PROBE VIRTUAL_POINTER ARTIFACT_DIR
#   COMPOSITOR is mutter, kwin or sway. Run inside a D-Bus session (dbus-run-session), which
#   the accessibility bus the readouts are read through starts on; sway as an ordinary user.
#   One run at a time per user: the accessibility bus keeps its address in the user's home.
# Exit status 0 when every check passed, 1 otherwise.
set -euo pipefail

if [ $# -ne 6 ]; then
  echo "usage: $0 COMPOSITOR VANTOR CLICK_RECORDER PIXEL_PROBE VIRTUAL_POINTER ARTIFACT_DIR" >&2
  exit 2
fi
COMPOSITOR=$1 VANTOR=$2 CLICK_RECORDER=$3 PROBE=$4 VIRTUAL_POINTER=$5 ARTIFACTS=$6
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
source "$here/compositors.sh"

# Positions in the overlay's client pixels: the markers' centres at start, the close button on
# the panel and the field of A's x coordinate (as tests/e2e/close_confirmation.sh and
# coordinate_entry.sh find them).
readonly O_X=407 O_Y=206 A_X=407 A_Y=15 B_X=255 B_Y=206
readonly CLOSE_X=$((8 + 152 + 10)) CLOSE_Y=$((8 + 3 + 10))
readonly A_X_FIELD_X=$((8 + 54 + 18)) A_X_FIELD_Y=$((8 + 82 + 7))
# An undrawn pixel of the overlay, far from the figure and the panel, for clicks through it.
readonly THROUGH_X=760 THROUGH_Y=520

start_compositor

VANTOR_PID=""
OVERLAY=""
ORIGIN_X=0 ORIGIN_Y=0
overlay_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$VANTOR_PID" 2>/dev/null); do
    if [ "$(xwininfo -id "$id" | awk '/Width:/{print $2}')" -gt 400 ]; then
      OVERLAY=$id
      return 0
    fi
  done
  return 1
}
overlay_geometry() { xwininfo -id "$OVERLAY" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'; }

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$VANTOR" >"$WORK/vantor.log" 2>&1 &
VANTOR_PID=$!
OWN_PIDS+=("$VANTOR_PID")
WAIT_SECONDS=$START_SECONDS poll overlay_window || fail_setup "the overlay window never appeared"
read -r ORIGIN_X ORIGIN_Y _ _ < <(overlay_geometry)
# Screen position of a point given in the overlay's pixels.
at() { echo $((ORIGIN_X + $1)) $((ORIGIN_Y + $2)); }
WAIT_SECONDS=$START_SECONDS poll shows_cross_at $(at $O_X $O_Y) ||
  fail_setup "the overlay never showed marker O at its start position ($(at $O_X $O_Y))"

readouts() { python3 "$here/readouts.py" "$VANTOR_PID" "$WAIT_SECONDS" "$@"; }

covers_output() {
  local geometry
  geometry=$(overlay_geometry)
  EXPECTED="the overlay at 0,0, ${OUTPUT_W}x$OUTPUT_H (x y w h: 0 0 $OUTPUT_W $OUTPUT_H)"
  SEEN="x y w h: $geometry"
  if [ "$COMPOSITOR" = sway ]; then
    local floating
    floating=$(swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, floating):
    if node.get("window") == int(sys.argv[1]):
        print("floating" if floating else "tiled", node["rect"]["x"], node["rect"]["y"],
              node["rect"]["width"], node["rect"]["height"])
    for child in node.get("nodes", []):
        walk(child, False)
    for child in node.get("floating_nodes", []):
        walk(child, True)
walk(json.load(sys.stdin), False)' "$OVERLAY")
    EXPECTED="$EXPECTED, floating in sway at 0 0 $OUTPUT_W $OUTPUT_H"
    SEEN="$SEEN, in sway: ${floating:-not in the tree}"
    [ "$floating" = "floating 0 0 $OUTPUT_W $OUTPUT_H" ] || return 1
  fi
  [ "$geometry" = "0 0 $OUTPUT_W $OUTPUT_H" ]
}

# True when the overlay (still) covers the click-through point, so that a click there passes
# through it rather than landing on a window beside it.
overlay_covers_through_point() {
  local x y w h
  read -r x y w h < <(overlay_geometry)
  ((x <= ORIGIN_X + THROUGH_X && ORIGIN_X + THROUGH_X < x + w && y <= ORIGIN_Y + THROUGH_Y &&
    ORIGIN_Y + THROUGH_Y < y + h)) && return 0
  SEEN="the overlay at x y w h $x $y $w $h no longer covers the point; "
  return 1
}

wev_presses() { grep -c 'button: 272 (left), state: 1 (pressed)' "$WORK/wev.log" || true; }
click_reaches_native_window() {
  EXPECTED="wev, a native Wayland window beneath, gets the click at $(at $THROUGH_X $THROUGH_Y)"
  shot before-wev
  spawn wev stdbuf -oL wev
  local wev_pid=$LAST_PID
  wev_shown() { shot with-wev && [ "$("$PROBE" diff "$WORK/before-wev.ppm" "$WORK/with-wev.ppm")" != none ]; }
  if ! poll wev_shown; then
    SEEN="no wev window on the screen"
    kill "$wev_pid"
    return 1
  fi
  local area before
  area=$("$PROBE" diff "$WORK/before-wev.ppm" "$WORK/with-wev.ppm")
  if ! overlay_covers_through_point; then
    kill "$wev_pid"
    return 1
  fi
  before=$(wev_presses)
  click $(at $THROUGH_X $THROUGH_Y)
  wev_clicked() { [ "$(wev_presses)" -gt "$before" ]; }
  local status=0
  poll wev_clicked || status=1
  SEEN+="wev's window at x y w h $area; it reported $(($(wev_presses) - before)) left presses"
  kill "$wev_pid"
  return "$status"
}

click_reaches_x11_window() {
  EXPECTED="the X11 click recorder beneath gets 'click $(at $THROUGH_X $THROUGH_Y) 1'"
  spawn clicks "$CLICK_RECORDER" 1000x700+220+80
  local recorder_pid=$LAST_PID
  recorder_shown() { xdotool search --onlyvisible --name '^click-recorder$' >/dev/null 2>&1; }
  if ! poll recorder_shown; then
    SEEN="no click recorder window"
    kill "$recorder_pid"
    return 1
  fi
  sleep 0.5
  if ! overlay_covers_through_point; then
    kill "$recorder_pid"
    return 1
  fi
  local expected
  expected="click $(at $THROUGH_X $THROUGH_Y) 1"
  click $(at $THROUGH_X $THROUGH_Y)
  recorded() { grep -qx "$expected" "$WORK/clicks.log"; }
  local status=0
  poll recorded || status=1
  local id
  id=$(xdotool search --onlyvisible --name '^click-recorder$' | head -n 1)
  SEEN+="the recorder at $(xwininfo -id "$id" | awk '/Absolute upper-left/{printf "%s ", $4}')"
  SEEN+="recorded: $(tr '\n' ';' <"$WORK/clicks.log")"
  kill "$recorder_pid"
  return "$status"
}

# Drags A from where the readouts say it is to (X, Y); checks the screen (A's cross, or its
# square filled while it counts as hovered) and the readouts.
drag_a_to() {
  local to_x=$1 to_y=$2 from_x from_y
  read -r from_x from_y < <(readouts "座標A x=?" "座標A y=?" | sed 's/^.*=//' | tr '\n' ' ')  || true
  EXPECTED="A dragged from ($from_x,$from_y) to ($to_x,$to_y): its cross there, readouts 座標A $to_x,$to_y"
  if ! [[ $from_x =~ ^[0-9]+$ && $from_y =~ ^[0-9]+$ ]]; then
    SEEN="A's position could not be read through the accessibility bus"
    return 1
  fi
  drag $(at "$from_x" "$from_y") $(at "$to_x" "$to_y")
  local status=0 seen
  seen=$(readouts "座標A x=$to_x" "座標A y=$to_y") || status=1
  poll shows_marker_at $(at "$to_x" "$to_y") || status=1
  SEEN="readouts: $(tr '\n' ' ' <<<"$seen"); lime around the target: $(lime_near $(at "$to_x" "$to_y"))"
  return "$status"
}

drag_moves_a() {
  drag_a_to 507 106 || return 1
  local seen
  EXPECTED="after the drag, the angle 135 and its complement 225"
  seen=$(readouts "角度（度）=135" "360-角度（度）=225") && return 0
  SEEN=$(tr '\n' ' ' <<<"$seen")
  return 1
}

# After the drag the pointer has moved on to an undrawn pixel: A no longer counts as hovered and
# shows its cross again, as on X11.
pointer_leaving_clears_hover() {
  EXPECTED="A's cross at (507,106) once the pointer has left it for an undrawn pixel"
  poll shows_cross_at $(at 507 106) && return 0
  local filled=no
  filled_at screen $(at 507 106) && filled=yes
  SEEN="A filled lime: $filled; the pointer is at $(at 547 146); the X server places it at"
  SEEN+=" $(xdotool getmouselocation 2>/dev/null)"
  return 1
}

typed_coordinate_moves_a() {
  local a_y
  a_y=$(readouts "座標A y=?" | sed -n 's/^座標A y=//p' || true)
  EXPECTED="600 typed into A's x field: A's cross at (600,$a_y), readout 座標A x=600"
  click $(at $A_X_FIELD_X $A_X_FIELD_Y)
  sleep 0.3
  press_key ctrl+a
  type_text 600
  gesture move $(at 1200 760)
  local status=0 seen
  seen=$(readouts "座標A x=600") || status=1
  poll shows_cross_at $(at 600 "$a_y") || status=1
  SEEN="readout $seen; lime around the target: $(lime_near $(at 600 "$a_y"))"
  return "$status"
}

ten_drags_move_a() {
  local i moved=0 seen=""
  for ((i = 1; i <= 10; i++)); do
    if drag_a_to $((500 + i % 2 * 100)) $((300 + i * 10)); then
      moved=$((moved + 1))
    else
      seen+=" drag $i: $SEEN;"
    fi
  done
  EXPECTED="each of ten drags in a row moves A"
  SEEN="$moved of 10 drags moved A;$seen"
  [ "$moved" = 10 ]
}

confirmation() {
  local ids
  ids=$(xdotool search --onlyvisible --name '^確認' 2>/dev/null) && [ -n "$ids" ] && echo "${ids%%$'\n'*}"
}
close_button_ends_program() {
  EXPECTED="the close button opens the confirmation; Return ends the program with status 0"
  gesture move $(at 1200 760)
  click $(at $CLOSE_X $CLOSE_Y)
  local dialog
  dialog=$(poll confirmation) || { SEEN="no confirmation window"; return 1; }
  focus_window "$dialog"
  sleep 0.3
  press_key Return
  vantor_ended() { ! kill -0 "$VANTOR_PID" 2>/dev/null; }
  poll vantor_ended || { SEEN="the program still runs after Return"; return 1; }
  local status=0
  wait "$VANTOR_PID" || status=$?
  SEEN="exit status $status"
  [ "$status" = 0 ]
}

check covers_output covers_output
check click_reaches_native_window click_reaches_native_window
check click_reaches_x11_window click_reaches_x11_window
check drag_moves_a drag_moves_a
# Under sway XWayland reports no leave when the pointer goes from the overlay to a place no X
# window takes: the X server keeps the pointer on the marker, so no X client can tell.
leave_known=""
[ "$COMPOSITOR" = sway ] &&
  leave_known="XWayland under sway reports no leave; the marker stays highlighted until the pointer returns"
check pointer_leaving_clears_hover pointer_leaving_clears_hover "$leave_known"
[ "$COMPOSITOR" = sway ] && check ten_drags_move_a ten_drags_move_a
check typed_coordinate_moves_a typed_coordinate_moves_a
check close_button_ends_program close_button_ends_program

if ((${#FAILED_CHECKS[@]} > 0)); then
  echo "FAIL [$COMPOSITOR] ${#FAILED_CHECKS[@]} checks failed: ${FAILED_CHECKS[*]}" >&2
  exit 1
fi
echo "PASS [$COMPOSITOR] every check"
