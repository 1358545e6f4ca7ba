// decodePng: PNG bytes in memory -> RGBA pixels, with libpng doing all the work.
#include "artwork/png_decoder.h"

#include <png.h>

namespace artwork {
namespace {

constexpr std::int64_t kBytesPerPixel = 4;

// libpng frees its state itself on most paths; freeing again is harmless, so
// every exit frees it.
struct PngReadGuard {
    png_image& png;
    ~PngReadGuard() { png_image_free(&png); }
};

}  // namespace

RgbaImage decodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const PngReadGuard guard{png};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return {};
    // The side limit keeps a damaged header from asking for gigabytes.
    if (png.width == 0 || png.height == 0 || png.width > kMaxPngSide || png.height > kMaxPngSide) {
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    RgbaImage image{png.width, png.height, {}};
    const std::int64_t rowStride = kBytesPerPixel * image.width;
    image.pixels.resize(static_cast<std::size_t>(rowStride * image.height));
    if (png_image_finish_read(&png, nullptr, image.pixels.data(),
                              static_cast<png_int_32>(rowStride), nullptr) == 0) {
        return {};
    }
    return image;
}

}  // namespace artwork
