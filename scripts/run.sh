#!/usr/bin/env bash
# Sets up, builds and starts the game: the English edition, or the Dutch one
# with --dutch.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=sudoku_gb
[ "${1:-}" = "--dutch" ] && program=sudoku

"$root/scripts/setup.sh" "$root/build"
binary="$root/build/bin/$program"
if [ ! -x "$binary" ]; then
  echo "Built, but $program does not exist yet: the game window is not part of this build."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Start the game under a virtual X server instead:"
  echo "  xvfb-run -a $binary"
  exit 1
fi
exec "$binary"
