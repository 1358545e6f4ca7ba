#!/usr/bin/env bash
# Sets up, builds and runs every test headless: a normal build with warnings as
# errors (also packaged, installed, started and removed again as a Debian
# package), then an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  "$root/scripts/setup.sh" "$dir" "$@"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600
}

# The /usr prefix makes the normal build the one the Debian package is made from.
run_suite "$root/build" -DSUDOKU_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr
"$root/scripts/check-package.sh" "$root/build"

# Unoptimised, so the instrumented build stays quick; GCC's flow warnings are
# unreliable under the sanitizers, so they are not errors here.
run_suite "$root/build-sanitize" -DSUDOKU_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DSUDOKU_BUILD_BENCHMARKS=OFF

# Every fuzz target for about a minute, in a clang build of its own.
"$root/scripts/fuzz.sh" --ci
