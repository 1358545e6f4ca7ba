// Fuzz target: arbitrary bytes as the logo given to the About dialog's PNG
// decoder.  A result is either no image or one that agrees with the header.
#include <zlib.h>

#include <QImage>
#include <cstdint>
#include <vector>

#include "app/png_decoder.h"
#include "fuzz_target.h"

namespace fuzz {

const char* const kTargetName = "logo_png";

namespace {

// IHDR follows the 8-byte signature and the chunk's length and type.
constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeightOffset = 20;
constexpr int kMaxSide = 4096;

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | bytes[offset + i];
    return value;
}

constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kChunkFraming = 12;  // length, type, CRC

void putBigEndian32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * (3 - i)));
    }
}

// The input with every whole chunk's CRC made right.  libpng rejects a chunk
// with a wrong CRC before looking inside, and it is not built with coverage
// feedback, so without this nearly every mutation would stop at the first CRC.
std::vector<std::uint8_t> withCorrectCrcs(std::span<const std::uint8_t> input) {
    std::vector<std::uint8_t> bytes(input.begin(), input.end());
    std::size_t at = kSignatureSize;
    while (at + kChunkFraming <= bytes.size()) {
        const std::size_t length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - kChunkFraming) break;
        const std::size_t typeAndData = 4 + length;
        const auto crc = crc32(0, bytes.data() + at + 4, static_cast<uInt>(typeAndData));
        putBigEndian32(bytes, at + 4 + typeAndData, static_cast<std::uint32_t>(crc));
        at += kChunkFraming + length;
    }
    return bytes;
}

void checkDecoded(std::span<const std::uint8_t> input) {
    const QImage image = app::decodePng(input);
    if (image.isNull()) return;

    FUZZ_EXPECT(image.format() == QImage::Format_RGBA8888);
    FUZZ_EXPECT(image.width() >= 1 && image.width() <= kMaxSide);
    FUZZ_EXPECT(image.height() >= 1 && image.height() <= kMaxSide);
    FUZZ_EXPECT(input.size() >= kHeightOffset + 4);
    FUZZ_EXPECT(bigEndian32(input, kWidthOffset) == static_cast<std::uint32_t>(image.width()));
    FUZZ_EXPECT(bigEndian32(input, kHeightOffset) == static_cast<std::uint32_t>(image.height()));
    // Touch every pixel, so that a row the decoder left short shows up under the sanitizers.
    std::uint32_t sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (qsizetype x = 0; x < image.bytesPerLine(); ++x) sum += row[x];
    }
    FUZZ_EXPECT(app::decodePng(input) == image);  // decoding is repeatable
    static_cast<void>(sum);
}

}  // namespace

void runOneInput(std::span<const std::uint8_t> input) {
    checkDecoded(input);
    checkDecoded(withCorrectCrcs(input));
}

}  // namespace fuzz
