#!/usr/bin/env bash
# Installs what is missing, builds Vantor and runs every test: the whole suite (unit, in-process UI
# and end-to-end on a virtual X display), the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short libFuzzer run of the text conversions.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

echo "== Build and test (release with debug info)"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_WERROR=ON >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON \
  -DVANTOR_BUILD_BENCH=OFF -DVANTOR_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs" -LE e2e
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

echo "== Fuzz the text conversions briefly (clang, libFuzzer)"
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTOR_BUILD_UI=OFF -DVANTOR_BUILD_BENCH=OFF -DVANTOR_BUILD_FUZZ=ON >/dev/null
cmake --build build/fuzz -j"$jobs"
scripts/fuzz-smoke.sh build/fuzz 5

echo "All tests passed."
