#!/usr/bin/env bash
# The overlay lets clicks on its undrawn (key-coloured) pixels through to the window beneath,
# and takes the clicks on what it draws: a leg, a marker's cross, the panel.
source "$(dirname "$0")/lib.sh"

# The recorder lies under the figure and a large empty stretch of the overlay.
"$CLICK_RECORDER" 1000x700+220+80 >"$WORK/clicks.txt" &
OWN_PIDS+=($!)
window_named '^click-recorder$' --onlyvisible >/dev/null ||
  fail "the click recorder never appeared"
start_vantor

received() { grep -c "^click $1 $2 1\$" "$WORK/clicks.txt" || true; }
click_at() {
  xdotool mousemove "$1" "$2" click 1
}

log "a click on an empty stretch of the overlay reaches the recorder"
click_at 700 500
wait_received() { [ "$(received "$1" "$2")" = 1 ]; }
poll wait_received 700 500 || fail "the click on the key pixel (700,500) did not reach the window beneath"

log "clicks on the red leg OB, on marker B's cross and on the panel stay with the overlay"
click_at 330 "$O_Y"
click_at "$B_X" $((B_Y - 5))
click_at 100 100
rest_pointer
# A last click through the key pixels: once it has arrived, every earlier click has too.
click_at 900 600
poll wait_received 900 600 || fail "the click on the key pixel (900,600) did not reach the window beneath"
expected=$'click 700 500 1\nclick 900 600 1'
actual=$(cat "$WORK/clicks.txt")
[ "$actual" = "$expected" ] || fail "the recorder received other clicks than those on key pixels:
$actual"
expect "the program is still running" vantor_running
log "passed"
