#!/usr/bin/env bash
# Renders the logo, the program icons and the Windows icon group from the SVG
# sources beside this script.  Needs rsvg-convert (librsvg2-bin), optipng, the
# DejaVu fonts, ImageMagick and icoutils.  The results are committed, so
# building the game needs none of these tools; a test renders them again into
# a folder of its own and compares.
#   render-artwork.sh [ROOT]   writes into the tree at ROOT (default: this repository)
#   ROOT/assets/logo.png          256 x 256, 8-bit RGB without alpha (on white), compiled into the game
#   ROOT/assets/icons/sudoku-N.png  N = 16, 24, 32, 48, 64, 256, 8-bit RGBA; the Linux icons
#   ROOT/packaging/windows/sudoku.ico  the Windows icon group, packed from those icons
# 16 and 24 pixels have hand-fitted sources that keep the picture crisp at that size.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:-"$here/.."}
mkdir -p "$root/assets/icons" "$root/packaging/windows"
root=$(cd "$root" && pwd)
cd "$here"

# Lossless recompression; the logo is opaque everywhere, so optipng drops its
# alpha channel, and -np keeps it true colour.
shrink() { optipng -quiet -o7 -np -strip all "$@"; }

logo=$root/assets/logo.png icons=$root/assets/icons
rsvg-convert -w 256 -h 256 -b white logo.svg -o "$logo"
shrink "$logo"

rsvg-convert logo-16.svg -o "$icons/sudoku-16.png"
rsvg-convert logo-24.svg -o "$icons/sudoku-24.png"
for size in 32 48 64 256; do
  rsvg-convert -w "$size" -h "$size" logo.svg -o "$icons/sudoku-$size.png"
done
shrink "$icons"/sudoku-*.png

bash "$here/../packaging/windows/make-icon.sh" "$icons" "$root/packaging/windows/sudoku.ico"
