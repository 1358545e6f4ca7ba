// The About logo as a GDI bitmap, decoded from its PNG bytes by the shared decoder.
#pragma once

#include <cstdint>
#include <span>

#include "win32/gdi_handle.h"

namespace win32 {

// A 24-bit DIB section of the image in the PNG bytes, at its own pixel size;
// null when there are no bytes or they do not decode.  Alpha is dropped: the
// logo is opaque.
BitmapHandle createLogoBitmap(std::span<const std::uint8_t> png);

}  // namespace win32
