#!/usr/bin/env bash
# Runs a Windows test program that makes windows under 64-bit wine on a virtual X display of its
# own (scripts/with-virtual-display.sh): wine makes no window without an X display. The program
# runs in a wine prefix beside the build's (PREFIX-display), whose server starts and ends with the
# run, so that it never outlives the display it was started on. Listing a GoogleTest program's
# cases needs no display and goes through the build's own wine runner.
#
# Usage: run-on-virtual-display.sh PREFIX PROGRAM [ARGUMENTS...]
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 PREFIX PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
runner=$root/cmake/run-under-wine.sh
prefix=$1
shift
for argument in "$@"; do
  [ "$argument" = --gtest_list_tests ] && exec "$runner" "$prefix" "$@"
done

display_prefix=$prefix-display
# One run at a time on this prefix; the first makes it.
mkdir -p "$(dirname "$display_prefix")"
exec 8>"$display_prefix.run.lock"
flock 8
[ -e "$display_prefix/.ready" ] || "$runner" "$display_prefix" 8>&-

export WINEPREFIX=$display_prefix WINEARCH=win64
export WINELOADER=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
"$WINESERVER" -k >/dev/null 2>&1 || true
# shellcheck disable=SC2016 # expanded by the inner shell, on the virtual display
exec 8>&- "$root/scripts/with-virtual-display.sh" --size 1280x800 bash -c '
  status=0
  "$WINELOADER" "$@" || status=$?
  "$WINESERVER" -k >/dev/null 2>&1 || true
  "$WINESERVER" -w >/dev/null 2>&1 || true
  exit $status' run "$@"
