#!/usr/bin/env bash
# Compiles the Windows resource script of both editions with the MinGW resource
# compiler and checks the icon group, manifest and version block it produced.
#   check_windows_resources.sh WINDRES RESOURCE_DIR WORK_DIR
set -euo pipefail
windres=$1 resources=$2 work=$3
mkdir -p "$work"
cd "$resources"

expect() {  # expect FILE TEXT
  grep -qF -- "$2" "$1" || { echo "missing in $1: $2"; exit 1; }
}

for edition in 0 1; do
  res="$work/sudoku-$edition.res"
  "$windres" --preprocessor=cpp --preprocessor-arg=-E --preprocessor-arg=-xc-header \
    --preprocessor-arg=-DRC_INVOKED -DSUDOKU_LANGUAGE_EDITION=$edition \
    -i sudoku.rc -O res -o "$res"
  "$windres" -J res -i "$res" -O rc -o "$work/sudoku-$edition.rc"
  rc="$work/sudoku-$edition.rc"
  expect "$rc" "RT_GROUP_ICON"
  expect "$rc" "RT_MANIFEST"
  expect "$rc" "FILEVERSION 1, 0, 0, 0"
  expect "$rc" "PRODUCTVERSION 1, 0, 0, 0"
  expect "$rc" 'VALUE "ProductName", "Sudoku"'
  expect "$rc" 'VALUE "FileVersion", "1.00"'
  if [ $edition = 0 ]; then
    expect "$rc" 'BLOCK "040904B0"'
    expect "$rc" 'VALUE "FileDescription", "Play sudoku at 4 levels of difficulty"'
    expect "$rc" 'VALUE "Translation", 0x409, 1200'
  else
    expect "$rc" 'BLOCK "000004B0"'
    expect "$rc" 'VALUE "FileDescription", "Speel sudoku in 4 verschillende moeilijkheidsgraden"'
    expect "$rc" 'VALUE "Translation", 0x0, 1200'
  fi
done
echo "Windows resources of both editions compile"
