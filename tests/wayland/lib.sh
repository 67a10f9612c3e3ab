# shellcheck shell=bash disable=SC2317
# Shared by the Wayland checks (run.sh); sourced, never run: waiting, the screen's pixels, and
# the record of each check. A failed check prints the compositor, what was expected and what was
# seen, and leaves its screenshot in the artifact folder; the next check still runs.

WAIT_SECONDS=${E2E_WAIT_SECONDS:-15}
START_SECONDS=${E2E_START_SECONDS:-40}
WORK=$(mktemp -d)
chmod 0755 "$WORK"
OWN_PIDS=()
FAILED_CHECKS=()

log() { echo "-- [$COMPOSITOR ${SECONDS}s] $*"; }

# Runs a command until it succeeds or WAIT_SECONDS have passed; returns its last status.
poll() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while true; do
    "$@" && return 0
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

save_screen() {
  mkdir -p "$ARTIFACTS"
  screenshot "$WORK/failed.ppm" 2>/dev/null &&
    convert "$WORK/failed.ppm" "$ARTIFACTS/$1.png" 2>/dev/null &&
    echo "   screenshot: $ARTIFACTS/$1.png" >&2
}

# A failure that leaves nothing to check (the compositor or the program did not start).
fail_setup() {
  echo "FAIL [$COMPOSITOR] setup: $*" >&2
  save_screen setup || true
  cp "$WORK"/*.log "$ARTIFACTS/" 2>/dev/null || true
  exit 1
}

# check NAME FUNCTION [KNOWN]: runs the check; it reports a failure by setting EXPECTED and SEEN and
# returning non-zero. KNOWN, when given, is why the check is known to fail on this compositor for a
# cause outside the program: a failure is then reported with it and does not fail the run.
check() {
  local name=$1 known=${3:-}
  EXPECTED="" SEEN=""
  log "check $name${known:+ (known to differ here)}"
  if "$2"; then
    echo "PASS [$COMPOSITOR] $name"
    return 0
  fi
  if [ -n "$known" ]; then
    echo "KNOWN [$COMPOSITOR] $name: $known"
    echo "   expected: $EXPECTED"
    echo "   seen:     $SEEN"
  else
    echo "FAIL [$COMPOSITOR] $name" >&2
    echo "   expected: $EXPECTED" >&2
    echo "   seen:     $SEEN" >&2
    FAILED_CHECKS+=("$name")
  fi
  save_screen "$name" || true
  return 0
}

cleanup() {
  local status=$?
  local pid
  for pid in "${OWN_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  mkdir -p "$ARTIFACTS"
  cp "$WORK"/*.log "$ARTIFACTS/" 2>/dev/null || true
  rm -rf "$WORK"
  exit "$status"
}
trap cleanup EXIT

# Screen queries on a screenshot FILE in $WORK (output pixels).
shot() { screenshot "$WORK/$1.ppm"; }
count_colour() { "$PROBE" count "$WORK/$1.ppm" "${@:2}"; }
bbox_of() { "$PROBE" bbox "$WORK/$1.ppm" "${@:2}"; }

readonly LIME=00FF00
# True when screenshot FILE shows the bare cross glyph of a marker centred on (X, Y): the 14 x 14
# square's row 7 and column 7 in lime, and nothing else lime within 3 pixels around it.
cross_at() {
  local file=$1 x=$2 y=$3
  [ "$(bbox_of "$file" "$LIME" $((x - 10)) $((y - 10)) 21 21)" = "$((x - 7)) $((y - 7)) 14 14" ] &&
    [ "$(count_colour "$file" "$LIME" $((x - 7)) "$y" 14 1)" = 14 ] &&
    [ "$(count_colour "$file" "$LIME" "$x" $((y - 7)) 1 14)" = 14 ] &&
    [ "$(count_colour "$file" "$LIME" $((x - 10)) $((y - 10)) 21 21)" = 27 ]
}
shows_cross_at() { shot screen && cross_at screen "$1" "$2"; }
# True when screenshot FILE shows the marker's 14 x 14 square filled lime around (X, Y), as a
# released or hovered marker is drawn; a leg that ends at the marker's centre may cross it.
filled_at() { [ "$(count_colour "$1" "$LIME" $(($2 - 7)) $(($3 - 7)) 14 14)" -ge 176 ]; }
shows_marker_at() { shot screen && { cross_at screen "$1" "$2" || filled_at screen "$1" "$2"; }; }
# Where lime shows in a 61 x 61 square around (X, Y), for the messages.
lime_near() { bbox_of screen "$LIME" $(($1 - 30)) $(($2 - 30)) 61 61; }

# A left-button drag as a user makes it: the pointer arrives at the start, presses, moves in
# steps, releases at the end and moves off the marker. One gesture, so the button stays held
# on one device throughout.
drag() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4 steps=8 i
  local commands=(move $((from_x - 20)) $((from_y + 20)) sleep 50 move "$from_x" "$from_y" sleep 100 down)
  for ((i = 1; i <= steps; i++)); do
    commands+=(move $((from_x + (to_x - from_x) * i / steps)) $((from_y + (to_y - from_y) * i / steps)) sleep 20)
  done
  gesture "${commands[@]}" up sleep 50 move $((to_x + 40)) $((to_y + 40))
}

# A click as a user makes it: the pointer arrives at the point from nearby, then the button
# goes down and up. (A pointer that does not move over a window that has just appeared beneath
# it may never have entered it.)
click() { gesture move $(($1 - 5)) $(($2 - 5)) sleep 50 move "$1" "$2" sleep 100 down up; }
