// Top-down DIB sections: bitmaps whose pixels the program reads and writes
// directly, top row first.
#pragma once

#include <windows.h>

#include "win32/gdi_handle.h"

namespace win32 {

struct DibSection {
    BitmapHandle bitmap;   // null when it could not be made
    void* bits = nullptr;  // the pixels, each row padded to four bytes
};

// An uncompressed width x height DIB section of bitsPerPixel (24 or 32).
DibSection createDibSection(LONG width, LONG height, WORD bitsPerPixel);

}  // namespace win32
