#!/usr/bin/env bash
# Cross-builds the libraries the Windows edition links that Debian ships only
# as sources: libpng (from Debian's libpng1.6 source package, static, against
# MinGW zlib) and GoogleTest (from /usr/src/googletest).  Installs them into
# PREFIX; the unpacked sources and build trees stay in WORK_DIR.
#   cross-libraries.sh PREFIX WORK_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$1 work=$2
toolchain="$root/cmake/toolchain-mingw-w64.cmake"
mkdir -p "$prefix" "$work"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# apt-get source needs a deb-src entry; derive one from the Debian archive's
# binary entries when the machine has none.
ensure_source_entries() {
  if grep -rqsE '^(Types:.*deb-src|deb-src[[:space:]])' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  echo "Adding deb-src entries for the Debian archive"
  local entries
  entries=$(mktemp)
  shopt -s nullglob
  for file in /etc/apt/sources.list.d/*.sources; do
    # Whole stanzas signed by the Debian archive key, as source entries.
    awk -v RS= -v ORS='\n\n' '/debian-archive-keyring/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$file"
  done >"$entries"
  if [ -s "$entries" ]; then
    "${sudo_cmd[@]}" install -m 644 "$entries" /etc/apt/sources.list.d/sudoku-debian-src.sources
  else
    grep -hE '^deb[[:space:]]' /etc/apt/sources.list 2>/dev/null | sed 's/^deb/deb-src/' >"$entries" || true
    [ -s "$entries" ] || { echo "no Debian archive entry found to derive deb-src from" >&2; exit 1; }
    "${sudo_cmd[@]}" install -m 644 "$entries" /etc/apt/sources.list.d/sudoku-debian-src.list
  fi
  rm -f "$entries"
  "${sudo_cmd[@]}" apt-get update -qq
}

configure_cross() {  # configure_cross SOURCE BUILD [cmake arguments...]
  local source=$1 build=$2; shift 2
  cmake -S "$source" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DSUDOKU_MINGW_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

build_libpng() {
  [ -e "$prefix/.libpng-built" ] && return
  ensure_source_entries
  local sources="$work/libpng-source"
  rm -rf "$sources" && mkdir -p "$sources"
  # The newest source the archive lists can be missing from a mirror (a security
  # update, say); take the newest that downloads.
  local version
  for version in $(apt-cache showsrc libpng1.6 | sed -n 's/^Version: //p' | sort -V -r); do
    (cd "$sources" && apt-get source -qq "libpng1.6=$version" >/dev/null 2>&1) && break
    rm -rf "${sources:?}"/*
  done
  local tree
  tree=$(find "$sources" -mindepth 1 -maxdepth 1 -type d -name 'libpng1.6-*' | head -n 1)
  [ -n "$tree" ] || { echo "apt-get source libpng1.6 unpacked nothing" >&2; exit 1; }
  echo "Cross-building $(basename "$tree") (static)"
  configure_cross "$tree" "$work/libpng-build" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON
  cmake --build "$work/libpng-build" --parallel "$(nproc)" >/dev/null
  cmake --install "$work/libpng-build" >/dev/null
  touch "$prefix/.libpng-built"
}

build_googletest() {
  [ -e "$prefix/.googletest-built" ] && return
  echo "Cross-building GoogleTest from /usr/src/googletest"
  configure_cross /usr/src/googletest "$work/googletest-build" -Dgtest_disable_pthreads=OFF
  cmake --build "$work/googletest-build" --parallel "$(nproc)" >/dev/null
  cmake --install "$work/googletest-build" >/dev/null
  touch "$prefix/.googletest-built"
}

build_libpng
build_googletest
