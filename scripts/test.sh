#!/usr/bin/env bash
# Installs what is missing, builds Vantor and runs every test: the whole suite (unit, in-process UI
# and end-to-end on a virtual X display), the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the tests of the layers free of Qt built for Windows with mingw-w64
# and run under wine, a short libFuzzer run of the text conversions, and the Debian 13
# stage (scripts/debian13-stage.sh: a fresh Debian 13 root, its suites, and mutter, KWin and sway
# through XWayland), whose root is made in the background while the host builds.
# Each build is a preset of CMakePresets.json in build/<preset>.
# Installs what building and running need and the test tools (scripts/install-deps.sh --tests).
# Every stage runs even when an earlier one failed; the run ends with one summary of what failed
# (stages and test names) and exits non-zero when anything did.
#
# Usage: test.sh [--quick]
#   --quick  leaves out the Debian 13 stage (it needs root and the Debian mirror); ignored when
#            CI=true, where every stage runs.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source scripts/lib.sh

quick=false
for option in "$@"; do
  case $option in
    --quick) quick=true ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
  esac
done
if $quick && [ "${CI:-}" = true ]; then
  echo "--quick is ignored under CI=true: every stage runs" >&2
  quick=false
fi

scripts/install-deps.sh --tests || { echo "FAIL: the packages could not be installed" >&2; exit 1; }
jobs=$(nproc)
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
  $quick || sudo -v || { echo "FAIL: the Debian 13 stage needs root (or run with --quick)" >&2; exit 1; }
fi

# What failed, one line each: "stage: what".
failures=()

# The Debian 13 root is made and its packages installed while the host builds: that part waits on
# the network and the disk more than on the processor. It has finished before the host's tests run,
# so that it cannot slow them.
debian13_log=build/debian13-prepare.log
debian13_prepare=""
if ! $quick; then
  mkdir -p build
  echo "== Debian 13 root: made in the background (log: $debian13_log)"
  "${as_root[@]}" env CI="${CI:-}" scripts/debian13-stage.sh --prepare >"$debian13_log" 2>&1 &
  debian13_prepare=$!
fi
debian13_root_failed=false
await_debian13_root() {
  [ -n "$debian13_prepare" ] || return 0
  echo "== Waiting for the Debian 13 root"
  if ! wait "$debian13_prepare"; then
    tail -n 30 "$debian13_log" >&2
    failures+=("debian 13: the root could not be made or installed (see $debian13_log)")
    debian13_root_failed=true
  fi
  debian13_prepare=""
}

# Runs a step of STAGE; a failure is recorded and the caller goes on. Usage: step STAGE command...
step() {
  local stage=$1
  shift
  "$@" && return 0
  failures+=("$stage: '$*' failed (status $?)")
  return 1
}

# Runs the tests of one build with the test preset of its name, which says which tests and with
# what environment. A failed test is recorded by name, and so is a test that did not run (skipped,
# disabled): it stands for a missing install step. ctest writes its report into the build folder.
# Usage: run_tests STAGE PRESET [ctest arguments...]
run_tests() {
  local stage=$1 preset=$2
  shift 2
  local build=build/$preset report=ctest-report.xml status failed not_run
  rm -f "$build/$report"
  ctest --preset "$preset" -j"$jobs" --output-junit "$report" "$@"
  status=$?
  if [ ! -f "$build/$report" ]; then
    failures+=("$stage: ctest wrote no report (status $status)")
    return
  fi
  failed=$(junit_cases "$build/$report" fail)
  not_run=$(junit_cases "$build/$report" 'notrun|disabled')
  [ -n "$failed" ] && failures+=("$stage: failed: $failed")
  if [ -n "$not_run" ]; then
    echo "These tests of $build did not run: $not_run" >&2
    failures+=("$stage: did not run (add what they need to scripts/install-deps.sh): $not_run")
  fi
  if [ "$status" -ne 0 ] && [ -z "$failed$not_run" ]; then
    failures+=("$stage: ctest failed (status $status)")
  fi
}

# Warnings are errors here, so this build has its own folder: build/release, which scripts/run.sh
# and the package build use, keeps its flags and is not rebuilt.
echo "== Build and test (release with debug info)"
stage="strict build"
step "$stage" configure_strict_build && step "$stage" cmake --build --preset strict -j"$jobs"
strict_built=$?
await_debian13_root
[ "$strict_built" -eq 0 ] && run_tests "strict tests" strict

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
stage="sanitizer build"
# The test preset sets the sanitizers' options and leaves out the end-to-end tests.
if step "$stage" cmake --preset sanitize >/dev/null &&
  step "$stage" cmake --build --preset sanitize -j"$jobs"; then
  run_tests "sanitizer tests" sanitize
fi

echo "== Build for Windows (mingw-w64) and test under wine"
stage="windows build"
if step "$stage" cmake --preset windows >/dev/null &&
  step "$stage" cmake --build --preset windows -j"$jobs"; then
  run_tests "windows tests" windows
fi

echo "== Fuzz the text conversions briefly (clang, libFuzzer)"
stage="fuzz build"
if step "$stage" env CXX=clang++ cmake -S . -B build/fuzz -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_BUILD_UI=OFF -DVANTOR_BUILD_TESTS=ON \
  -DVANTOR_BUILD_BENCH=OFF -DVANTOR_BUILD_FUZZ=ON >/dev/null &&
  step "$stage" cmake --build build/fuzz -j"$jobs"; then
  fuzz_log=$(mktemp)
  scripts/fuzz-smoke.sh build/fuzz 5 2>&1 | tee "$fuzz_log"
  if [ "${PIPESTATUS[0]}" -ne 0 ]; then
    failures+=("fuzz: $(grep -m1 '^fuzzing failed:' "$fuzz_log" || echo 'fuzz-smoke.sh failed')")
  fi
  rm -f "$fuzz_log"
fi

if ! $quick && ! $debian13_root_failed; then
  echo "== Debian 13: the suites, and mutter, KWin and sway through XWayland"
  stage_log=$(mktemp)
  "${as_root[@]}" env CI="${CI:-}" scripts/debian13-stage.sh 2>&1 | tee "$stage_log"
  if [ "${PIPESTATUS[0]}" -ne 0 ]; then
    failures+=("debian 13: $(grep -m1 '^FAIL' "$stage_log" || echo 'scripts/debian13-stage.sh failed')")
  fi
  rm -f "$stage_log"
fi

echo "== Summary"
if ((${#failures[@]} > 0)); then
  echo "FAIL: ${#failures[@]} problem(s):" >&2
  printf '  %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "All tests passed."
