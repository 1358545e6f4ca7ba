// The display's resolution and the fonts the front end uses: the system's
// message font on controls, the board's digit font, the About title font.
#pragma once

#include <windows.h>

#include <cstdint>

#include "win32/gdi_handle.h"

namespace win32 {

// Dots per inch of the display, taken once: the process is system-DPI aware.
struct DisplayDpi {
    int x = 96;
    int y = 96;
};
DisplayDpi displayDpi();

// The font controls are given: the system's message font (null when it cannot be had).
FontHandle createMessageFont();

// The message font when there is one, else the platform's default GUI font.
HFONT controlFont(const FontHandle& messageFont);

// A font by face, point size and weight, its character height from the
// vertical DPI.  Where the face is missing the system's font matching picks another.
FontHandle createPointFont(const char* face, std::int64_t points, int weight, int dpiY);

// digitFont, as the board picture names it: "Arial Black" 16 pt, no style flags.
FontHandle createDigitFont(int dpiY);

// aboutTitleFont, as the About layout names it: "Segoe UI" 12 pt bold.
FontHandle createAboutTitleFont(int dpiY);

}  // namespace win32
