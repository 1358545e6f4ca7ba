// The compiled-in artwork and its PNG decoder: every pixel of decoded RGB and
// RGBA images, what does not decode, the logo and the icon's renders.
#include "artwork/artwork.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "artwork/png_decoder.h"

namespace {

// A PNG written by libpng from 8-bit pixels of the given layout.
std::vector<std::uint8_t> encodePng(int width, int height, png_uint_32 format,
                                    const std::vector<std::uint8_t>& pixels) {
    // libpng's simplified write API checks the version field, so it is set before any call. The
    // rest of the struct starts zeroed.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    png_alloc_size_t size = 0;
    // With a null buffer nothing is written and size receives the bytes needed. The row stride 0
    // tells libpng that the rows are packed without padding, so pixels must hold width × height ×
    // channels bytes.
    EXPECT_NE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr), 0);
    std::vector<std::uint8_t> bytes(size);
    EXPECT_NE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr),
              0);
    // The second call stores the number of bytes it really wrote in size, so the buffer is cut to
    // that length and carries no trailing bytes.
    bytes.resize(size);
    return bytes;
}

TEST(PngDecoder, DecodesEveryPixelOfRgbAndRgbaImages) {
    const std::vector<std::uint8_t> rgb = {255, 0,  0,  0,  255, 0,  0,  0,  255,
                                           10,  20, 30, 40, 50,  60, 70, 80, 90};
    const artwork::RgbaImage opaque = artwork::decodePng(encodePng(3, 2, PNG_FORMAT_RGB, rgb));
    ASSERT_EQ(opaque.width, 3);
    ASSERT_EQ(opaque.height, 2);
    std::vector<std::uint8_t> expected;
    // An RGB source has no alpha, so the decoder must add 255 after each triple: 10, 20, 30
    // becomes 10, 20, 30, 255.
    for (std::size_t at = 0; at < rgb.size(); at += 3) {
        expected.insert(expected.end(), {rgb[at], rgb[at + 1], rgb[at + 2], 255});
    }
    EXPECT_EQ(opaque.pixels, expected);

    // The first pixel has alpha 0 but non-zero colours. They must come back unchanged, so a
    // decoder that premultiplied by alpha would fail here.
    const std::vector<std::uint8_t> rgba = {1, 2, 3, 0, 200, 100, 50, 255};
    const artwork::RgbaImage translucent =
        artwork::decodePng(encodePng(2, 1, PNG_FORMAT_RGBA, rgba));
    EXPECT_EQ(translucent.width, 2);
    EXPECT_EQ(translucent.height, 1);
    EXPECT_EQ(translucent.pixels, rgba);
}

TEST(PngDecoder, RejectsWhatDoesNotDecode) {
    const auto valid = encodePng(1, 1, PNG_FORMAT_RGB, {1, 2, 3});
    std::vector<std::uint8_t> damaged = valid;
    const std::string_view idat = "IDAT";
    const auto chunk = std::search(damaged.begin(), damaged.end(), idat.begin(), idat.end());
    ASSERT_NE(chunk, damaged.end());
    // The search stops at the chunk's type, whose four letters fill chunk[0] to chunk[3]; the data
    // starts at chunk[4].
    chunk[4] ^= 0xff;  // the compressed data's first byte, which its checksum covers
    const std::vector<std::uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    // One row of 4097 RGB pixels makes a well-formed PNG, yet it must be refused for its size. The
    // 20-byte case below ends right after the header's width field: 8 signature bytes, 4 of
    // length, 4 of type and 4 of width.
    const std::vector<std::uint8_t> wide(4097 * 3, 128);
    const std::vector<std::vector<std::uint8_t>> cases = {{},
                                                          notPng,
                                                          {valid.begin(), valid.begin() + 20},
                                                          damaged,
                                                          encodePng(4097, 1, PNG_FORMAT_RGB, wide)};
    for (const auto& bytes : cases) {
        EXPECT_TRUE(artwork::decodePng(bytes).isNull()) << bytes.size() << " bytes";
    }
}

TEST(Artwork, LogoIsA256PixelOpaqueImage) {
    const artwork::RgbaImage logo = artwork::decodePng(artwork::logoPng());
    ASSERT_EQ(logo.width, 256);
    ASSERT_EQ(logo.height, 256);
    // 8-bit RGB without alpha: colour type 2 in the header.
    const auto bytes = artwork::logoPng();
    // The bit depth is at offset 24, after the signature (8), chunk length and type (8), width and
    // height (8). The colour type follows at 25, so both reads need more than 25 bytes.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 2);
    // Alpha is the fourth byte of each pixel, and dividing its index by 4 gives the pixel number
    // for the message: 7 / 4 is pixel 1.
    for (std::size_t alpha = 3; alpha < logo.pixels.size(); alpha += 4) {
        ASSERT_EQ(logo.pixels[alpha], 255) << alpha / 4;
    }
}

TEST(Artwork, IconRendersAtEverySizeSmallestFirst) {
    const std::int64_t sides[] = {16, 24, 32, 48, 64, 256};
    const auto icons = artwork::iconPngs();
    // A fatal check, because the loop indexes sides by the number of icons and would read past the
    // array if there were more.
    ASSERT_EQ(icons.size(), std::size(sides));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const artwork::RgbaImage icon = artwork::decodePng(icons[i]);
        EXPECT_EQ(icon.width, sides[i]);
        EXPECT_EQ(icon.height, sides[i]);
    }
}

}  // namespace
