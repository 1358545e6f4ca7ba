// PNG decoding through libpng's simplified read API.
#pragma once

#include <QImage>
#include <cstdint>
#include <span>

namespace app {

// The image in the PNG bytes, 8-bit RGBA; a null image when there are no bytes
// or they do not decode (also for images above 4096 pixels a side).
QImage decodePng(std::span<const std::uint8_t> bytes);

}  // namespace app
