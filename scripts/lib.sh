# shellcheck shell=bash
# Steps that several scripts share; sourced, never run. Each function reports its own failure on
# standard error and returns non-zero, so the caller decides whether that ends the script.
# Needs nothing but bash and, for each function, the tools it names.

# Configures the strict build in build/strict (the preset "strict" of CMakePresets.json: warnings
# are errors, tests and benchmarks on): scripts/test.sh tests it and scripts/bench.sh measures it,
# so each reuses the other's build. Run from the project root; further cmake arguments may follow.
configure_strict_build() {
  cmake --preset strict "$@" >/dev/null
}

# Prints, on one line, the names of the test cases of a ctest JUnit report (--output-junit) whose
# status matches the extended regular expression, such as fail or notrun|disabled.
# Usage: junit_cases REPORT STATUS
junit_cases() {
  sed -nE "s/.*<testcase name=\"([^\"]*)\".* status=\"($2)\".*/\1/p" "$1" | xargs
}

# Runs a command every 0.05 s until it succeeds, for at most SECONDS_ seconds; returns whether it
# did. Usage: retry_for SECONDS_ command [args...]
retry_for() {
  local tries=$(($1 * 20))
  shift
  while ((tries-- > 0)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

# Starts Xvfb with one screen of WxH pixels at 24 bits and the SHAPE extension on a display number
# nobody uses, and exports DISPLAY; sets XVFB_PID. Xvfb picks the number itself (-displayfd) and
# reports it once it listens, so two runs never share a server, even when one runs in a chroot
# whose /tmp hides the other's socket. -noreset: Xvfb would otherwise reset whenever its last
# client leaves. Usage: start_xvfb WxH
start_xvfb() {
  local size=$1 number_file display_number
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset +extension SHAPE \
    3>"$number_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  retry_for 10 eval '[ -s "$number_file" ] || ! kill -0 "$XVFB_PID"' || true
  display_number=$(tr -dc '0-9' <"$number_file")
  rm -f "$number_file"
  if [ -z "$display_number" ]; then
    echo "Xvfb could not start a virtual display" >&2
    return 1
  fi
  export DISPLAY=":${display_number}"
}

openbox_manages_screen() {
  xprop -root _NET_WORKAREA 2>/dev/null | grep -q "="
}

# Starts openbox on $DISPLAY and waits until it manages the screen, which it shows by publishing
# the work area; sets OPENBOX_PID.
start_openbox() {
  openbox --sm-disable >/dev/null 2>&1 &
  OPENBOX_PID=$!
  local tries=300
  until openbox_manages_screen; do
    if ! kill -0 "$OPENBOX_PID" 2>/dev/null; then
      echo "openbox did not start on $DISPLAY" >&2
      return 1
    fi
    if ((--tries == 0)); then
      echo "openbox did not manage $DISPLAY" >&2
      return 1
    fi
    sleep 0.05
  done
}

# Starts the tiling window manager i3 on $DISPLAY with a configuration of its own (no bar, no
# configuration wizard) and waits until it answers on its socket; sets WINDOW_MANAGER_PID.
start_i3() {
  local config
  config=$(mktemp)
  printf 'font pango:monospace 8\n' >"$config"
  i3 -c "$config" >/dev/null 2>&1 &
  WINDOW_MANAGER_PID=$!
  if ! retry_for 15 i3-msg -t get_version; then
    echo "i3 did not start on $DISPLAY" >&2
    return 1
  fi
}

# Closes the running program PID as a user would: Alt+F4 on its window, then Enter on the close
# confirmation, whose default button is "OK"; waits up to 10 s for the program to end. Fails,
# leaving the program running, when no confirmation appears or the program does not end.
close_vantor() {
  local pid=$1 window dialog
  window=$(xdotool search --name '^Vantor$' 2>/dev/null | head -n 1)
  if [ -z "$window" ]; then
    echo "no window named Vantor to close" >&2
    return 1
  fi
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 || true
  if ! retry_for 10 xdotool search --name '^確認$'; then
    echo "Alt+F4 brought up no close confirmation" >&2
    return 1
  fi
  dialog=$(xdotool search --name '^確認$' | head -n 1)
  xdotool windowactivate --sync "$dialog" key Return
  if ! retry_for 10 eval '! kill -0 "$pid"'; then
    echo "Vantor still runs after OK in the close confirmation" >&2
    return 1
  fi
}

# The options the tests start picom with: the xrender backend, no configuration file, and from
# picom 12 on a full repaint at every frame. picom 12's xrender backend copies the desktop beneath
# a frame's damage as the damage's bounding box, leaving it to the source picture's clip to keep to
# the damage itself; Xvfb ignores a source picture's clip in Render composites, so wherever
# a frame's damage is several rectangles, the desktop is painted over whatever lies between them
# and stays there until it is damaged again. Without damage tracking each frame is one rectangle.
# Prints the options as words: picom $(picom_options) ...
picom_options() {
  local version
  version=$(picom --version 2>/dev/null | sed -nE 's/^v?([0-9]+).*/\1/p')
  echo --backend xrender --config /dev/null
  if [ -n "$version" ] && [ "$version" -ge 12 ]; then echo --no-use-damage; fi
}
