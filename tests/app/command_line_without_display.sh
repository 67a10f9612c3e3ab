#!/usr/bin/env bash
# Usage: command_line_without_display.sh VANTOR
# --help and --version answer on a machine without any X display; an unknown option is refused.
set -euo pipefail
vantor=$1
run() { env -u DISPLAY -u WAYLAND_DISPLAY "$vantor" "$@"; }

[ "$(run --version)" = "vantor 1.0.0.1" ] || { echo "FAIL: --version printed '$(run --version)'"; exit 1; }
[ "$(run -v)" = "vantor 1.0.0.1" ] || { echo "FAIL: -v"; exit 1; }
run --help | grep -q -- '--monitor NAME' || { echo "FAIL: --help lacks --monitor"; exit 1; }
run -h | head -1 | grep -q '^Usage: vantor' || { echo "FAIL: -h"; exit 1; }

status=0
run --frobnicate >/dev/null 2>"${TMPDIR:-/tmp}/vantor-cl.$$" || status=$?
error=$(cat "${TMPDIR:-/tmp}/vantor-cl.$$")
rm -f "${TMPDIR:-/tmp}/vantor-cl.$$"
[ "$status" = 2 ] || { echo "FAIL: status $status for an unknown option"; exit 1; }
printf '%s\n' "$error" | grep -qx "vantor: Unknown option '--frobnicate'." ||
  { echo "FAIL: the error reads: $error"; exit 1; }
printf '%s\n' "$error" | grep -qx "Try 'vantor --help' for more information." ||
  { echo "FAIL: no usage hint: $error"; exit 1; }

# Without options it still needs a display, and says so.
status=0
run >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || { echo "FAIL: status $status without a display"; exit 1; }
echo "passed"
