#!/usr/bin/env bash
# Installs what is missing, builds the benchmark programs, measures Vantor on virtual displays and
# prints one table of every figure, row for row as docs/performance.md shows it: each
# the median of the runs, with the lowest and the highest run in brackets.
#   - drag steps of the program's window (window_drag_bench), one paint pass (paint_pass_bench)
#     and the core's evaluation (core_bench): every *_bench program runs, repeated --runs times;
#     the drag steps once more beneath a compositing manager (picom);
#   - the CPU per paced pointer move of a drag (bench/paced_drag.sh), of the program, the X server
#     and the compositing manager, with the panel folded and unfolded with everything on, with and
#     without picom, --runs drags each;
#   - start to window mapped and to first frame, resident memory and idle CPU of the program, seen
#     from outside by bench/startup_probe.cpp, --runs starts, and the memory of a bare Qt window
#     (bench/qt_baseline.cpp) started in turn with it.
# With --peers it then starts KRuler (installed with apt when missing), Vantor, a minimal Qt
# window (bench/qt_minimal.cpp, the toolkit's floor) and the Qt baseline (a label and a text field
# in the panel's font) in turn on one virtual display, and prints their start-up, memory and idle
# CPU side by side.
# Fails when any benchmark program or probe run fails.
#
# Usage: scripts/bench.sh [--runs N] [--peers]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=7
peers=0
while (($# > 0)); do
  case $1 in
    --runs)
      runs=${2:-}
      shift 2 || true
      ;;
    --peers)
      peers=1
      shift
      ;;
    -h | --help)
      sed -n '2,20s/^# \{0,1\}//p' "$0"
      exit 0
      ;;
    *)
      echo "bench.sh: unknown option $1 (see --help)" >&2
      exit 2
      ;;
  esac
done
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "bench.sh: --runs needs a positive number" >&2; exit 2; }

source scripts/lib.sh
scripts/install-deps.sh --tests
configure_strict_build
cmake --build --preset strict -j"$(nproc)"
[ -x build/strict/bench/startup_probe ] || { echo "bench.sh: startup_probe was not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/samples" "$work/logs"
export BENCH_WORK=$work BENCH_RUNS=$runs
started=$(date +%F)
load=$(cut -d' ' -f1 /proc/loadavg)

# Runs one benchmark program, each benchmark repeated, into $BENCH_WORK/NAME.csv for the table.
# Usage: run_bench PROGRAM NAME
run_bench() {
  echo "== $2"
  "$1" --benchmark_repetitions="$BENCH_RUNS" --benchmark_display_aggregates_only=true \
    --benchmark_min_time=0.2 --benchmark_out="$BENCH_WORK/$2.csv" --benchmark_out_format=csv ||
    { echo "FAILED: $2 (status $?)"; return 1; }
}

# Every benchmark program runs. The script fails when any program failed or crashed.
run_benchmarks() {
  local failed=0 bench
  for bench in build/strict/bench/*_bench build/strict/*_bench; do
    [ -x "$bench" ] || continue
    run_bench "$bench" "$(basename "$bench")" || failed=1
  done
  return "$failed"
}

# The drag steps again, beneath a compositing manager.
run_composited_drag() {
  run_bench build/strict/bench/window_drag_bench window_drag_bench_composited
}

# Prints a run's "FIGURE=value ..." line and adds each value to $BENCH_WORK/samples/NAME.FIGURE.
# Usage: record_figures NAME LINE
record_figures() {
  local pair
  echo "$1: $2"
  for pair in $2; do
    echo "${pair#*=}" >>"$BENCH_WORK/samples/$1.${pair%%=*}"
  done
}

# One paced drag on the display, its figures added to $BENCH_WORK/samples/NAME.FIGURE.
# Usage: paced_drag NAME UNFOLDED(0|1)
paced_drag() {
  local name=$1 line tools=build/strict/tests/e2e
  if ! line=$(PACED_UNFOLDED=$2 bash bench/paced_drag.sh build/strict/vantor \
    "$tools/tools/click_recorder" "$tools/tools/shape_dump" "$tools/pixel_probe" \
    "$tools/key_repeat" "$BENCH_WORK/logs/paced" | tail -n 1); then
    echo "FAILED: paced drag $name: $line" >&2
    return 1
  fi
  record_figures "$name" "$line"
}

# Paced drags with the panel folded and unfolded in turn.
paced_drags_in_turn() {
  set -euo pipefail
  local name=$1
  echo "== paced drags ($name)"
  for _ in $(seq "$BENCH_RUNS"); do
    paced_drag "${name}_folded" 0
    paced_drag "${name}_unfolded" 1
  done
}

# Starts a program once under the probe and adds its figures to $BENCH_WORK/samples/NAME.FIGURE.
# Usage: probe NAME [probe options] -- command [argument...]
probe() {
  local name=$1 line
  shift
  if ! line=$(build/strict/bench/startup_probe --log "$BENCH_WORK/logs/$name.log" "$@"); then
    echo "FAILED: startup_probe $* (the program's output follows)" >&2
    tail -n 20 "$BENCH_WORK/logs/$name.log" >&2
    return 1
  fi
  record_figures "$name" "$line"
}

# Vantor and the Qt baseline in turn, on a plain desktop, after one start of each that is not
# counted (it fills the disk cache). With --idle-ms, Vantor is also left alone that long.
# Usage: start_in_turn SIZE [probe options]
start_in_turn() {
  set -euo pipefail
  local size=$1
  shift
  xsetroot -solid '#123456'
  # The display has no session bus. Vantor then keeps Qt from autolaunching one; the baseline is
  # held to the same, or its accessibility bridge would start a bus daemon (and leave it running)
  # before its first frame.
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  echo "== startup_probe at $size"
  probe warm-up -- build/strict/vantor >/dev/null
  probe warm-up -- build/strict/qt_baseline >/dev/null
  for _ in $(seq "$BENCH_RUNS"); do
    probe "vantor_$size" "$@" -- build/strict/vantor
    probe "baseline_$size" -- build/strict/qt_baseline
  done
}

# Vantor alone beneath the compositing manager, where its window has an alpha channel.
# Usage: start_composited SIZE
start_composited() {
  set -euo pipefail
  local size=$1
  xsetroot -solid '#123456'
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  echo "== startup_probe at $size beneath the compositing manager"
  probe warm-up -- build/strict/vantor >/dev/null
  for _ in $(seq "$BENCH_RUNS"); do
    probe "vantor_${size}_composited" -- build/strict/vantor
  done
}

# KRuler and Vantor in turn, the same way, with the same environment.
peers_in_turn() {
  set -euo pipefail
  xsetroot -solid '#123456'
  echo "== startup_probe, KRuler and Vantor in turn"
  probe warm-up --idle-ms 1000 -- kruler >/dev/null
  probe warm-up --idle-ms 1000 -- build/strict/vantor >/dev/null
  probe warm-up -- build/strict/qt_minimal >/dev/null
  probe warm-up -- build/strict/qt_baseline >/dev/null
  for _ in $(seq "$BENCH_PEER_RUNS"); do
    probe kruler --idle-ms 10000 -- kruler
    probe vantor_peer --idle-ms 10000 -- build/strict/vantor
    probe qt_minimal -- build/strict/qt_minimal
    probe baseline_peer -- build/strict/qt_baseline
  done
}
export -f run_bench run_benchmarks run_composited_drag record_figures paced_drag paced_drags_in_turn probe \
  start_in_turn start_composited \
  peers_in_turn

failed=0
scripts/with-virtual-display.sh --size 3840x2160 bash -c run_benchmarks || failed=1
scripts/with-virtual-display.sh --size 3840x2160 --compositor bash -c run_composited_drag ||
  failed=1
scripts/with-virtual-display.sh --size 1920x1080 bash -c 'paced_drags_in_turn paced' || failed=1
scripts/with-virtual-display.sh --size 1920x1080 --compositor \
  bash -c 'paced_drags_in_turn paced_composited' || failed=1
scripts/with-virtual-display.sh --size 1920x1080 bash -c 'start_in_turn 1080 --idle-ms 10000' ||
  failed=1
scripts/with-virtual-display.sh --size 3840x2160 bash -c 'start_in_turn 2160' || failed=1
for size in 1080 2160; do
  scripts/with-virtual-display.sh --size "$((size * 16 / 9))x$size" --compositor \
    bash -c "start_composited $size" || failed=1
done

if ((peers)); then
  if ! command -v kruler >/dev/null; then
    echo "Installing: kruler"
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq \
      --no-install-recommends kruler >/dev/null
  fi
  # Both on the X11 platform, with settings and caches of their own, and one session bus for
  # the two of them, so that neither waits for or starts a bus of its own.
  export BENCH_PEER_RUNS=5 QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/peers/config \
    XDG_CACHE_HOME=$work/peers/cache XDG_DATA_HOME=$work/peers/data XDG_RUNTIME_DIR=$work/peers/run
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  scripts/with-virtual-display.sh --size 1920x1080 dbus-run-session -- bash -c peers_in_turn ||
    failed=1
fi

# A benchmark that stopped with an error (SkipWithError) leaves its program's status at 0.
if cat "$work"/*.csv 2>/dev/null | awk -F, '$9 == "true" { print; found = 1 } END { exit !found }'; then
  echo "bench.sh: the benchmarks above stopped with an error"
  failed=1
fi
if ((failed)); then
  echo "bench.sh: a benchmark program or a probe run failed; no table" >&2
  exit 1
fi

# --- The table ---

samples=$work/samples
missing=$work/missing  # names what the table lacks

# The file that holds the real time of every repetition of one benchmark.
times_file() {
  local name=$1.$2
  echo "$samples/${name//[\/:]/_}"
}

# Writes the real time of every repetition of one benchmark to its file, in ns, one a line;
# nothing when the benchmark reported an error.
benchmark_times() {
  local program=$1 benchmark=$2
  touch "$work/$program.csv"
  awk -F, -v name="\"$benchmark\"" '
    $1 == name && $9 == "true" { failed = 1 }
    $1 == name {
      scale = $5 == "ns" ? 1 : $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : 1e9
      times = times $3 * scale "\n"
    }
    END { if (!failed) printf "%s", times }' "$work/$program.csv" >"$(times_file "$program" "$benchmark")"
}

# Writes one counter of every repetition of one benchmark to its file, one a line, as the program
# reported it; nothing when the benchmark reported an error or has no such counter.
benchmark_counter() {
  local program=$1 benchmark=$2 counter=$3
  touch "$work/$program.csv"
  awk -F, -v name="\"$benchmark\"" -v counter="\"$counter\"" '
    $1 == "name" { for (i = 1; i <= NF; i++) if ($i == counter) column = i }
    $1 == name && $9 == "true" { failed = 1 }
    $1 == name && column && $column != "" { values = values $column "\n" }
    END { if (!failed) printf "%s", values }' "$work/$program.csv" \
    >"$(times_file "$program" "$benchmark.$counter")"
}

# Line by line, the first file's numbers divided by (/) or less (-) the second's.
pairwise() {
  [ -s "$1" ] && [ -s "$3" ] || return 0
  paste "$1" "$3" | awk -v op="$2" '{ print op == "/" ? $1 / $2 : $1 - $2 }'
}

median() {
  sort -g "$1" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median of NAME's samples of FIGURE over KRuler's, to two decimals; "–" when either has none
# or KRuler's is 0.
median_ratio() {
  local name=$1 key=$2
  if [ ! -s "$samples/$name.$key" ] || [ ! -s "$samples/kruler.$key" ]; then
    echo "–"
    return
  fi
  awk -v v="$(median "$samples/$name.$key")" -v k="$(median "$samples/kruler.$key")" \
    'BEGIN { print k == 0 ? "–" : sprintf("%.2f", v / k) }'
}

# "median unit (lowest–highest)" of the numbers in a file, each divided by scale, printed with
# the printf format given, or with two significant digits for "auto".
summary() {
  local file=$1 scale=$2 format=$3 unit=$4
  if [ ! -s "$file" ]; then
    echo "${file#"$samples/"}" >>"$missing"
    echo "missing"
    return
  fi
  sort -g "$file" | awk -v scale="$scale" -v format="$format" -v unit="$unit" '
    function show(x, a) {
      if (format != "auto") return sprintf(format, x)
      if (x == 0) return "0"
      a = x < 0 ? -x : x
      return sprintf(a >= 10 ? "%.0f" : a >= 1 ? "%.1f" : a >= 0.1 ? "%.2f" : "%.3f", x)
    }
    { v[NR] = $1 / scale }
    END {
      median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%s%s (%s–%s)", show(median), unit == "" ? "" : " " unit, show(v[1]), show(v[NR])
    }'
}

window=window_drag_bench
for step in 1920/height:1080/unfolded:0/loupe:0 1920/height:1080/unfolded:1/loupe:0 \
  1920/height:1080/unfolded:0/loupe:1 3840/height:2160/unfolded:0/loupe:0 \
  3840/height:2160/unfolded:1/loupe:0 3840/height:2160/unfolded:0/loupe:1; do
  benchmark_times "$window" "DragStep/width:$step/real_time"
  benchmark_times "${window}_composited" "DragStep/width:$step/real_time"
  for program in "$window" "${window}_composited"; do
    benchmark_counter "$program" "DragStep/width:$step/real_time" cpu
  done
done
benchmark_times core_bench BM_FullEvaluation
benchmark_times paint_pass_bench BM_PaintPassAllSwitchesOn
benchmark_times paint_pass_bench BM_PaintPassIntoFrame

drag() { times_file "$window" "DragStep/width:$1/height:$2/unfolded:$3/loupe:${4:-0}/real_time"; }
composited_drag() {
  times_file "${window}_composited" \
    "DragStep/width:$1/height:$2/unfolded:$3/loupe:${4:-0}/real_time"
}
# The CPU per step of the program, the X server and (beneath it) the compositing manager.
drag_cpu() { times_file "$window" "DragStep/width:$1/height:$2/unfolded:$3/loupe:0/real_time.cpu"; }
composited_drag_cpu() {
  times_file "${window}_composited" "DragStep/width:$1/height:$2/unfolded:$3/loupe:0/real_time.cpu"
}
for size in 1080 2160; do
  width=$((size * 16 / 9))
  pairwise "$(drag_cpu "$width" "$size" 1)" / "$(drag_cpu "$width" "$size" 0)" \
    >"$samples/unfolded_cpu_ratio_$size"
  pairwise "$(composited_drag_cpu "$width" "$size" 1)" / "$(composited_drag_cpu "$width" "$size" 0)" \
    >"$samples/composited_unfolded_cpu_ratio_$size"
  pairwise "$(drag "$width" "$size" 1)" / "$(drag "$width" "$size" 0)" >"$samples/unfolded_ratio_$size"
  pairwise "$(drag "$width" "$size" 0 1)" - "$(drag "$width" "$size" 0)" >"$samples/loupe_added_$size"
  pairwise "$(composited_drag "$width" "$size" 1)" / "$(composited_drag "$width" "$size" 0)" \
    >"$samples/composited_unfolded_ratio_$size"
  pairwise "$samples/vantor_$size.rss_kib" - "$samples/baseline_$size.rss_kib" \
    >"$samples/above_baseline_$size"
done

for name in paced paced_composited; do
  pairwise "$samples/${name}_unfolded.cpu_ms" / "$samples/${name}_folded.cpu_ms" \
    >"$samples/${name}_ratio"
done

mib=1024
ms=1000000
us=1000
buffer_1080=$(awk 'BEGIN { printf "%.1f", 1920 * 1080 * 4 / 1048576 }')
buffer_2160=$(awk 'BEGIN { printf "%.1f", 3840 * 2160 * 4 / 1048576 }')
nproc_count=$(nproc)
ram=$(awk '/^MemTotal:/ { printf "%.1f", $2 / 1048576 }' /proc/meminfo)

# What | size | figures | scale | format | unit | target
rows=(
  "one drag step of the program's window, panel folded: move A, paint pass with readouts, shape, present, round trip to the X server|1920 × 1080|$(drag 1920 1080 0)|$ms|auto|ms|2 ms"
  "the same|3840 × 2160|$(drag 3840 2160 0)|$ms|auto|ms|6 ms"
  "the same, panel unfolded with line AB, every centre and every circle switched on|1920 × 1080|$(drag 1920 1080 1)|$ms|auto|ms|2 ms"
  "the same|3840 × 2160|$(drag 3840 2160 1)|$ms|auto|ms|6 ms"
  "unfolded ÷ folded: the two drag steps above, repetition by repetition|1920 × 1080|$samples/unfolded_ratio_1080|1|auto||"
  "the same|3840 × 2160|$samples/unfolded_ratio_2160|1|auto||"
  "what the loupe adds to the folded drag step: it reads the 21 × 21 pixels around A from the X server and draws them magnified beside A, repetition by repetition|1920 × 1080|$samples/loupe_added_1080|$ms|auto|ms|0.3 ms"
  "the same|3840 × 2160|$samples/loupe_added_2160|$ms|auto|ms|0.3 ms"
  "the four drag steps again beneath a compositing manager (picom, xrender backend): panel folded|1920 × 1080|$(composited_drag 1920 1080 0)|$ms|auto|ms|"
  "the same|3840 × 2160|$(composited_drag 3840 2160 0)|$ms|auto|ms|"
  "the same, panel unfolded with everything on|1920 × 1080|$(composited_drag 1920 1080 1)|$ms|auto|ms|1 ms"
  "the same|3840 × 2160|$(composited_drag 3840 2160 1)|$ms|auto|ms|1.2 ms"
  "unfolded ÷ folded beneath the compositing manager|1920 × 1080|$samples/composited_unfolded_ratio_1080|1|auto||"
  "the same|3840 × 2160|$samples/composited_unfolded_ratio_2160|1|auto||"
  "CPU time per drag step beneath the compositing manager, of the program, the X server and the compositing manager together: panel folded|1920 × 1080|$(composited_drag_cpu 1920 1080 0)|1|auto|ms|"
  "the same|3840 × 2160|$(composited_drag_cpu 3840 2160 0)|1|auto|ms|"
  "the same, panel unfolded with everything on|1920 × 1080|$(composited_drag_cpu 1920 1080 1)|1|auto|ms|"
  "the same|3840 × 2160|$(composited_drag_cpu 3840 2160 1)|1|auto|ms|"
  "unfolded ÷ folded, that CPU time, repetition by repetition|1920 × 1080|$samples/composited_unfolded_cpu_ratio_1080|1|auto||"
  "the same|3840 × 2160|$samples/composited_unfolded_cpu_ratio_2160|1|auto||"
  "the same ratio without a compositing manager, of the program and the X server, which repaints the desktop beneath every change of the window's shape|1920 × 1080|$samples/unfolded_cpu_ratio_1080|1|auto||"
  "the same|3840 × 2160|$samples/unfolded_cpu_ratio_2160|1|auto||"
  "CPU time per pointer move of a drag of A seen from outside (bench/paced_drag.sh: xdotool moves A every 8 ms, 600 times), of the program, the X server and picom together, beneath picom: panel folded|1920 × 1080|$samples/paced_composited_folded.cpu_ms|1|auto|ms|"
  "the same, panel unfolded with everything on|1920 × 1080|$samples/paced_composited_unfolded.cpu_ms|1|auto|ms|"
  "unfolded ÷ folded, drag by drag|1920 × 1080|$samples/paced_composited_ratio|1|auto||1.5"
  "the same without a compositing manager, of the program and the X server: panel folded|1920 × 1080|$samples/paced_folded.cpu_ms|1|auto|ms|"
  "the same, panel unfolded with everything on|1920 × 1080|$samples/paced_unfolded.cpu_ms|1|auto|ms|"
  "unfolded ÷ folded, drag by drag|1920 × 1080|$samples/paced_ratio|1|auto||4.5"
  "one paint pass with every figure switched on, into a null canvas (takes the drawing calls, draws no pixel)||$(times_file paint_pass_bench BM_PaintPassAllSwitchesOn)|$us|auto|µs|"
  "the same pass drawn into a 1920 × 1080 frame, as a drag step repaints it: what was drawn becomes key colour, the figure is rasterised and the changed rows are gathered for the present||$(times_file paint_pass_bench BM_PaintPassIntoFrame)|$us|auto|µs|"
  "the measures and all triangle centres of three points (the core alone)||$(times_file core_bench BM_FullEvaluation)|$us|auto|µs|"
  "start to window mapped: from starting the program until its window is viewable on the X server, seen from outside|1920 × 1080|$samples/vantor_1080.mapped_ms|1|auto|ms|"
  "start to first frame drawn: from starting the program until a pixel in its window differs from the desktop before, seen from outside|1920 × 1080|$samples/vantor_1080.first_frame_ms|1|auto|ms|"
  "the same two for the Qt baseline (below), started in turn with the program: mapped|1920 × 1080|$samples/baseline_1080.mapped_ms|1|auto|ms|"
  "first frame drawn|1920 × 1080|$samples/baseline_1080.first_frame_ms|1|auto|ms|"
  "resident memory (VmRSS) of the running program, 1 s after its window is mapped|1920 × 1080|$samples/vantor_1080.rss_kib|$mib|%.1f|MiB|36 MB (34.3 MiB)"
  "the same|3840 × 2160|$samples/vantor_2160.rss_kib|$mib|%.1f|MiB|38 MB (36.2 MiB)"
  "the same beneath a compositing manager (picom), where the window has an alpha channel and Qt's buffer for it is cleared whole at the first paint|1920 × 1080|$samples/vantor_1080_composited.rss_kib|$mib|%.1f|MiB|"
  "the same|3840 × 2160|$samples/vantor_2160_composited.rss_kib|$mib|%.1f|MiB|45 MB (42.9 MiB)"
  "of which the frame, beneath the compositing manager (the System V segment it shares with the X server)|3840 × 2160|$samples/vantor_2160_composited.frame_rss_kib|1|%.0f|KiB|of 32,400 KiB"
  "of which the frame, one image the size of the screen that takes memory only where the figure is drawn (its mapping's resident part, from /proc/PID/smaps)|1920 × 1080|$samples/vantor_1080.frame_rss_kib|1|%.0f|KiB|of 8,100 KiB"
  "the same|3840 × 2160|$samples/vantor_2160.frame_rss_kib|1|%.0f|KiB|of 32,400 KiB"
  "its proportional set size (PSS: shared pages divided among the processes that map them), at the same moment|1920 × 1080|$samples/vantor_1080.pss_kib|$mib|%.1f|MiB|"
  "the same|3840 × 2160|$samples/vantor_2160.pss_kib|$mib|%.1f|MiB|"
  "VmRSS of the Qt baseline, a bare full-screen Qt window with the panel's font, a label and a text field, measured the same way|1920 × 1080|$samples/baseline_1080.rss_kib|$mib|%.1f|MiB|"
  "the same|3840 × 2160|$samples/baseline_2160.rss_kib|$mib|%.1f|MiB|"
  "PSS of the Qt baseline|1920 × 1080|$samples/baseline_1080.pss_kib|$mib|%.1f|MiB|"
  "the same|3840 × 2160|$samples/baseline_2160.pss_kib|$mib|%.1f|MiB|"
  "the program's VmRSS above the Qt baseline's, started in turn, run by run|1920 × 1080|$samples/above_baseline_1080|$mib|%.1f|MiB|one screen buffer, $buffer_1080 MiB"
  "the same|3840 × 2160|$samples/above_baseline_2160|$mib|%.1f|MiB|one screen buffer, $buffer_2160 MiB"
  "CPU time (utime + stime) used in 10 s left alone, from 1 s after its window is mapped, pointer in the far corner|1920 × 1080|$samples/vantor_1080.idle_cpu_ms|1|auto|ms|"
)

table=$work/table
{
  echo "| What (measured $started; nproc $nproc_count, $ram GiB RAM; load average $load at the start) | Size | Median of $runs runs (lowest–highest) | Target |"
  echo "| --- | --- | --- | --- |"
} >"$table"
for row in "${rows[@]}"; do
  IFS='|' read -r what size file scale format unit target <<<"$row"
  echo "| $what | $size | $(summary "$file" "$scale" "$format" "$unit") | $target |" >>"$table"
done

if ((peers)); then
  echo
  echo "KRuler, Vantor and two Qt windows, started in turn on one 1920 × 1080 virtual display ($BENCH_PEER_RUNS runs each):"
  echo
  echo "| What | Vantor | KRuler | Vantor / KRuler (medians) | a minimal Qt window | it / KRuler | the Qt baseline | it / KRuler |"
  echo "| --- | --- | --- | --- | --- | --- | --- | --- |"
  for figure in "start to window mapped|mapped_ms|1|auto|ms" \
    "start to first frame drawn|first_frame_ms|1|auto|ms" \
    "resident memory (VmRSS)|rss_kib|$mib|%.1f|MiB" "PSS|pss_kib|$mib|%.1f|MiB" \
    "idle CPU in 10 s|idle_cpu_ms|1|auto|ms"; do
    IFS='|' read -r what key scale format unit <<<"$figure"
    others=""
    for name in qt_minimal baseline_peer; do
      if [ -s "$samples/$name.$key" ]; then
        others+=" $(summary "$samples/$name.$key" "$scale" "$format" "$unit") | $(median_ratio "$name" "$key") |"
      else
        others+=" – | – |"
      fi
    done
    echo "| $what | $(summary "$samples/vantor_peer.$key" "$scale" "$format" "$unit") | $(summary "$samples/kruler.$key" "$scale" "$format" "$unit") | $(median_ratio vantor_peer "$key") |$others"
  done
fi

echo
cat "$table"
if [ -s "$missing" ]; then
  echo "bench.sh: no figures for: $(sort -u "$missing" | tr '\n' ' ')" >&2
  exit 1
fi
