// createDibSection: one BITMAPINFO set-up for every bitmap the program fills itself.
#include "win32/dib_section.h"

namespace win32 {

DibSection createDibSection(LONG width, LONG height, WORD bitsPerPixel) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    DibSection dib;
    dib.bitmap.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &dib.bits, nullptr, 0));
    if (!dib.bitmap) dib.bits = nullptr;
    return dib;
}

}  // namespace win32
