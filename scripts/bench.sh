#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and runs them on a virtual display: the core's
# full evaluation, one paint pass, one drag step of the window at 1920x1080 and 3840x2160, and
# Vantor's resident memory against a bare Qt window of the same size.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
# The same folder and flags as scripts/test.sh, so that each reuses the other's build.
cmake -S . -B build/strict -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_WERROR=ON \
  -DVANTOR_BUILD_TESTS=ON -DVANTOR_BUILD_BENCH=ON >/dev/null
cmake --build build/strict -j"$(nproc)"

# Every benchmark program runs, and the script fails when any of them failed or crashed.
run_benchmarks() {
  local failed=0
  for bench in build/strict/bench/*_bench build/strict/*_bench; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" --benchmark_repetitions=7 --benchmark_report_aggregates_only=true \
      --benchmark_min_time=0.2 "$@" || { echo "FAILED: $(basename "$bench") (status $?)"; failed=1; }
  done
  return "$failed"
}
export -f run_benchmarks
scripts/with-virtual-display.sh --size 3840x2160 bash -c run_benchmarks

# Resident memory after the first frame, in KiB, against a Qt window with the same font and a
# text field (bench/qt_baseline.cpp).
rss_after_start() {
  local pid=$1
  for _ in $(seq 100); do
    xdotool search --pid "$pid" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 1
  awk '/^VmRSS:/{print $2}' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
export -f rss_after_start
memory() {
  build/strict/qt_baseline >/dev/null &
  local baseline
  baseline=$(rss_after_start $!)
  build/strict/vantor &
  local vantor
  vantor=$(rss_after_start $!)
  local screen_buffer=$((1920 * 1080 * 4 / 1024))
  echo "== resident memory at 1920x1080: Qt baseline ${baseline} KiB, Vantor ${vantor} KiB," \
    "difference $((vantor - baseline)) KiB (one full-screen buffer is ${screen_buffer} KiB)"
}
export -f memory
scripts/with-virtual-display.sh --size 1920x1080 bash -c memory
