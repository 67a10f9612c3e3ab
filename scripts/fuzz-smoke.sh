#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a fixed time, starting from the seed corpus in
# fuzz/corpus/<target>/, and fails when any target crashes or breaks its property.
#
# Usage: scripts/fuzz-smoke.sh <build-dir> <seconds-per-target>
# The build dir must be configured with CXX=clang++ and -DVANTOR_BUILD_FUZZ=ON and built.
set -euo pipefail

if [[ $# -ne 2 || ! $2 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 <build-dir> <seconds-per-target>" >&2
  exit 2
fi
build_dir=$(cd "$1" && pwd)
seconds=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
targets=(fuzz_text_to_integer fuzz_text_to_real fuzz_real_to_text fuzz_command_line
  fuzz_calibration)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=()
for target in "${targets[@]}"; do
  binary="$build_dir/fuzz/$target"
  if [[ ! -x $binary ]]; then
    echo "$target: $binary is missing (configure with CXX=clang++ -DVANTOR_BUILD_FUZZ=ON)" >&2
    exit 2
  fi
  # New inputs go to a scratch corpus; the seed corpus in the source tree is only read.
  mkdir -p "$work/$target"
  echo "== $target for ${seconds}s"
  if "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build_dir/fuzz/$target-" "$work/$target" "$root/fuzz/corpus/$target" \
      > "$work/$target.log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$work/$target.log" || true
  else
    cat "$work/$target.log" >&2
    failed+=("$target")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
echo "all ${#targets[@]} fuzz targets ran ${seconds}s without a failure"
