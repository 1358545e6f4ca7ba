// A colour as (red, green, blue), 0..255 each: the board's colours and the
// window's background are given this way.
#pragma once

#include <cstdint>

namespace core {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// red | green << 8 | blue << 16: handed to a platform as one packed number,
// red is the lowest byte, the order a Windows COLORREF has.
constexpr std::uint32_t packedRgb(Rgb colour) {
    return colour.red | static_cast<std::uint32_t>(colour.green) << 8 |
           static_cast<std::uint32_t>(colour.blue) << 16;
}

}  // namespace core
