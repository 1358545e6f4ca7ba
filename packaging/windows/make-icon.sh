#!/usr/bin/env bash
# Packs the rendered program icons into the Windows icon group sudoku.ico:
# 16 to 64 pixels as bitmaps, 256 pixels as PNG.  Needs ImageMagick; the result
# is committed, so a build needs no image tools.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
icons="$here/../../assets/icons"
convert "$icons"/sudoku-{16,24,32,48,64,256}.png "$here/sudoku.ico"
