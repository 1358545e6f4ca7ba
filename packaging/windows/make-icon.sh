#!/usr/bin/env bash
# Packs the rendered program icons into the Windows icon group, 18 images:
#   16 and 24 pixels     three 8-bit palette images each
#   32, 48 and 64 pixels one 8-bit palette image and two 24-bit images each
#   256 pixels           three 32-bit images with alpha, stored as PNG
# Windows picks the image for each place (title bar, taskbar, Explorer views,
# Alt+Tab) by size and colour depth from this set.  The bitmaps keep
# transparency only as a mask, so their alpha is cut at half; the palette
# images are quantised without dithering, which keeps small pictures clean.
# Needs ImageMagick and icoutils; assets/render-artwork.sh runs it.
#   make-icon.sh ICONS_DIR OUTPUT.ico   (ICONS_DIR holds sudoku-N.png)
set -euo pipefail
icons=$1 output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# masked SIZE / palette SIZE: the render of SIZE pixels without partial
# transparency, in true colour / in at most 256 colours.
masked() {
  convert "$icons/sudoku-$1.png" -channel A -threshold 50% +channel "PNG32:$work/masked-$1.png"
  echo "$work/masked-$1.png"
}
palette() {
  convert "$(masked "$1")" +dither -colors 256 "PNG8:$work/palette-$1.png"
  echo "$work/palette-$1.png"
}

images=()
for size in 16 24; do
  images+=(-b 8 "$(palette $size)" -b 8 "$(palette $size)" -b 8 "$(palette $size)")
done
for size in 32 48 64; do
  images+=(-b 8 "$(palette $size)" -b 24 "$(masked $size)" -b 24 "$(masked $size)")
done
for _ in 1 2 3; do
  images+=(--raw="$icons/sudoku-256.png")
done
icotool --create --output="$output" "${images[@]}"
