// createLogoBitmap: the decoder's RGBA rows copied into a top-down DIB section.
#include "win32/logo_bitmap.h"

#include <utility>

#include "artwork/png_decoder.h"
#include "win32/dib_section.h"

namespace win32 {

BitmapHandle createLogoBitmap(std::span<const std::uint8_t> png) {
    const artwork::RgbaImage image = artwork::decodePng(png);
    if (image.isNull()) return {};
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    // 24 bits: a static control shows it as it is, where a 32-bit one is copied.
    DibSection dib = createDibSection(static_cast<LONG>(width), static_cast<LONG>(height), 24);
    if (!dib.bitmap) return {};
    // DIB rows are padded to four bytes and hold blue, green, red.
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    auto* out = static_cast<std::uint8_t*>(dib.bits);
    for (std::size_t row = 0; row < height; ++row) {
        const std::uint8_t* in = image.pixels.data() + row * width * 4;
        std::uint8_t* line = out + row * stride;
        for (std::size_t column = 0; column < width; ++column) {
            line[column * 3] = in[column * 4 + 2];
            line[column * 3 + 1] = in[column * 4 + 1];
            line[column * 3 + 2] = in[column * 4];
        }
    }
    GdiFlush();
    return std::move(dib.bitmap);
}

}  // namespace win32
