#!/usr/bin/env bash
# Sets up, builds and runs every test headless: a normal build with warnings as
# errors (also packaged, installed, started and removed again as a Debian
# package), an AddressSanitizer + UndefinedBehaviorSanitizer build, the Windows
# edition under Wine, and the fuzz targets.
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

# The Windows edition: cross-built with its zip and installer, its test programs
# run under Wine (the window tests need an X display, a virtual one if there is
# none), then the installer and the zip tried as a user would.
"$root/scripts/windows-build.sh" "$root/build-windows"
# Wine itself now and then fails a process as it starts, before any test code
# runs (seen: "wine client error:0: recvmsg: Connection reset by peer", and a
# crash inside gdi32 at start-up); a test that fails is run once more, so only a
# failure that repeats fails the suite.
windows_ctest=(ctest --test-dir "$root/build-windows" --output-on-failure --parallel "$jobs"
  --timeout 900 --repeat until-pass:2)
if [ -n "${DISPLAY:-}" ]; then
  "${windows_ctest[@]}"
else
  xvfb-run -a -s "-screen 0 1024x768x24" "${windows_ctest[@]}"
fi
"$root/scripts/windows-package-check.sh" "$root/build-windows"

# Every fuzz target for about a minute, in a clang build of its own.
"$root/scripts/fuzz.sh" --ci
