// The integer conversions from logical units to device pixels, and centring.
#include "layout/logical_units.h"

#include <algorithm>
#include <cstdlib>

namespace layout {

// Scales integers by a ratio, rounding on the magnitude and restoring the sign afterwards, so that
// halves go away from zero on both sides. Coordinates, lengths and font heights all go through
// this one rounding: -2 units at 120 dpi give -240, then (240 + 48) / 96 = 3, so -3. The product
// must fit in 64 bits.
std::int64_t mulDiv(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t product = value * numerator;
    const std::int64_t magnitude = (std::abs(product) + denominator / 2) / denominator;
    return product < 0 ? -magnitude : magnitude;
}

std::int64_t toDevice(std::int64_t logical, std::int64_t dpi) {
    return mulDiv(logical, dpi, kLogicalDpi);
}

core::DeviceRect toDevice(const LogicalRect& logical, std::int64_t dpiX, std::int64_t dpiY) {
    return {toDevice(logical.x, dpiX), toDevice(logical.y, dpiY), toDevice(logical.width, dpiX),
            toDevice(logical.height, dpiY)};
}

std::int64_t fontPixelHeight(std::int64_t points, std::int64_t dpiY) {
    return mulDiv(points, dpiY, kPointsPerInch);
}

core::DevicePoint centredOver(const core::DeviceRect& ownerOuter,
                              const core::DeviceSize& dialogOuter) {
    // Integer division truncates toward zero, as the placement rule wants.
    const std::int64_t x = ownerOuter.left + (ownerOuter.width - dialogOuter.width) / 2;
    // The clamp comes last: top 10, owner height 200 and dialog height 301 give 10 + (-101 / 2) =
    // -40, which becomes 0.
    const std::int64_t y = ownerOuter.top + (ownerOuter.height - dialogOuter.height) / 2;
    return {std::max<std::int64_t>(x, 0), std::max<std::int64_t>(y, 0)};
}

}  // namespace layout
