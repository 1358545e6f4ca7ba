// decodePng: PNG bytes in memory -> QImage, with libpng doing all the work.
#include "app/png_decoder.h"

#include <png.h>

namespace app {
namespace {

// Far above anything the program carries; keeps a damaged header from asking
// for gigabytes.
constexpr png_uint_32 kMaxSide = 4096;

// libpng frees its state itself on most paths; freeing again is harmless, so
// every exit frees it.
struct PngReadGuard {
    png_image& png;
    ~PngReadGuard() { png_image_free(&png); }
};

}  // namespace

QImage decodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const PngReadGuard guard{png};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return {};
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
                 QImage::Format_RGBA8888);
    if (image.isNull()) return {};
    // An RGBA row needs no padding, so the image's rows follow one another as libpng writes them.
    const auto rowStride = static_cast<png_int_32>(image.bytesPerLine());
    if (png_image_finish_read(&png, nullptr, image.bits(), rowStride, nullptr) == 0) return {};
    return image;
}

}  // namespace app
