// PNG decoding through libpng's simplified read API, into plain RGBA pixels
// that any front end turns into its own image type.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace artwork {

// A decoded image: width x height pixels of 8-bit red, green, blue, alpha,
// row after row from the top, no padding (a row is 4 * width bytes).
struct RgbaImage {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::vector<std::uint8_t> pixels;

    bool isNull() const { return width == 0 || height == 0; }
    friend bool operator==(const RgbaImage&, const RgbaImage&) = default;
};

inline constexpr std::int64_t kMaxPngSide = 4096;

// The image in the PNG bytes; a null image when there are no bytes, they do not
// decode, or a side is above kMaxPngSide pixels.
RgbaImage decodePng(std::span<const std::uint8_t> bytes);

}  // namespace artwork
