#!/usr/bin/env bash
# Installs the Debian packages of scripts/deps-play.txt and scripts/deps-test.txt
# that are missing, then configures and builds one build tree, with its tests
# and benchmarks unless the extra arguments turn them off.
#   scripts/setup.sh [BUILD_DIR [extra cmake arguments...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$root/build"}
shift || true

"$root/scripts/install-packages.sh" "$root/scripts/deps-play.txt" "$root/scripts/deps-test.txt"

# Turned on again here: scripts/run.sh configures the same tree without them.
cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUDOKU_BUILD_TESTS=ON -DSUDOKU_BUILD_BENCHMARKS=ON "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
