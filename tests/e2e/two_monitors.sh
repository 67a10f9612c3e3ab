#!/usr/bin/env bash
# Two monitors side by side on a 1920 x 1080 screen, the right one primary: the overlay covers
# the primary monitor only and counts its coordinates from that monitor's corner; the panel is
# pulled back onto that monitor; the colour dialog opens on it, across its middle and a third of
# the way down; the overlay follows the primary monitor when it changes; --monitor picks another
# monitor, and an unknown name is refused.
source "$(dirname "$0")/lib.sh"

readonly MX=960  # the right monitor's left edge
xrandr --setmonitor '*R' 960/254x1080/286+960+0 none >/dev/null
xrandr --setmonitor L 960/254x1080/286+0+0 none >/dev/null

geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}
overlay_covers() { [ "$(geometry_of "$OVERLAY")" = "$1" ]; }
# The markers at their start places, counted from the corner (X, Y).
markers_from() {
  local x=$1 y=${2:-0}
  cross_at $((x + O_X)) $((y + O_Y)) && cross_at $((x + A_X)) $((y + A_Y)) &&
    cross_at $((x + B_X)) $((y + B_Y))
}
bare_desktop() { [ "$(count_colour screen "$DESKTOP" "$@")" = $(($3 * $4)) ]; }

log "starting the program"
"$PROBE" fill-root "$DESKTOP"
rest_pointer
"$VANTOR" >"$WORK/vantor.log" 2>&1 &
VANTOR_PID=$!
WAIT_SECONDS=$START_SECONDS poll overlay_window >/dev/null || fail "the overlay window never appeared"
OVERLAY=$(overlay_window)
WAIT_SECONDS=$START_SECONDS wait_screen "the markers counted from the right monitor" markers_from "$MX"
expect "the overlay is not 960x1080 at (960,0): $(geometry_of "$OVERLAY")" overlay_covers "960 0 960 1080"
expect "O's centre is not at screen (1367,206)" cross_at 1367 206
expect "the overlay shows on the left monitor" bare_desktop 0 0 960 1080

log "the panel released past the right edge ends flush with x = 1920"
readonly GRIP_DX=60 GRIP_DY=12
drag $((MX + PANEL_X + GRIP_DX)) $((PANEL_Y + GRIP_DY)) $((1920 - PANEL_W + 40 + GRIP_DX)) $((400 + GRIP_DY))
rest_pointer
panel_flush_right() {
  [ "$(bbox_of screen "!$DESKTOP" 1500 300 420 400)" = "$((1920 - PANEL_W)) 400 $PANEL_W $PANEL_H" ]
}
wait_screen "the panel flush with the right edge at y = 400" panel_flush_right

log "the colour dialog opens across the middle of the right monitor, a third of the way down"
readonly SWATCH_X=$((1920 - PANEL_W + 53)) SWATCH_Y=$((400 + 179))  # 線の色
xdotool mousemove "$SWATCH_X" "$SWATCH_Y" click 1
colour_dialog() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$id" = "$OVERLAY" ] && continue
    xprop -id "$id" WM_CLASS 2>/dev/null | grep -q vantor || continue
    [ "$(xwininfo -id "$id" | awk '/Width:/{print $2}')" -gt 200 ] && echo "$id" && return 0
  done
  return 1
}
poll colour_dialog >/dev/null || fail "the colour dialog never opened"
dialog=$(colour_dialog)
# The outer frame the window manager put around it.
frame=$(xwininfo -id "$dialog" -frame | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
  /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
read -r fx fy fw fh <<<"$frame"
log "dialog frame $frame"
# Placed before the window manager framed it: allow for the frame's title bar and borders.
within() { local d=$(($1 - $2)); [ "${d#-}" -le "$3" ]; }
expect "the dialog is not centred across the right monitor: $frame" within "$fx" $((MX + (960 - fw) / 2)) 8
expect "the dialog's top is not a third of the free height down: $frame" within "$fy" $(((1080 - fh) / 3)) 10
activate "$dialog"
xdotool key Escape
poll sh -c "! xwininfo -id $dialog 2>/dev/null | grep -q IsViewable" || fail "the dialog did not close"

log "a dock takes the top 40 pixels of the right monitor: the overlay moves below it"
"$CLICK_RECORDER" 960x40+960+0 >/dev/null &
OWN_PIDS+=($!)
dock=$(window_named '^click-recorder$') || fail "the dock window never appeared"
xprop -id "$dock" -f _NET_WM_STRUT_PARTIAL 32c \
  -set _NET_WM_STRUT_PARTIAL "0,0,40,0,0,0,0,0,960,1919,0,0"
poll overlay_covers "960 40 960 1040" || fail "the overlay did not leave the dock's strip: $(geometry_of "$OVERLAY")"
wait_screen "the markers counted from (960,40)" markers_from "$MX" 40
xprop -id "$dock" -remove _NET_WM_STRUT_PARTIAL
poll overlay_covers "960 0 960 1080" || fail "the overlay did not take the strip back: $(geometry_of "$OVERLAY")"

log "the left monitor becomes the primary one: the overlay moves there"
xrandr --delmonitor L >/dev/null
xrandr --setmonitor '*L' 960/254x1080/286+0+0 none >/dev/null
poll overlay_covers "0 0 960 1080" || fail "the overlay did not move to the left monitor: $(geometry_of "$OVERLAY")"
wait_screen "the markers counted from the left monitor" markers_from 0
kill "$VANTOR_PID"
wait "$VANTOR_PID" 2>/dev/null || true

log "--monitor R covers the right monitor although L is primary"
"$VANTOR" --monitor R >"$WORK/vantor.log" 2>&1 &
VANTOR_PID=$!
WAIT_SECONDS=$START_SECONDS poll overlay_window >/dev/null || fail "the overlay window never appeared"
OVERLAY=$(overlay_window)
poll overlay_covers "960 0 960 1080" || fail "--monitor R: the overlay covers $(geometry_of "$OVERLAY")"
kill "$VANTOR_PID"
wait "$VANTOR_PID" 2>/dev/null || true
VANTOR_PID=""

log "an unknown monitor is refused with the names, status 2"
status=0
"$VANTOR" --monitor NOPE >"$WORK/out.txt" 2>"$WORK/err.txt" || status=$?
expect "status $status for an unknown monitor" test "$status" = 2
expect "the error does not name the monitors: $(cat "$WORK/err.txt")" \
  grep -q 'no monitor is named "NOPE"; the monitors are: .*L.*R' "$WORK/err.txt"
expect "the error is not one line" test "$(grep -c '^vantor: ' "$WORK/err.txt")" = 1
log "passed"
