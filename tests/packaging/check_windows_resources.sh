#!/usr/bin/env bash
# Checks the icon group, manifest and version block of a Windows build:
# compiled from the resource script for both editions, or read back from a
# built program.
#   check_windows_resources.sh WINDRES RESOURCE_DIR WORK_DIR
#   check_windows_resources.sh WINDRES PROGRAM.exe WORK_DIR EDITION   (0 English, 1 Dutch)
# The icon group is checked image by image (check_icon_group.sh): in the icon
# file the script links, or as read back from the program by wrestool.
# Exits 77 (skipped) when WINDRES cannot be run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
windres=$1 input=$2 work=$3
if ! command -v "$windres" >/dev/null; then
  echo "skipped: no resource compiler $windres on this machine"
  exit 77
fi
mkdir -p "$work"

expect() {  # expect FILE TEXT
  grep -aqF -- "$2" "$1" || { echo "missing in $1: $2"; exit 1; }
}

# check RES_FILE EDITION: the resources in a compiled resource file.
check() {
  local res=$1 edition=$2 rc=${1%.res}.rc
  "$windres" -J res -i "$res" -O rc -o "$rc"
  expect "$rc" "RT_GROUP_ICON"
  expect "$rc" "RT_MANIFEST"
  expect "$rc" "FILEVERSION 1, 0, 0, 0"
  expect "$rc" "PRODUCTVERSION 1, 0, 0, 0"
  expect "$rc" 'VALUE "ProductName", "Sudoku"'
  expect "$rc" 'VALUE "FileVersion", "1.00"'
  expect "$rc" 'VALUE "ProductVersion", "1.00"'
  if [ "$edition" = 0 ]; then
    expect "$rc" 'BLOCK "040904B0"'
    expect "$rc" 'VALUE "FileDescription", "Play sudoku at 4 levels of difficulty"'
    expect "$rc" 'VALUE "OriginalFilename", "sudoku_gb.exe"'
    expect "$rc" 'VALUE "Translation", 0x409, 1200'
  else
    expect "$rc" 'BLOCK "000004B0"'
    expect "$rc" 'VALUE "FileDescription", "Speel sudoku in 4 verschillende moeilijkheidsgraden"'
    expect "$rc" 'VALUE "OriginalFilename", "sudoku.exe"'
    expect "$rc" 'VALUE "Translation", 0x0, 1200'
  fi
  # The manifest is stored as its bytes: themed controls and system DPI awareness.
  expect "$res" 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'
  expect "$res" '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>'
}

if [ -d "$input" ]; then
  cd "$input"
  for edition in 0 1; do
    res="$work/sudoku-$edition.res"
    "$windres" --preprocessor=cpp --preprocessor-arg=-E --preprocessor-arg=-xc-header \
      --preprocessor-arg=-DRC_INVOKED -DSUDOKU_LANGUAGE_EDITION=$edition \
      -i sudoku.rc -O res -o "$res"
    check "$res" $edition
  done
  bash "$here/check_icon_group.sh" sudoku.ico
  echo "Windows resources of both editions compile"
else
  edition=$4
  res="$work/$(basename "$input" .exe).res"
  "$windres" -i "$input" -O res -o "$res"
  check "$res" "$edition"
  icon="$work/$(basename "$input" .exe)-icon-1.ico"
  wrestool --extract --type=14 --name=1 --output="$icon" "$input"
  bash "$here/check_icon_group.sh" "$icon"
  echo "$(basename "$input") carries the resources of edition $edition"
fi
