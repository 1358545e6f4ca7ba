#!/usr/bin/env bash
# Checks that an icon file holds the program's icon group: 18 images, in this
# order, each described by its own image header (not only by the directory):
#   16 and 24 pixels: three 8-bit palette bitmaps each; 32, 48 and 64 pixels:
#   one 8-bit palette and two 24-bit bitmaps each; 256 pixels: three 32-bit
#   RGBA images stored as PNG.
#   check_icon_group.sh FILE.ico
set -euo pipefail
icon=$1
expected="16:8 16:8 16:8 24:8 24:8 24:8 32:8 32:24 32:24 48:8 48:24 48:24 \
64:8 64:24 64:24 256:png32 256:png32 256:png32"

# Little-endian (le) and big-endian (be) unsigned numbers of N bytes at OFFSET.
le() { od -An -v -t u1 -j "$1" -N "$2" "$icon" | awk '{for (i = NF; i > 0; i--) n = n * 256 + $i} END {print n + 0}'; }
be() { od -An -v -t u1 -j "$1" -N "$2" "$icon" | awk '{for (i = 1; i <= NF; i++) n = n * 256 + $i} END {print n + 0}'; }
hex() { od -An -v -t x1 -j "$1" -N "$2" "$icon" | tr -d ' \n'; }
fail() { echo "$icon: $*" >&2; exit 1; }

size=$(stat -c %s "$icon")
[ "$(le 0 2)" = 0 ] && [ "$(le 2 2)" = 1 ] || fail "not an icon file"
count=$(le 4 2)

# describe ENTRY: SIZE:BITS of a bitmap, SIZE:pngBITS of a PNG image, checked
# against the directory entry that points at it.
describe() {
  local entry=$((6 + 16 * $1)) width height bits length offset
  width=$(le "$entry" 1) height=$(le $((entry + 1)) 1) bits=$(le $((entry + 6)) 2)
  length=$(le $((entry + 8)) 4) offset=$(le $((entry + 12)) 4)
  ((width == 0)) && width=256
  ((height == 0)) && height=256
  ((offset + length <= size)) || fail "image $1 lies beyond the end of the file"
  if [ "$(hex "$offset" 8)" = 89504e470d0a1a0a ]; then
    # IHDR: width, height, bit depth per channel, colour type (6: RGBA).
    local png_width png_height channel_bits colour_type
    png_width=$(be $((offset + 16)) 4) png_height=$(be $((offset + 20)) 4)
    channel_bits=$(le $((offset + 24)) 1) colour_type=$(le $((offset + 25)) 1)
    ((png_width == width && png_height == height)) || fail "image $1: PNG of ${png_width}x$png_height listed as ${width}x$height"
    ((channel_bits == 8 && colour_type == 6)) || fail "image $1: PNG is not 8-bit RGBA"
    ((bits == 32)) || fail "image $1: RGBA PNG listed with $bits bits"
    echo "$width:png32"
  else
    # BITMAPINFOHEADER: its height counts the colour image and the mask.
    local dib_width dib_height dib_bits
    [ "$(le "$offset" 4)" = 40 ] || fail "image $1 is neither PNG nor a bitmap"
    dib_width=$(le $((offset + 4)) 4) dib_height=$(le $((offset + 8)) 4) dib_bits=$(le $((offset + 14)) 2)
    ((dib_width == width && dib_height == 2 * height)) || fail "image $1: bitmap of ${dib_width}x$((dib_height / 2)) listed as ${width}x$height"
    ((dib_bits == bits)) || fail "image $1: ${dib_bits}-bit bitmap listed with $bits bits"
    echo "$width:$dib_bits"
  fi
}

found=()
for ((i = 0; i < count; i++)); do
  image=$(describe $i) || exit 1
  found+=("$image")
done
[ "${found[*]}" = "$expected" ] || fail "icon group holds ${found[*]:-nothing}, expected $expected"
echo "$icon: the 18 images of the icon group"
