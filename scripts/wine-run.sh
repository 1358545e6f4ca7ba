#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of the build tree: the
# cross-compiling emulator of the Windows build, for CTest and test discovery.
#   wine-run.sh PREFIX_BASE PROGRAM.exe [ARGS...]
# SUDOKU_WINE_DPI (96 unless set) picks the display resolution; each resolution
# has a prefix of its own, PREFIX_BASE/dpiN, created on first use.  The program
# shows its windows on the current X display.
set -euo pipefail
base=$(realpath -m "$1"); shift
dpi=${SUDOKU_WINE_DPI:-96}
[[ $dpi =~ ^[0-9]+$ ]] || { echo "wine-run.sh: SUDOKU_WINE_DPI must be a number, not '$dpi'" >&2; exit 2; }

export WINEPREFIX="$base/dpi$dpi" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: the programs need neither, and asking for them stalls a headless start.
export WINEDLLOVERRIDES="mscoree,mshtml="

create_prefix() {
  wine wineboot --init
  # Wine reads the resolution from the user's desktop settings, older releases
  # from the hardware profile's font settings; set both.
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
  wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f
  wineserver --wait
  touch "$WINEPREFIX/.sudoku-ready"
}

if [ ! -e "$WINEPREFIX/.sudoku-ready" ]; then
  mkdir -p "$base"
  # Tests start in parallel; one of them creates the prefix, the others wait.
  (
    flock 9
    [ -e "$WINEPREFIX/.sudoku-ready" ] && exit 0
    create_prefix </dev/null >"$base/dpi$dpi.log" 2>&1 || {
      echo "wine-run.sh: creating the Wine prefix $WINEPREFIX failed:" >&2
      cat "$base/dpi$dpi.log" >&2
      exit 1
    }
  ) 9>"$base/dpi$dpi.lock"
fi
exec wine "$@"
