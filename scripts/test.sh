#!/usr/bin/env bash
# Sets up, builds and runs every test headless, twice: a normal build with
# warnings as errors, and an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  "$root/scripts/setup.sh" "$dir" "$@"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600
}

run_suite "$root/build" -DSUDOKU_WERROR=ON
run_suite "$root/build-sanitize" -DSUDOKU_WERROR=ON -DSUDOKU_SANITIZE=ON
