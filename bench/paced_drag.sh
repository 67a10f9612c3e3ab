#!/usr/bin/env bash
# The CPU that one pointer move of a drag of marker A costs, seen from outside, as a user's drag
# arrives: the program starts as a user starts it, then the X server's test extension (xdotool)
# presses A and moves it one or two pixels every PACED_INTERVAL seconds (0.008: a 125 Hz mouse),
# PACED_MOVES times (600). The CPU time (utime + stime) that the program, the X server
# (XVFB_PID) and the compositing manager (COMPOSITOR_PID, when set) use from the press until the
# moves have been handled is divided by the number of moves. PACED_UNFOLDED=1 unfolds the panel
# and switches on line AB and every centre and circle first.
# Runs on a virtual display of scripts/with-virtual-display.sh with the end-to-end scripts' six
# arguments; prints "program_cpu_ms=… server_cpu_ms=… compositor_cpu_ms=… cpu_ms=…" per move.
source "$(dirname "$0")/../tests/e2e/lib.sh"

moves=${PACED_MOVES:-600}
interval=${PACED_INTERVAL:-0.008}
[ -n "${XVFB_PID:-}" ] || fail "XVFB_PID is not set: run this through scripts/with-virtual-display.sh"

# The panel's fold button and its switches, from the panel's top-left corner.
readonly FOLD_X=$((PANEL_X + 152 + 10)) FOLD_Y=$((PANEL_Y + 210 + 10))
readonly UNFOLDED_H=560
readonly SWITCH_ROWS="211 239 288 336 385 434"

# utime + stime of a process, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

panel_height_is() {
  [ "$(count_colour screen "$DESKTOP" "$PANEL_X" $((PANEL_Y + $1 - 1)) "$PANEL_W" 1)" = 0 ] &&
    [ "$(count_colour screen "$DESKTOP" "$PANEL_X" $((PANEL_Y + $1)) "$PANEL_W" 1)" = "$PANEL_W" ]
}

start_vantor
if [ "${PACED_UNFOLDED:-0}" = 1 ]; then
  xdotool mousemove "$FOLD_X" "$FOLD_Y" click 1
  rest_pointer
  wait_screen "the panel unfolded to $UNFOLDED_H" panel_height_is "$UNFOLDED_H"
  for row in $SWITCH_ROWS; do
    xdotool mousemove $((PANEL_X + 8 + 6)) $((PANEL_Y + row + 8)) click 1
  done
  rest_pointer
  sleep 0.5
fi

# The same path as window_drag_bench: one pixel right and one down per move, folding back.
path=()
for ((i = 0; i < moves; i++)); do
  path+=(mousemove $((500 + i % 200)) $((100 + i % 150)) sleep "$interval")
done
xdotool mousemove "$A_X" "$A_Y"
sleep 0.3
processes=("$VANTOR_PID" "$XVFB_PID" ${COMPOSITOR_PID:+"$COMPOSITOR_PID"})
before=()
for pid in "${processes[@]}"; do before+=("$(ticks "$pid")"); done
xdotool mousedown 1 "${path[@]}"
# What the last moves left to do, the program, the server and the compositor finish meanwhile.
sleep 0.3
used=()
for i in "${!processes[@]}"; do used+=($(($(ticks "${processes[$i]}") - before[i]))); done
xdotool mouseup 1
a_moved() { ! cross_at "$A_X" "$A_Y"; }
expect "A did not move" screen_shows a_moved

tick_ms=$(awk -v hz="$(getconf CLK_TCK)" 'BEGIN { print 1000 / hz }')
awk -v moves="$moves" -v ms="$tick_ms" -v program="${used[0]}" -v server="${used[1]}" \
  -v compositor="${used[2]:-}" 'BEGIN {
    sum = program + server + compositor
    printf "program_cpu_ms=%.4f server_cpu_ms=%.4f", program * ms / moves, server * ms / moves
    if (compositor != "") printf " compositor_cpu_ms=%.4f", compositor * ms / moves
    printf " cpu_ms=%.4f\n", sum * ms / moves
  }'
