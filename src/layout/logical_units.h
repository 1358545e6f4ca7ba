// Logical units of 1/96 inch and their conversion to device pixels by the
// display's DPI, with the integer rules both front ends place windows by.
#pragma once

#include <cstdint>

#include "core/device_geometry.h"

namespace layout {

inline constexpr std::int64_t kLogicalDpi = 96;  // logical units per inch
inline constexpr std::int64_t kPointsPerInch = 72;

// A window's or control's place in logical units: for a control its top left
// corner in its window's client area, for a top-level window on the screen;
// width and height are those of the client area.
struct LogicalRect {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    friend bool operator==(const LogicalRect&, const LogicalRect&) = default;
};

struct LogicalSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
    friend bool operator==(const LogicalSize&, const LogicalSize&) = default;
};

// value * numerator / denominator in integers, the exact quotient rounded to
// the nearest integer with a half going away from zero (as Windows' MulDiv).
// denominator must be positive.
std::int64_t mulDiv(std::int64_t value, std::int64_t numerator, std::int64_t denominator);

// A logical coordinate or length in device pixels at dpi dots per inch:
// mulDiv(logical, dpi, 96).  Horizontal values take the horizontal DPI,
// vertical values the vertical one.
std::int64_t toDevice(std::int64_t logical, std::int64_t dpi);

// Each of x, y, width and height converted on its own.
core::DeviceRect toDevice(const LogicalRect& logical, std::int64_t dpiX, std::int64_t dpiY);

// A font's character height in pixels: mulDiv(points, dpiY, 72).
std::int64_t fontPixelHeight(std::int64_t points, std::int64_t dpiY);

// The top left corner of a window centred over its owner, from the outer
// rectangles (frame included) of both, in device pixels:
//   x = owner left + (owner width - dialog width) / 2,
//   y = owner top + (owner height - dialog height) / 2,
// each division truncated toward zero, each coordinate raised to 0 when negative.
core::DevicePoint centredOver(const core::DeviceRect& ownerOuter,
                              const core::DeviceSize& dialogOuter);

}  // namespace layout
