# Shared by the end-to-end scripts; sourced, never run. Each script runs on its own virtual
# display (scripts/with-virtual-display.sh) and is called with the same six arguments:
#   SCRIPT VANTOR CLICK_RECORDER SHAPE_DUMP PIXEL_PROBE KEY_REPEAT ARTIFACT_DIR
# All coordinates are screen pixels. The overlay covers the work area, which on the bare
# openbox desktop is the whole screen, so window client pixels and screen pixels coincide.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

if [ $# -ne 6 ]; then
  echo "usage: $0 VANTOR CLICK_RECORDER SHAPE_DUMP PIXEL_PROBE KEY_REPEAT ARTIFACT_DIR" >&2
  exit 2
fi
VANTOR=$1
CLICK_RECORDER=$2
SHAPE_DUMP=$3
PROBE=$4
KEY_REPEAT=$5
ARTIFACTS=$6

# Colours as the screen shows them, RRGGBB.
readonly KEY=FF00FF
readonly RED=FF0000
readonly LIME=00FF00
readonly SKY_BLUE=A6CAF0
readonly AQUA=00FFFF
# The desktop's colour during the tests: one that the program never draws, so every pixel of
# another colour belongs to the program (or to a window the test opened).
readonly DESKTOP=123456

# The markers' centres at start.
readonly O_X=407 O_Y=206 A_X=407 A_Y=15 B_X=255 B_Y=206
# The panel's top-left corner at start and its folded size.
readonly PANEL_X=8 PANEL_Y=8 PANEL_W=178 PANEL_H=235
# A desktop pixel far from everything the program draws, where the pointer rests between actions.
readonly REST_X=1200 REST_Y=760

# How long to wait for the program to react, and for it to start (longer: on a loaded machine
# a Qt program can take seconds to show its first frame).
WAIT_SECONDS=${E2E_WAIT_SECONDS:-15}
START_SECONDS=${E2E_START_SECONDS:-40}
WORK=$(mktemp -d)
VANTOR_PID=""
OVERLAY=""
OWN_PIDS=()

cleanup() {
  local status=$?
  if [ "$status" -ne 0 ] && [ -f "$WORK/screen.ppm" ]; then
    mkdir -p "$ARTIFACTS"
    convert "$WORK/screen.ppm" "$ARTIFACTS/last-screen.png" 2>/dev/null &&
      echo "last screenshot: $ARTIFACTS/last-screen.png" >&2
  fi
  if [ -n "$VANTOR_PID" ] && kill -0 "$VANTOR_PID" 2>/dev/null; then
    kill "$VANTOR_PID" 2>/dev/null || true
    kill -CONT "$VANTOR_PID" 2>/dev/null || true  # in case a test left it stopped
  fi
  for pid in "${OWN_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$WORK"
  exit "$status"
}
trap cleanup EXIT
# A command that fails outside a test's own checks stops the script (set -e); say which one.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

log() {
  echo "-- [${SECONDS}s] $*"
}

# Runs a command until it succeeds or WAIT_SECONDS have passed; returns its last status.
poll() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while true; do
    "$@" && return 0
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Xvfb resets itself, dropping the desktop's colour and refusing connections for a while,
# whenever its last client disconnects; and the display script's openbox may have lost that
# race. Keep one connection open for the whole test (xprop -spy stays connected until killed),
# then make sure that a window manager runs: without one there is no work area, no focus
# handling and no Alt+F4.
ensure_display() {
  local holder deadline=$((SECONDS + WAIT_SECONDS))
  while true; do
    xprop -root -spy _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 &
    holder=$!
    sleep 0.3
    if kill -0 "$holder" 2>/dev/null; then
      OWN_PIDS+=("$holder")
      break
    fi
    [ "$SECONDS" -ge "$deadline" ] && fail "cannot keep a connection to the display $DISPLAY"
  done
  "$KEY_REPEAT" off
  window_manager_running && return 0
  log "no window manager running; starting openbox"
  local started=0
  start_openbox && started=1
  OWN_PIDS+=("$OPENBOX_PID")
  ((started)) || fail "openbox did not start"
}

# The probe's rule for the overlay's shapes: beneath a compositing manager a window with an alpha
# channel is shown whole and only its input shape follows what is drawn ("input-shape"); otherwise
# both shapes do ("shape").
shape_rule() {
  if [ "$(xwininfo -id "$OVERLAY" | awk '/Depth:/{print $2}')" = 32 ] &&
    "$(dirname "${BASH_SOURCE[0]}")/../../scripts/compositor-running.py"; then
    echo input-shape
  else
    echo shape
  fi
}

# Takes a screenshot into $WORK/screen.ppm, and also into $WORK/NAME.ppm when a name is given.
shot() {
  "$PROBE" grab "$WORK/screen.ppm"
  if [ $# -gt 0 ]; then cp "$WORK/screen.ppm" "$WORK/$1.ppm"; fi
}

# Screenshot queries; FILE is a name given to shot, or "screen" for the latest.
colour_at() { "$PROBE" at "$WORK/$1.ppm" "$2" "$3"; }
count_colour() { "$PROBE" count "$WORK/$1.ppm" "${@:2}"; }
bbox_of() { "$PROBE" bbox "$WORK/$1.ppm" "${@:2}"; }

# True when the latest screenshot shows the bare cross glyph of a marker centred on (X, Y): the
# 14 x 14 square's row 7 and column 7 in lime, and nothing else lime within 3 pixels around it.
cross_at() {
  local x=$1 y=$2
  [ "$(bbox_of screen "$LIME" $((x - 10)) $((y - 10)) 21 21)" = "$((x - 7)) $((y - 7)) 14 14" ] &&
    [ "$(count_colour screen "$LIME" $((x - 7)) "$y" 14 1)" = 14 ] &&
    [ "$(count_colour screen "$LIME" "$x" $((y - 7)) 1 14)" = 14 ] &&
    [ "$(count_colour screen "$LIME" $((x - 10)) $((y - 10)) 21 21)" = 27 ]
}

# True when the latest screenshot shows a cross glyph centred on each point, given as X Y pairs.
crosses_at() {
  while (($# >= 2)); do
    cross_at "$1" "$2" || return 1
    shift 2
  done
}

# True when nothing lime lies within 10 pixels of (X, Y).
no_lime_near() {
  [ "$(count_colour screen "$LIME" $(($1 - 10)) $(($2 - 10)) 21 21)" = 0 ]
}

# Takes a screenshot and tests it with the predicate (a command, usually a function reading
# "screen"); meant for poll.
screen_shows() { shot && "$@"; }

# Polls fresh screenshots until the predicate holds; fails the test with DESCRIPTION otherwise.
wait_screen() {
  local description=$1
  shift
  poll screen_shows "$@" || fail "the screen never showed: $description"
}

expect() {
  local description=$1
  shift
  "$@" || fail "$description"
}

overlay_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Vantor$' 2>/dev/null); do
    if [ "$(xwininfo -id "$id" | awk '/Width:/{print $2}')" -gt 400 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Starts the program over a plain desktop and waits until the overlay shows the markers at their
# start positions: all three, or only those named ("O A"), when a large panel covers the others.
# Sets VANTOR_PID and OVERLAY.
start_vantor() {
  local markers=${1:-O A B}
  log "starting the program"
  "$PROBE" fill-root "$DESKTOP"
  xdotool mousemove "$REST_X" "$REST_Y"
  "$VANTOR" >"$WORK/vantor.log" 2>&1 &
  VANTOR_PID=$!
  WAIT_SECONDS=$START_SECONDS poll overlay_window >/dev/null ||
    fail "the overlay window never appeared"
  OVERLAY=$(overlay_window)
  started() {
    local marker
    for marker in $markers; do
      case $marker in
        O) cross_at "$O_X" "$O_Y" ;;
        A) cross_at "$A_X" "$A_Y" ;;
        B) cross_at "$B_X" "$B_Y" ;;
      esac || return 1
    done
  }
  WAIT_SECONDS=$START_SECONDS wait_screen "the markers $markers at their start positions" started
}

vantor_running() {
  kill -0 "$VANTOR_PID" 2>/dev/null
}

# Prints the first window whose name matches the pattern, retrying for WAIT_SECONDS: an xdotool
# search exits with an X error when a window closes while it walks the window tree.
window_named() {
  first_match() {
    local ids
    ids=$(xdotool search "${@:2}" --name "$1" 2>/dev/null) && [ -n "$ids" ] && echo "${ids%%$'\n'*}"
  }
  poll first_match "$@"
}

# Windows other than the overlay that the program has shown, by exact title.
dialog_window() {
  local title=$1 id
  for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
    if [ "$id" != "$OVERLAY" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Gives the window the keyboard focus through the window manager and waits until it has it.
activate() {
  local window=$1
  window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
  window_active && return 0
  xdotool windowactivate "$window" 2>/dev/null || true
  poll window_active || fail "window $window never became active"
}

# A left-button drag as a user makes it: press at the start, move in steps, release at the end.
drag() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4 steps=${5:-8} i
  xdotool mousemove "$from_x" "$from_y"
  sleep 0.1
  xdotool mousedown 1
  for ((i = 1; i <= steps; i++)); do
    xdotool mousemove $((from_x + (to_x - from_x) * i / steps)) $((from_y + (to_y - from_y) * i / steps))
    sleep 0.02
  done
  xdotool mouseup 1
}

# Presses KEYS (xdotool's form, e.g. "shift+Up") and holds them until the screen shows what the
# predicate expects, then releases them: a key press as a user makes it, held until the program
# has reacted. Auto-repeat is off, so holding longer presses nothing more.
press_until() {
  xdotool keydown "$1"
  release_when_shown "$@"
}

# Releases KEYS, which the script holds down, once fresh screenshots show what the predicate
# expects, as a user holds a modifier until the program has shown the move; fails the test with
# DESCRIPTION, the keys released, when they never do.
release_when_shown() {
  local keys=$1 description=$2
  shift 2
  if ! poll screen_shows "$@"; then
    xdotool keyup "$keys"
    fail "the screen never showed: $description"
  fi
  xdotool keyup "$keys"
}

# Fails the test unless the overlay window lies at the screen's origin with the screen's size,
# which it then sets as OVERLAY_W and OVERLAY_H.
expect_overlay_covers_screen() {
  local x y screen
  read -r x y < <(xwininfo -id "$OVERLAY" |
    awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
  read -r OVERLAY_W OVERLAY_H < <(xwininfo -id "$OVERLAY" |
    awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
  screen=$(xdpyinfo | awk '/dimensions:/{print $2}')
  expect "the overlay covers the screen $screen from its origin, not ${OVERLAY_W}x${OVERLAY_H} at $x,$y" \
    test "$x $y ${OVERLAY_W}x${OVERLAY_H}" = "0 0 $screen"
}

rest_pointer() {
  xdotool mousemove "$REST_X" "$REST_Y"
}

ensure_display
