#!/usr/bin/env bash
# Runs a Windows console program of the cross build under 64-bit wine, in a wine prefix of the
# build's own, which it makes on first use. CTest runs each test program through it, and lists
# the cases of each GoogleTest program through it.
#
# Usage: run-under-wine.sh PREFIX PROGRAM [ARGUMENTS...]
#        run-under-wine.sh PREFIX    (makes the prefix anew and runs nothing)
# The program's exit status is this script's.
set -euo pipefail

if (($# < 1)); then
  echo "usage: $0 PREFIX [PROGRAM [ARGUMENTS...]]" >&2
  exit 2
fi
prefix=$1
shift

# Debian's wine64 package puts the 64-bit loader and server here, outside PATH; /usr/bin/wine
# would look for the 32-bit loader first and advise installing it.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
for tool in "$wine" "$wineserver"; do
  if [ ! -x "$tool" ]; then
    echo "$tool is missing: install wine64 (scripts/install-deps.sh --windows)" >&2
    exit 1
  fi
done

export WINEPREFIX=$prefix WINEARCH=win64 WINELOADER=$wine WINESERVER=$wineserver
# Quiet: no debugging channels. winemenubuilder off, so that no menu entries or file associations
# are written to the user's desktop; mscoree and mshtml off, so that making the prefix offers to
# install neither Mono nor Gecko.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# The programs are console programs: no window, and none from wineboot either.
unset DISPLAY WAYLAND_DISPLAY

ready=$prefix/.ready
make_prefix() {
  local log=$prefix.log
  # A server still running on an older prefix would write it back.
  "$wineserver" -k >/dev/null 2>&1 9>&- || true
  rm -rf "$prefix"
  mkdir -p "$prefix"
  if ! "$wine" wineboot.exe --init >"$log" 2>&1 9>&- || ! "$wineserver" -w >>"$log" 2>&1; then
    echo "wine could not make the prefix $prefix:" >&2
    cat "$log" >&2
    return 1
  fi
  touch "$ready"
}

# One at a time from here on, so that tests started side by side wait for what the first one
# makes rather than each making it. What stays running after this script (wine's server and
# system processes) must not inherit the lock, or it would hold it for as long as it runs.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if (($# == 0)); then
  make_prefix
  exit
fi
[ -e "$ready" ] || make_prefix
# Wine's server and its system processes (services, devices, plug and play) take seconds to start,
# which would otherwise be spent again for every test: the server is kept for half a minute after
# its last program ends, long enough to outlast any pause between two tests of a busy machine.
# The system processes are started here, by a program of their own with nothing open: started by
# the test, they would hold its output open, and CTest would wait for them to end. Starting the
# server fails at once when it runs already.
if "$wineserver" --persistent=30 </dev/null >/dev/null 2>&1 9>&-; then
  "$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&- || true
fi
exec 9>&-
exec "$wine" "$@"
