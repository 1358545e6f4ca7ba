// The project's colours as GDI's COLORREF.
#pragma once

#include <windows.h>

#include "core/rgb.h"

namespace win32 {

// COLORREF is 0x00BBGGRR, the layout packedRgb gives.
inline COLORREF colorRefOf(core::Rgb colour) {
    return static_cast<COLORREF>(core::packedRgb(colour));
}

}  // namespace win32
