#!/usr/bin/env bash
# Under a tiling window manager (i3) the overlay floats by itself: borderless, at the screen's
# origin with the screen's size, above a tiled window, which still takes the clicks on the
# overlay's undrawn pixels.
source "$(dirname "$0")/lib.sh"

i3-msg -t get_version >/dev/null 2>&1 || fail "this test runs under i3 (with-virtual-display.sh --i3)"

"$CLICK_RECORDER" 1000x700+220+80 >"$WORK/clicks.txt" &
OWN_PIDS+=($!)
recorder=$(window_named '^click-recorder$' --onlyvisible) || fail "the click recorder never appeared"
start_vantor

# The overlay's node in i3's tree: its floating state, and its border style.
node_of() {
  i3-msg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("window") == int(sys.argv[1]):
        print(node.get("floating"), node.get("border"))
        return True
    return any(walk(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
walk(json.load(sys.stdin)) or print("none none")' "$1"
}
read -r floating border < <(node_of "$OVERLAY")
expect "the overlay floats (i3: floating $floating)" test "${floating%_on}" != "$floating"
read -r tiled _ < <(node_of "$recorder")
expect "the click recorder is tiled (i3: floating $tiled)" test "$tiled" = auto_off -o "$tiled" = user_off
expect "the overlay has no border (i3: border $border)" test "$border" = none

expect_overlay_covers_screen

# The figure shows above the tiled window, and an undrawn pixel passes the click to it.
expect "marker O's cross shows above the tiled window" screen_shows cross_at "$O_X" "$O_Y"
received() { grep -c "^click $1 $2 1\$" "$WORK/clicks.txt" || true; }
xdotool mousemove 700 500 click 1
poll eval '[ "$(received 700 500)" -ge 1 ]' ||
  fail "the click on the undrawn pixel (700,500) did not reach the tiled window: $(cat "$WORK/clicks.txt")"
log "passed"
