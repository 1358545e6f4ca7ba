#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (any error or warning
# fails, and so does a program without Debian's hardening or stripping),
# installs it, reads the hardening back from the installed programs, starts the
# installed English edition under a virtual X server, checks from outside that
# it dealt its first puzzle from the installed libraries, then removes the
# package again.
#   check-package.sh [BUILD_DIR]   packages a build tree configured with the
#                                  /usr prefix, else builds one of its own
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-package"}

if [ $# -eq 0 ]; then
  "$root/scripts/setup.sh" "$build" -DCMAKE_INSTALL_PREFIX=/usr \
    -DSUDOKU_BUILD_TESTS=OFF -DSUDOKU_BUILD_BENCHMARKS=OFF
fi
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
[ "$prefix" = /usr ] || { echo "$build is configured for $prefix, not /usr"; exit 1; }
(cd "$build" && cpack -G DEB)
deb=$(realpath "$build"/sudoku_*.deb)  # apt-get takes a local file by its path
echo "Package: $deb"
dpkg-deb --info "$deb" | grep -E 'Depends|Maintainer|Section'
dpkg-deb --contents "$deb" | awk '{print $6}'

# Informational and pedantic remarks are shown but do not fail the check, except
# those saying a program lacks Debian's hardening or stripping.
report=$(lintian --display-info --pedantic --fail-on error,warning "$deb") ||
  { echo "$report"; echo "lintian found faults"; exit 1; }
echo "$report"
if grep -E 'hardening-|binary-has-unneeded-section' <<<"$report" >/dev/null; then
  echo "lintian: a program lacks Debian's hardening or stripping"; exit 1
fi
echo "lintian: no error or warning, programs hardened and stripped"

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# apt resolves the computed dependencies while installing the local file.
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "$deb"
trap 'DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" dpkg -r sudoku >/dev/null || true' EXIT

# Debian's hardening, read back from the installed programs.  Control-flow
# protection is not asked for: Debian 12's C start-up files carry no CET marking,
# so no program linked there is marked, whatever it was compiled with.  The games
# show no fortified call for the reason packaging/debian/lintian-overrides gives.
hardening-check --nocfprotection /usr/games/gridforge
hardening-check --nocfprotection --nofortify /usr/games/sudoku /usr/games/sudoku_gb

# The title names the level and number only once a puzzle was dealt; a failed
# deal leaves "Sudoku" behind a warning box.  The game needs a real X window
# here, whatever platform the tests chose.
title=$(xvfb-run -a bash -c '
  QT_QPA_PLATFORM=xcb /usr/games/sudoku_gb & game=$!
  if window=$(timeout 30 xdotool search --sync --name "^Sudoku - " | head -n 1) && [ -n "$window" ]; then
    xprop -id "$window" WM_NAME
  else
    for w in $(xdotool search --pid "$game"); do xprop -id "$w" WM_NAME; done
  fi
  kill "$game"; wait "$game" 2>/dev/null || true')
echo "Installed game window: $title"
grep -q 'Sudoku - Easy #[0-9]' <<<"$title" || { echo "first puzzle was not dealt"; exit 1; }

DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" dpkg -r sudoku
trap - EXIT
for leftover in /usr/games/sudoku_gb /usr/games/sudoku /usr/games/gridforge /usr/share/sudoku \
  /usr/share/doc/sudoku /usr/share/lintian/overrides/sudoku; do
  [ ! -e "$leftover" ] || { echo "left behind after removal: $leftover"; exit 1; }
done
echo "Package installs, deals from /usr/share/sudoku and removes cleanly"
