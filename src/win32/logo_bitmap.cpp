// createLogoBitmap: the decoder's RGBA rows copied into a top-down DIB section.
#include "win32/logo_bitmap.h"

#include "artwork/png_decoder.h"

namespace win32 {

BitmapHandle createLogoBitmap(std::span<const std::uint8_t> png) {
    const artwork::RgbaImage image = artwork::decodePng(png);
    if (image.isNull()) return {};
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top row first
    info.bmiHeader.biPlanes = 1;
    // 24 bits: a static control shows it as it is, where a 32-bit one is copied.
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return {};
    // DIB rows are padded to four bytes and hold blue, green, red.
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    auto* out = static_cast<std::uint8_t*>(bits);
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
    return bitmap;
}

}  // namespace win32
