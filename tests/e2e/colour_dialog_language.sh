#!/usr/bin/env bash
# The colour dialog is the platform's, so it speaks the user's language: started with
# LANG=ja_JP.UTF-8, a click on the 線の色 swatch opens a dialog titled "色を選択", Qt's own
# Japanese for "Select Color". Escape cancels it and the program carries on.
source "$(dirname "$0")/lib.sh"

readonly SWATCH_X=$((PANEL_X + 43 + 10)) SWATCH_Y=$((PANEL_Y + 173 + 6))
readonly JAPANESE_TITLE='色を選択'

# The program runs with the language a Japanese desktop session asks for, and no other setting
# that would win over it; the test's own tools keep the test's locale.
cat >"$WORK/vantor-ja" <<WRAPPER
#!/bin/sh
unset LANGUAGE LC_ALL LC_MESSAGES
LANG=ja_JP.UTF-8 exec "$VANTOR" "\$@"
WRAPPER
chmod +x "$WORK/vantor-ja"
VANTOR=$WORK/vantor-ja

shown_title() {
  xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# The first visible window of the program other than the overlay.
program_dialog() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$VANTOR_PID" 2>/dev/null); do
    if [ "$id" != "$OVERLAY" ] && [ -n "$(shown_title "$id")" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
no_program_dialog() { ! program_dialog >/dev/null; }

start_vantor

log "click the 線の色 swatch"
xdotool mousemove "$SWATCH_X" "$SWATCH_Y" click 1
poll program_dialog >/dev/null || fail "a click on the swatch showed no colour dialog"
dialog=$(program_dialog)
title=$(shown_title "$dialog")
log "the colour dialog is titled '$title'"

log "cancel it with Escape"
activate "$dialog"
xdotool key --clearmodifiers Escape
poll no_program_dialog || fail "Escape did not close the colour dialog"
expect "the program ended" vantor_running
[ "$title" = "$JAPANESE_TITLE" ] ||
  fail "the colour dialog is titled '$title', not '$JAPANESE_TITLE'"
log "passed"
