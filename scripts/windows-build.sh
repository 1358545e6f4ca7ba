#!/usr/bin/env bash
# Sets up and cross-builds the 64-bit Windows edition on Debian with MinGW-w64:
# installs the missing packages, cross-builds libpng and GoogleTest into
# BUILD_DIR/deps and gridforge for this machine into BUILD_DIR/host, then
# configures and builds the project in BUILD_DIR.  Programs and the puzzle
# libraries land in BUILD_DIR/bin, the portable zip and the installer in
# BUILD_DIR/packages.  `ctest --test-dir BUILD_DIR` runs the tests under Wine
# (scripts/wine-run.sh); scripts/windows-package-check.sh BUILD_DIR tries the
# installer and the zip.
#   scripts/windows-build.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { sed -n '10p' "$0" | sed 's/^# //' >&2; exit 2; }
mkdir -p "$1"
build=$(cd "$1" && pwd)
shift

"$root/scripts/install-packages.sh" "$root/scripts/deps-play.txt" "$root/scripts/deps-test.txt" \
  "$root/scripts/deps-windows.txt"
"$root/scripts/cross-libraries.sh" "$build/deps/prefix" "$build/deps"

# The build machine's own gridforge writes the default libraries: the same
# bytes as the Windows one, without Wine.
cmake -S "$root" -B "$build/host" -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BUILD_GUI=OFF \
  -DSUDOKU_BUILD_TESTS=OFF -DSUDOKU_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build/host" --parallel "$(nproc)" --target gridforge >/dev/null

# Warnings are errors here as in the normal build.
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64.cmake" \
  -DSUDOKU_MINGW_PREFIX="$build/deps/prefix" -DCMAKE_BUILD_TYPE=Release -DSUDOKU_WERROR=ON \
  -DSUDOKU_BUILD_GUI=OFF -DSUDOKU_BUILD_WIN32=ON -DSUDOKU_BUILD_BENCHMARKS=OFF \
  -DSUDOKU_LIBRARY_GENERATOR="$build/host/bin/gridforge" "$@"
cmake --build "$build" --parallel "$(nproc)"

# The portable zip and the installer.
(cd "$build" && cpack >/dev/null)
cmake --build "$build" --target windows_installer
echo "Programs: $build/bin/"
echo "Packages: $(ls "$build"/packages/*)"
