#!/usr/bin/env bash
# Installs what is missing, builds Vantor and runs every test: the whole suite (unit, in-process UI
# and end-to-end on a virtual X display), the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short libFuzzer run of the text conversions.
# Installs what building and running need and the test tools (scripts/install-deps.sh --tests).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --tests
jobs=$(nproc)

# Runs the tests of one build folder. A test that did not run (skipped, disabled) stands for a
# missing install step and fails the run: under CI (CI=true) at once, elsewhere after every
# suite has run.
not_run=()
run_tests() {
  local build=$1
  shift
  local report=ctest-report.xml
  rm -f "$build/$report"
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$jobs" \
    --output-junit "$report" "$@"
  local names
  mapfile -t names < <(sed -nE \
    's/.*<testcase name="([^"]*)".* status="(notrun|disabled)".*/\1/p' "$build/$report")
  if ((${#names[@]} == 0)); then
    return 0
  fi
  echo "These tests of $build did not run: ${names[*]}" >&2
  if [ "${CI:-}" = true ]; then
    echo "FAIL: every test must run; add what they need to scripts/install-deps.sh" >&2
    exit 1
  fi
  not_run+=("${names[@]}")
}

# Warnings are errors here, so this build has its own folder: build/release, which scripts/run.sh
# and the package build use, keeps its flags and is not rebuilt.
echo "== Build and test (release with debug info)"
cmake -S . -B build/strict -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_WERROR=ON \
  -DVANTOR_BUILD_TESTS=ON -DVANTOR_BUILD_BENCH=ON >/dev/null
cmake --build build/strict -j"$jobs"
run_tests build/strict

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOR_SANITIZE=ON \
  -DVANTOR_BUILD_TESTS=ON -DVANTOR_BUILD_BENCH=OFF -DVANTOR_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
run_tests build/sanitize -LE e2e
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

echo "== Fuzz the text conversions briefly (clang, libFuzzer)"
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTOR_BUILD_UI=OFF -DVANTOR_BUILD_TESTS=ON -DVANTOR_BUILD_BENCH=OFF -DVANTOR_BUILD_FUZZ=ON \
  >/dev/null
cmake --build build/fuzz -j"$jobs"
scripts/fuzz-smoke.sh build/fuzz 5

if ((${#not_run[@]} > 0)); then
  echo "FAIL: these tests did not run: ${not_run[*]}" >&2
  exit 1
fi
echo "All tests passed."
