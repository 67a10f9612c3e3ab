#!/usr/bin/env bash
# Every close request passes the confirmation: Alt+F4 and the panel's "x" button both open it,
# and the overlay leaves the topmost band while it is open; Escape (its "キャンセル") keeps the program running with the overlay unchanged; Return (its
# default "OK") ends the program with exit status 0.
source "$(dirname "$0")/lib.sh"

readonly CLOSE_BUTTON_X=$((PANEL_X + 152 + 10)) CLOSE_BUTTON_Y=$((PANEL_Y + 3 + 10))

# The confirmation is found by the start of its title here; its exact title has its own test.
confirmation_open() { dialog_window '確認.*' >/dev/null; }
confirmation_closed() { ! confirmation_open; }
vantor_ended() { ! vantor_running; }

request_close_with_alt_f4() {
  activate "$OVERLAY"
  xdotool key --clearmodifiers alt+F4
}
request_close_with_button() {
  xdotool mousemove "$CLOSE_BUTTON_X" "$CLOSE_BUTTON_Y" click 1
}

answer_confirmation() {
  local key=$1
  local dialog
  dialog=$(dialog_window '確認.*')
  activate "$dialog"
  xdotool key --clearmodifiers "$key"
}

expect_exit_status_zero() {
  poll vantor_ended || fail "the program still runs after OK"
  local status=0
  wait "$VANTOR_PID" || status=$?
  VANTOR_PID=""
  expect "the program ended with exit status $status, not 0" test "$status" = 0
}

overlay_topmost() { xprop -id "$OVERLAY" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
overlay_not_topmost() { ! overlay_topmost; }

# Everything outside the panel, whose focused edit may show a blinking caret.
overlay_unchanged() {
  local box
  box=$("$PROBE" diff "$WORK/before.ppm" "$WORK/screen.ppm")
  [ "$box" = none ] && return 0
  read -r x y w h <<<"$box"
  ((x >= PANEL_X && y >= PANEL_Y && x + w <= PANEL_X + PANEL_W && y + h <= PANEL_Y + PANEL_H))
}

start_vantor
rest_pointer
shot before

for request in request_close_with_alt_f4 request_close_with_button; do
  log "$request, then Escape"
  "$request"
  poll confirmation_open || fail "$request showed no confirmation"
  poll overlay_not_topmost || fail "the overlay stays in the topmost band above the confirmation"
  answer_confirmation Escape
  poll confirmation_closed || fail "Escape did not close the confirmation"
  poll overlay_topmost || fail "the overlay did not return to the topmost band"
  rest_pointer
  expect "the program ended after Escape" vantor_running
  wait_screen "the overlay as it was before the confirmation" overlay_unchanged
done

log "Alt+F4, then Return"
request_close_with_alt_f4
poll confirmation_open || fail "Alt+F4 showed no confirmation"
answer_confirmation Return
expect_exit_status_zero

log "the panel's x button, then Return"
start_vantor
request_close_with_button
poll confirmation_open || fail "the x button showed no confirmation"
answer_confirmation Return
expect_exit_status_zero
log "passed"
