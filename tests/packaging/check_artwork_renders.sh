#!/usr/bin/env bash
# Renders the artwork again from its SVG sources into WORK_DIR and checks that
# the committed renders and the Windows icon group are exactly what the render
# script makes of the sources today.
#   check_artwork_renders.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2
rm -rf "$work"
bash "$source_dir/assets/render-artwork.sh" "$work"
stale=0
for file in assets/logo.png assets/icons/sudoku-{16,24,32,48,64,256}.png packaging/windows/sudoku.ico; do
  cmp -s "$source_dir/$file" "$work/$file" || { echo "$file differs from a fresh render of the sources"; stale=1; }
done
((stale == 0)) || { echo "run assets/render-artwork.sh and commit the results"; exit 1; }
echo "the committed renders and the icon group match the SVG sources"
