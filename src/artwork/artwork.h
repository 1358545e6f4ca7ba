// The logo and the program icon's renders, compiled into the program as PNG bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace artwork {

// logoImage: the 256 x 256 logo (8-bit RGB, no alpha) that the About dialog shows.
std::span<const std::uint8_t> logoPng();

// The program icon drawn at 16, 24, 32, 48, 64 and 256 pixels, smallest first.
// (A Windows build carries its icon group in its resources instead.)
std::array<std::span<const std::uint8_t>, 6> iconPngs();

}  // namespace artwork
