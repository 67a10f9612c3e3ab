# shellcheck shell=bash disable=SC2317
# The three compositors the Wayland checks run on, each with XWayland; sourced by run.sh. For the
# one named in $COMPOSITOR, start_compositor sets WAYLAND_DISPLAY, DISPLAY (the XWayland server)
# and XAUTHORITY, and the functions below give input and screenshots in output pixels:
#   gesture COMMAND... (move X Y, down, up, sleep MS: the left button's presses and the pointer's
#   moves in order), type_text TEXT, press_key KEY (xdotool names: Return, ctrl+a),
#   screenshot FILE (binary PPM of the whole output), focus_window X11_ID.
# mutter and KWin run nested in an outer Xvfb, whose real input they route to their windows and
# whose screen shows their output; sway runs headless, its input through the virtual-pointer
# protocol and a virtual keyboard (wtype), its screen through the screencopy protocol (grim).

readonly OUTPUT_W=1280 OUTPUT_H=800
OUTER_DISPLAY=""
OUTER_X=0 OUTER_Y=0 # the nested output's top-left corner on the outer Xvfb

# Starts a background process whose output goes to $WORK/NAME.log; sets LAST_PID.
spawn() {
  local name=$1
  shift
  "$@" >"$WORK/$name.log" 2>&1 &
  LAST_PID=$!
  OWN_PIDS+=("$LAST_PID")
}

start_outer_xvfb() {
  local number_file=$WORK/outer-display
  spawn outer-xvfb Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -noreset 3>"$number_file"
  poll test -s "$number_file" || fail_setup "the outer Xvfb did not start"
  OUTER_DISPLAY=:$(tr -dc '0-9' <"$number_file")
}

# Finds the nested compositor's window (the size of its output) on the outer Xvfb.
find_nested_window() {
  local line
  line=$(DISPLAY=$OUTER_DISPLAY xwininfo -root -tree 2>/dev/null |
    grep -E " ${OUTPUT_W}x${OUTPUT_H}\+-?[0-9]+\+-?[0-9]+ +\+-?[0-9]+\+-?[0-9]+" | head -n 1) || return 1
  [ -n "$line" ] || return 1
  read -r OUTER_X OUTER_Y < <(sed -E 's/.* \+(-?[0-9]+)\+(-?[0-9]+)$/\1 \2/' <<<"$line")
}

nested_ready() {
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && [ -n "$DISPLAY" ] &&
    xdpyinfo >/dev/null 2>&1 && find_nested_window
}

start_mutter() {
  start_outer_xvfb
  export WAYLAND_DISPLAY=vantor-mutter
  DISPLAY=$OUTER_DISPLAY MUTTER_DEBUG_DUMMY_MODE_SPECS=${OUTPUT_W}x$OUTPUT_H \
    spawn compositor mutter --nested --wayland --wayland-display="$WAYLAND_DISPLAY"
  COMPOSITOR_PID=$LAST_PID
  mutter_x11() {
    local auth
    DISPLAY=$(sed -nE 's/.*Using public X11 display (:[0-9]+).*/\1/p' "$WORK/compositor.log" | head -n 1)
    auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    [ -n "$DISPLAY" ] && [ -n "$auth" ] && export DISPLAY XAUTHORITY=$auth && nested_ready
  }
  WAIT_SECONDS=$START_SECONDS poll mutter_x11 || fail_setup "mutter and its XWayland did not start"
}

start_kwin() {
  start_outer_xvfb
  export WAYLAND_DISPLAY=vantor-kwin
  # kwin_wayland carries a file capability that a container cannot grant; a plain copy, which
  # keeps the name KWin looks itself up by, runs.
  mkdir -p "$WORK/kwin"
  cp /usr/bin/kwin_wayland "$WORK/kwin/kwin_wayland"
  # KWin starts the given program once XWayland runs, with DISPLAY (and XAUTHORITY, if any) set
  # for it; this one reports them and its own process id.
  cat >"$WORK/kwin/report-x11" <<REPORT
#!/bin/sh
echo "\$\$ \$DISPLAY \$XAUTHORITY" >"$WORK/x11.tmp" && mv "$WORK/x11.tmp" "$WORK/x11-environment"
exec sleep infinity
REPORT
  chmod +x "$WORK/kwin/report-x11"
  DISPLAY=$OUTER_DISPLAY KWIN_COMPOSE=Q spawn compositor "$WORK/kwin/kwin_wayland" \
    --x11-display "$OUTER_DISPLAY" --width "$OUTPUT_W" --height "$OUTPUT_H" --xwayland \
    --socket "$WAYLAND_DISPLAY" "$WORK/kwin/report-x11"
  COMPOSITOR_PID=$LAST_PID
  kwin_x11() {
    [ -s "$WORK/x11-environment" ] || return 1
    local reporter
    read -r reporter DISPLAY XAUTHORITY <"$WORK/x11-environment"
    # KWin leaves the program it started running when it ends.
    OWN_PIDS+=("$reporter")
    export DISPLAY
    if [ -n "$XAUTHORITY" ]; then export XAUTHORITY; else unset XAUTHORITY; fi
    nested_ready
  }
  WAIT_SECONDS=$START_SECONDS poll kwin_x11 || fail_setup "KWin and its XWayland did not start"
}

start_sway() {
  cat >"$WORK/sway.config" <<CONFIG
output HEADLESS-1 resolution ${OUTPUT_W}x$OUTPUT_H position 0 0
xwayland enable
exec sh -c 'echo "\$WAYLAND_DISPLAY \$DISPLAY \$SWAYSOCK" >"$WORK/sway.tmp" && mv "$WORK/sway.tmp" "$WORK/sway-environment"'
CONFIG
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    spawn compositor sway --config "$WORK/sway.config"
  COMPOSITOR_PID=$LAST_PID
  sway_ready() {
    [ -s "$WORK/sway-environment" ] || return 1
    read -r WAYLAND_DISPLAY DISPLAY SWAYSOCK <"$WORK/sway-environment"
    export WAYLAND_DISPLAY DISPLAY SWAYSOCK
    unset XAUTHORITY
    swaymsg -t get_outputs >/dev/null 2>&1 && xdpyinfo >/dev/null 2>&1
  }
  WAIT_SECONDS=$START_SECONDS poll sway_ready || fail_setup "sway and its XWayland did not start"
}

start_compositor() {
  XDG_RUNTIME_DIR=$WORK/runtime
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  case $COMPOSITOR in
    mutter) start_mutter ;;
    kwin) start_kwin ;;
    sway) start_sway ;;
    *) fail_setup "unknown compositor $COMPOSITOR" ;;
  esac
  log "$COMPOSITOR runs: WAYLAND_DISPLAY=$WAYLAND_DISPLAY DISPLAY=$DISPLAY" \
    "${OUTER_DISPLAY:+outer $OUTER_DISPLAY, output at $OUTER_X,$OUTER_Y}"
}

outer() { DISPLAY=$OUTER_DISPLAY XAUTHORITY= xdotool "$@"; }

if [ "$COMPOSITOR" = sway ]; then
  gesture() { "$VIRTUAL_POINTER" "$OUTPUT_W" "$OUTPUT_H" "$@"; }
  # wtype gives each run a keyboard of its own with a keymap of the keys it needs; XWayland
  # drops keys that arrive before it has taken the new keymap, so each run waits first.
  type_text() { wtype -s 300 -d 50 "$1"; }
  press_key() {
    case $1 in
      ctrl+a) wtype -s 300 -M ctrl a -m ctrl ;;
      *) wtype -s 300 -k "$1" ;;
    esac
  }
  screenshot() { grim -t ppm "$1"; }
  focus_window() { swaymsg "[id=$1] focus" >/dev/null; }
else
  # The same commands as one chained xdotool call on the outer Xvfb.
  gesture() {
    local commands=()
    while (($# > 0)); do
      case $1 in
        move) commands+=(mousemove $((OUTER_X + $2)) $((OUTER_Y + $3))) && shift 3 ;;
        down) commands+=(mousedown 1) && shift ;;
        up) commands+=(mouseup 1) && shift ;;
        sleep) commands+=(sleep "$(printf '%d.%03d' $(($2 / 1000)) $(($2 % 1000)))") && shift 2 ;;
        *) echo "gesture: unknown command $1" >&2 && return 2 ;;
      esac
    done
    outer "${commands[@]}"
  }
  type_text() { outer type --delay 50 "$1"; }
  press_key() { outer key --clearmodifiers "$1"; }
  screenshot() {
    DISPLAY=$OUTER_DISPLAY XAUTHORITY= import -window root \
      -crop "${OUTPUT_W}x$OUTPUT_H+$OUTER_X+$OUTER_Y" +repage -depth 8 "ppm:$1"
  }
  focus_window() { xdotool windowactivate "$1" 2>/dev/null || true; }
fi
