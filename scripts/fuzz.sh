#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs each one for a bounded time.  Any crash, sanitizer report, leak,
# timeout or broken expectation fails the run.
#   scripts/fuzz.sh --ci                     one minute per target (what CI runs)
#   scripts/fuzz.sh --minutes 30 [TARGET...]  the longer run, all or some targets
# Targets: library_file, ladder, logo_png, puzzle_line, exact_solver, library_check
# (those that exist).
# The growing corpus stays in BUILD/fuzz-work/<target>/corpus, the log and any
# crashing input in BUILD/fuzz-work/<target>/.  BUILD is build-fuzz, or $SUDOKU_FUZZ_BUILD_DIR.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SUDOKU_FUZZ_BUILD_DIR:-"$root/build-fuzz"}
seconds=60
targets=()

usage() { sed -n '5,6p' "$0" | sed 's/^# //' >&2; exit 2; }
while (($#)); do
  case $1 in
    --ci) seconds=60 ;;
    --minutes) [[ ${2:-} =~ ^[0-9]+$ ]] || usage; seconds=$(($2 * 60)); shift ;;
    -h|--help) usage ;;
    -*) usage ;;
    *) targets+=("$1") ;;
  esac
  shift
done

command -v clang++-14 >/dev/null || { echo "fuzz.sh: clang++-14 is missing (scripts/setup.sh installs it)" >&2; exit 1; }
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUDOKU_FUZZ=ON -DSUDOKU_BUILD_GUI=OFF -DSUDOKU_BUILD_TESTS=OFF -DSUDOKU_BUILD_BENCHMARKS=OFF >/dev/null

if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(cmake --build "$build" --target help | sed -n 's/^\.\.\. fuzz_//p' | sort)
fi
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null

# The library target rewrites a scratch file for every input; keep it in memory.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

failed=()
for target in "${targets[@]}"; do
  work="$build/fuzz-work/$target"
  mkdir -p "$work/corpus"
  seeds="$root/tests/fuzz/corpus/$target"
  regressions="$root/tests/fuzz/regressions/$target"
  inputs=("$work/corpus" "$seeds")
  [ -d "$regressions" ] && inputs+=("$regressions")
  echo "== fuzzing $target for ${seconds}s"
  # The first folder receives new inputs; the committed seeds are only read.
  if "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 \
       -print_final_stats=1 -artifact_prefix="$work/" "${inputs[@]}" >"$work/log" 2>&1; then
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec)' "$work/log" || true
  else
    echo "!! $target found a fault; log: $work/log" >&2
    tail -n 40 "$work/log" >&2
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "fuzz.sh: findings in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz.sh: no findings in: ${targets[*]}"
