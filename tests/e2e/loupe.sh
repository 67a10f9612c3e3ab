#!/usr/bin/env bash
# The loupe: with a colour pattern on the desktop, Ctrl+Shift+L turns it on, and while marker A
# is held still after a drag the screen shows the 21 x 21 pixels around A's centre as 8 x 8
# blocks, below and right of A.
source "$(dirname "$0")/lib.sh"

# A's centre while held, and the loupe's top-left corner: 10 pixels of source, then 4 of gap.
readonly HOLD_X=600 HOLD_Y=400
readonly LOUPE_X=$((HOLD_X + 10 + 1 + 4)) LOUPE_Y=$((HOLD_Y + 10 + 1 + 4))

# The pattern's colour at a screen pixel, RRGGBB: it tiles the desktop from its origin.
pattern_at() {
  printf '%02X%02X%02X' $((($1 % 256) * 37 % 256)) $((($2 % 256) * 59 % 256)) 128
}

make_pattern() {
  local x y
  {
    printf 'P3\n256 256\n255\n'
    for ((y = 0; y < 256; y++)); do
      for ((x = 0; x < 256; x++)); do
        printf '%d %d 128\n' $((x * 37 % 256)) $((y * 59 % 256))
      done
    done
  } >"$WORK/pattern.ppm"
}

# Blocks away from A's cross, its hover fill and the leg OA, which runs up and left from A.
readonly BLOCKS="18,1 1,18 19,19 16,2 2,16 12,20"

blocks_shown() {
  local block i j
  for block in $BLOCKS; do
    i=${block%,*}
    j=${block#*,}
    [ "$(colour_at screen $((LOUPE_X + i * 8 + 4)) $((LOUPE_Y + j * 8 + 4)))" = \
      "$(pattern_at $((HOLD_X - 10 + i)) $((HOLD_Y - 10 + j)))" ] || return 1
  done
}

start_vantor
make_pattern
# display sets the root window's background and exits with status 1 all the same.
display -window root "$WORK/pattern.ppm" || true
desktop_patterned() { shot && [ "$(colour_at screen 1000 700)" = "$(pattern_at 1000 700)" ]; }
poll desktop_patterned || fail "the desktop never showed the pattern"

log "Ctrl+Shift+L with the overlay active"
activate "$OVERLAY"
xdotool key --clearmodifiers ctrl+shift+l

log "dragging A to ($HOLD_X,$HOLD_Y) and holding it there"
xdotool mousemove "$A_X" "$A_Y"
sleep 0.1
xdotool mousedown 1
for ((step = 1; step <= 8; step++)); do
  xdotool mousemove $((A_X + (HOLD_X - A_X) * step / 8)) $((A_Y + (HOLD_Y - A_Y) * step / 8))
  sleep 0.02
done
# The loupe stays 1.5 s after the last move: look soon, and nudge A back and forth if a busy
# machine was too slow.
shown=no
for ((try = 0; try < 6; try++)); do
  sleep 0.4
  if shot loupe && blocks_shown; then
    shown=yes
    break
  fi
  xdotool mousemove $((HOLD_X + 1)) "$HOLD_Y" sleep 0.05 mousemove "$HOLD_X" "$HOLD_Y"
done
xdotool mouseup 1
[ "$shown" = yes ] || fail "the loupe never showed the pattern's pixels around A as 8 x 8 blocks"
expect "the loupe's grid line" [ "$(colour_at loupe $((LOUPE_X + 8)) $((LOUPE_Y + 3)))" = 808080 ]
expect "the centre pixel's outline" [ "$(colour_at loupe $((LOUPE_X + 84)) $((LOUPE_Y + 80)))" = FF0000 ]
log "passed"
