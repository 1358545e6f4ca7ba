#!/usr/bin/env bash
# Sets up, builds and starts the game: the English edition, or the Dutch one
# with --dutch.  Only what playing needs is installed (scripts/deps-play.txt)
# and built (the two game programs, gridforge and the puzzle libraries);
# scripts/test.sh installs and builds the rest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=sudoku_gb
[ "${1:-}" = "--dutch" ] && program=sudoku

"$root/scripts/install-packages.sh" "$root/scripts/deps-play.txt"
# Configured as scripts/setup.sh does, so scripts/test.sh later reuses the tree,
# but without the tests and benchmarks, whose libraries the play list lacks.
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUDOKU_BUILD_TESTS=OFF -DSUDOKU_BUILD_BENCHMARKS=OFF
cmake --build "$root/build" --parallel "$(nproc)" \
  --target sudoku_gb sudoku gridforge puzzle_libraries
binary="$root/build/bin/$program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Start the game under a virtual X server instead (package xvfb):"
  echo "  xvfb-run -a $binary"
  exit 1
fi
exec "$binary"
