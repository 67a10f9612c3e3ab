#!/usr/bin/env bash
# The dialogs' captions, as the window manager shows them: the close confirmation is titled
# exactly "確認", the help message exactly "Vantor", the application's title. The window manager
# shows _NET_WM_NAME, which wins over WM_NAME, so that is the title checked.
source "$(dirname "$0")/lib.sh"

readonly HELP_BUTTON_X=$((PANEL_X + 126 + 10)) HELP_BUTTON_Y=$((PANEL_Y + 3 + 10))

shown_title() {
  xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

start_vantor

log "the close confirmation's title"
activate "$OVERLAY"
xdotool key --clearmodifiers alt+F4
confirmation_shown() { dialog_window '確認.*' >/dev/null; }
poll confirmation_shown || fail "Alt+F4 showed no confirmation"
problems=""
title=$(shown_title "$(dialog_window '確認.*')")
[ "$title" = '確認' ] || problems+="the confirmation is titled '$title', not '確認'. "
activate "$(dialog_window '確認.*')"
xdotool key --clearmodifiers Escape

log "the help message's title"
confirmation_gone() { ! dialog_window '確認.*' >/dev/null; }
poll confirmation_gone || fail "Escape did not close the confirmation"
xdotool mousemove "$HELP_BUTTON_X" "$HELP_BUTTON_Y" click 1
help_shown() { dialog_window 'Vantor.*' >/dev/null; }
poll help_shown || fail "the ? button showed no help message"
title=$(shown_title "$(dialog_window 'Vantor.*')")
[ "$title" = 'Vantor' ] || problems+="the help message is titled '$title', not 'Vantor'. "
activate "$(dialog_window 'Vantor.*')"
xdotool key --clearmodifiers Return
help_gone() { ! help_shown; }
poll help_gone || fail "Return did not close the help message"
expect "the program ended" vantor_running
[ -z "$problems" ] || fail "$problems"
log "passed"
