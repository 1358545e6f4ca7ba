#!/usr/bin/env bash
# Renders the logo and the program icons from the SVG sources beside this script.
# Needs rsvg-convert (librsvg2-bin), optipng and the DejaVu fonts.  The renders
# are committed, so building the game needs none of these tools.
#   logo.png          256 x 256, 8-bit RGB without alpha (on white), compiled into the game
#   icons/sudoku-N.png  N = 16, 24, 32, 48, 64, 256, 8-bit RGBA
# 16 and 24 pixels have hand-fitted sources that keep the picture crisp at that size.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

# Lossless recompression; the logo is opaque everywhere, so optipng drops its
# alpha channel, and -np keeps it true colour.
shrink() { optipng -quiet -o7 -np -strip all "$@"; }

rsvg-convert -w 256 -h 256 -b white logo.svg -o logo.png
shrink logo.png

mkdir -p icons
rsvg-convert logo-16.svg -o icons/sudoku-16.png
rsvg-convert logo-24.svg -o icons/sudoku-24.png
for size in 32 48 64 256; do
  rsvg-convert -w "$size" -h "$size" logo.svg -o "icons/sudoku-$size.png"
done
shrink icons/*.png
