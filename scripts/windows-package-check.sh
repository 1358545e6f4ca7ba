#!/usr/bin/env bash
# Black-box check of what the Windows build ships, under Wine in a prefix of its
# own: the installer runs silently, the installed English edition deals its
# first puzzle (title read from outside), a screenshot is taken, the game is
# closed and the silent uninstaller leaves no folder, shortcut or registry key.
# Then the portable zip, unpacked into a folder with non-ASCII letters, deals
# from the libraries beside the program.
#   windows-package-check.sh BUILD_DIR     (after scripts/windows-build.sh BUILD_DIR)
# Screenshots land in BUILD_DIR/screenshots.  Without a display it runs itself
# under a virtual X server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

base="$build/package-check"
rm -rf "$base"
run() { "$root/scripts/wine-run.sh" "$base" "$@"; }
export WINEPREFIX="$base/dpi96" WINEDEBUG=-all
installer=$(ls "$build"/packages/Sudoku-*-setup.exe)
zip=$(ls "$build"/packages/Sudoku-*-win64.zip)
shots="$build/screenshots"
mkdir -p "$shots"
fail() { echo "package check: $*" >&2; exit 1; }

program_files="$WINEPREFIX/drive_c/Program Files/Sudoku"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Sudoku"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sudoku'

# play EXE SCREENSHOT: starts the game, waits for its dealt title, takes a
# screenshot and closes the game the way a player would; prints the title.
play() {
  local exe=$1 shot=$2 window title
  run "$exe" >/dev/null 2>&1 &
  local game=$!
  window=$(timeout 60 xdotool search --sync --name '^Sudoku' | head -n 1) || true
  [ -n "$window" ] || { kill "$game" 2>/dev/null; fail "no window of $exe appeared"; }
  # A dealt puzzle names its level and number; give the first deal a moment.
  for _ in $(seq 50); do
    title=$(xdotool getwindowname "$window")
    [[ $title == *'#'* ]] && break
    sleep 0.2
  done
  import -window root "$shot"
  run taskkill /im "$(basename "${exe//\\//}")" >/dev/null 2>&1 || true
  timeout 30 bash -c "while kill -0 $game 2>/dev/null; do sleep 0.2; done" || fail "$exe did not close"
  echo "$title"
}

echo "Installing silently: $(basename "$installer")"
run "$installer" /S
wineserver -w
[ -f "$program_files/sudoku_gb.exe" ] && [ -f "$program_files/sudoku.exe" ] || fail "programs not installed"
for library in makkelijk gemiddeld moeilijk expert; do
  [ -s "$program_files/$library.sdb" ] || fail "$library.sdb not installed"
done
[ -f "$menu/Sudoku (English).lnk" ] && [ -f "$menu/Sudoku (Nederlands).lnk" ] || fail "Start-menu shortcuts missing"
run reg query "$uninstall_key" /v DisplayVersion | grep -q '1\.00' || fail "uninstaller not registered with version 1.00"

title=$(play 'C:\Program Files\Sudoku\sudoku_gb.exe' "$shots/installed-sudoku_gb.png")
echo "Installed game window: $title"
[[ $title =~ ^Sudoku\ -\ Easy\ \#[0-9]+$ ]] || fail "the installed game did not deal (title '$title')"

echo "Uninstalling silently"
run 'C:\Program Files\Sudoku\uninstall.exe' /S
wineserver -w
[ ! -e "$program_files" ] || fail "left behind: $(ls "$program_files")"
[ ! -e "$menu" ] || fail "Start-menu folder left behind"
if run reg query "$uninstall_key" >/dev/null 2>&1; then fail "uninstall registry key left behind"; fi

# With Program Files emptied, only the libraries beside the program can deal.
folder="$base/dpi96/drive_c/Puzzels – é"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
unpacked=$(basename "$zip" .zip)
title=$(play "C:\\Puzzels – é\\$unpacked\\sudoku_gb.exe" "$shots/unpacked-sudoku_gb.png")
echo "Unpacked game window: $title"
[[ $title =~ ^Sudoku\ -\ Easy\ \#[0-9]+$ ]] || fail "the unpacked game did not deal (title '$title')"
wineserver -k || true
echo "Installer, uninstaller and zip work under Wine"
