#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/deps.txt that are missing,
# then configures and builds one build tree.
#   scripts/setup.sh [BUILD_DIR [extra cmake arguments...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-"$root/build"}
shift || true

"$root/scripts/install-packages.sh" "$root/scripts/deps.txt"

cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build_dir" --parallel "$(nproc)"
