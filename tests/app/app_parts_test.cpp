// The program's smaller parts: PNG decoding, the compiled-in artwork, the
// build-tool line and the digit font.
#include <gtest/gtest.h>
#include <png.h>

#include <QFontInfo>
#include <algorithm>
#include <regex>
#include <string_view>

#include "app/app_fonts.h"
#include "app/artwork.h"
#include "app/build_tool.h"
#include "app/png_decoder.h"
#include "board/qt_application.h"

namespace {

// A PNG written by libpng from 8-bit pixels of the given layout.
std::vector<std::uint8_t> encodePng(int width, int height, png_uint_32 format,
                                    const std::vector<std::uint8_t>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    png_alloc_size_t size = 0;
    // The first write has no buffer and only reports the size needed; the second fills the bytes.
    // A row stride of 0 tells libpng that the rows lie tightly packed.
    EXPECT_NE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr), 0);
    std::vector<std::uint8_t> bytes(size);
    EXPECT_NE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr),
              0);
    // The second write sets size to the bytes it really wrote, so nothing is left over after the
    // image.
    bytes.resize(size);
    return bytes;
}

TEST(PngDecoder, DecodesEveryPixelOfRgbAndRgbaImages) {
    const std::vector<std::uint8_t> rgb = {255, 0,  0,  0,  255, 0,  0,  0,  255,
                                           10,  20, 30, 40, 50,  60, 70, 80, 90};
    const QImage opaque = app::decodePng(encodePng(3, 2, PNG_FORMAT_RGB, rgb));
    ASSERT_EQ(opaque.size(), QSize(3, 2));
    for (int i = 0; i < 6; ++i) {
        // The index runs row by row: i = 4 is column 1 of row 1, and its bytes start at 12, which
        // gives 40, 50, 60.
        const QColor pixel = opaque.pixelColor(i % 3, i / 3);
        const auto at = static_cast<std::size_t>(3 * i);
        EXPECT_EQ(pixel, QColor(rgb[at], rgb[at + 1], rgb[at + 2])) << i;
    }

    const std::vector<std::uint8_t> rgba = {1, 2, 3, 0, 200, 100, 50, 255};
    const QImage translucent = app::decodePng(encodePng(2, 1, PNG_FORMAT_RGBA, rgba));
    ASSERT_EQ(translucent.size(), QSize(2, 1));
    // Only the alpha of the fully transparent pixel is compared, as its colour cannot be seen; the
    // opaque one beside it must match in full.
    EXPECT_EQ(translucent.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(translucent.pixelColor(1, 0), QColor(200, 100, 50, 255));
}

TEST(PngDecoder, RejectsWhatDoesNotDecode) {
    const auto valid = encodePng(1, 1, PNG_FORMAT_RGB, {1, 2, 3});
    std::vector<std::uint8_t> damaged = valid;
    const std::string_view idat = "IDAT";
    const auto chunk = std::search(damaged.begin(), damaged.end(), idat.begin(), idat.end());
    ASSERT_NE(chunk, damaged.end());
    // The search stops at the chunk's four-letter type, so its data begins at offset 4. The length
    // and type stay intact, which leaves the damage to the data alone.
    chunk[4] ^= 0xff;  // the compressed data's first byte, which its checksum covers
    const std::vector<std::uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    const std::vector<std::uint8_t> wide(4097 * 3, 128);
    // Besides the empty input, the cases are a foreign signature, a file cut after 20 bytes (8 of
    // signature, 8 of chunk length and type, 4 of width), damaged data, and a well-formed image
    // 4097 pixels wide, where only the size can be the reason to refuse it.
    const std::vector<std::vector<std::uint8_t>> cases = {{},
                                                          notPng,
                                                          {valid.begin(), valid.begin() + 20},
                                                          damaged,
                                                          encodePng(4097, 1, PNG_FORMAT_RGB, wide)};
    for (const auto& bytes : cases) {
        EXPECT_TRUE(app::decodePng(bytes).isNull()) << bytes.size() << " bytes";
    }
}

TEST(Artwork, LogoIsA256PixelOpaqueImage) {
    const QImage logo = app::decodePng(app::logoPng());
    ASSERT_EQ(logo.size(), QSize(256, 256));
    // 8-bit RGB without alpha: colour type 2 in the header.
    const auto bytes = app::logoPng();
    // The signature takes 8 bytes, the header chunk's length and type 8, width and height 8 more,
    // so the bit depth is byte 24 and the colour type byte 25.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 2);
    // An alpha channel in the decoded image is accepted as long as the corner pixel is opaque.
    EXPECT_FALSE(logo.hasAlphaChannel() && logo.pixelColor(0, 0).alpha() != 255);
}

TEST(Artwork, IconComesInEverySize) {
    const QIcon icon = app::programIcon();
    QList<QSize> sizes = icon.availableSizes();
    // The order of availableSizes is not relied on; the expected sizes are square, so sorting by
    // width is enough.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    const QList<QSize> expected = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {256, 256}};
    EXPECT_EQ(sizes, expected);
}

TEST(BuildToolLine, NamesCompilerVersionAndTarget) {
    struct Case {
        app::BuildTool tool;
        std::string expected;
    };
    // The minor version is padded to two digits, so 12.2.0 gives 12.02; a missing part counts as
    // zero, so 2021 gives 2021.00 and an empty version 0.00. Names without a spelling of their
    // own, such as FreeBSD and riscv64, pass through unchanged.
    const Case cases[] = {
        {{"GNU", "12.2.0", "Linux", "x86_64"}, "GCC 12.02 (Linux-x64)"},
        {{"MSVC", "19.38.33130.0", "Windows", "AMD64"}, "MSVC 19.38 (Windows-x64)"},
        {{"Clang", "15.0.7", "Linux", "aarch64"}, "Clang 15.00 (Linux-arm64)"},
        {{"AppleClang", "14.0.3", "Darwin", "arm64"}, "Apple Clang 14.00 (macOS-arm64)"},
        {{"Intel", "2021", "FreeBSD", "riscv64"}, "Intel 2021.00 (FreeBSD-riscv64)"},
        {{"GNU", "", "Linux", "x86_64"}, "GCC 0.00 (Linux-x64)"},
    };
    for (const Case& c : cases) EXPECT_EQ(app::buildToolLine(c.tool), c.expected);

    const std::string ours = app::buildToolLine(app::thisBuild());
    // The compiler and target differ from build to build, so only the shape of the line is
    // checked.
    EXPECT_TRUE(std::regex_match(ours, std::regex(R"(\S.* \d+\.\d{2,} \(\S+-\S+\))"))) << ours;
}

TEST(DigitFont, SixteenPointsInAHeavyFace) {
    const QFont font = app::makeDigitFont();
    EXPECT_EQ(font.pointSize(), 16);
    EXPECT_FALSE(font.italic());
    const QFontInfo matched(font);
    // The font asked for is the same everywhere, but the one matched depends on the machine. Where
    // Arial Black is not installed, the substitute must still be at least bold.
    if (matched.family() != QStringLiteral("Arial Black")) {
        EXPECT_GE(matched.weight(), QFont::Bold) << matched.family().toStdString();
    }
}

}  // namespace
