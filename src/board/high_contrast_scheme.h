// The colours of the system's high-contrast mode as a front end hands them
// over, the WCAG 2 contrast of two colours, and the scheme the board is painted
// in: the system's colours, mended where a pair would fall below its minimum.
#pragma once

#include "core/rgb.h"

namespace board {

// The four system colours the high-contrast board is painted in: on Windows
// COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT; on Linux
// the palette's roles of the same names.
struct SystemColours {
    core::Rgb window;         // a cell's background, the canvas, the window
    core::Rgb windowText;     // digits, their marks and the grid lines
    core::Rgb highlight;      // the selected cell's background
    core::Rgb highlightText;  // the digit and marks on the selected cell
    friend bool operator==(const SystemColours&, const SystemColours&) = default;
};

// Text against its background, and one state against another (WCAG 2's 7:1
// for enhanced text contrast, 3:1 for what is not text).
inline constexpr double kTextContrast = 7.0;
inline constexpr double kStateContrast = 3.0;

// WCAG 2 relative luminance: each sRGB channel made linear, then weighted
// 0.2126 red, 0.7152 green, 0.0722 blue; 0 for black, 1 for white.
double relativeLuminance(core::Rgb colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(core::Rgb a, core::Rgb b);

// The system's colours, mended only where they fall short: a window text below
// 7:1 becomes black or white (and the window the other one if even that is not
// enough); a selection below 3:1 against the window, or whose text is below 7:1
// on it, becomes the window's colours swapped.
SystemColours highContrastScheme(const SystemColours& system);

}  // namespace board
