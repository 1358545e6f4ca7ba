// Fuzz target: arbitrary bytes as the logo given to the About dialog's PNG
// decoder.  A result is either no image or one that agrees with the header.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "artwork/png_decoder.h"
#include "fuzz_target.h"

namespace fuzz {

const char* const kTargetName = "logo_png";

namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kChunkFraming = 12;  // length, type, CRC
constexpr std::size_t kTypeOffset = 4;
constexpr std::size_t kDataOffset = 8;

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | bytes[offset + i];
    return value;
}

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
        const auto crc = crc32(0, bytes.data() + at + kTypeOffset, static_cast<uInt>(typeAndData));
        putBigEndian32(bytes, at + kTypeOffset + typeAndData, static_cast<std::uint32_t>(crc));
        at += kChunkFraming + length;
    }
    return bytes;
}

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Width and height from the first whole IHDR chunk.  libpng lets unknown
// ancillary chunks come before it, so it is looked for rather than assumed first.
bool headerSize(std::span<const std::uint8_t> bytes, Size& size) {
    constexpr std::size_t kHeaderDataSize = 13;
    for (std::size_t at = kSignatureSize; at + kChunkFraming <= bytes.size();) {
        const std::size_t length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - kChunkFraming) return false;
        const auto type = bytes.subspan(at + kTypeOffset, 4);
        if (length == kHeaderDataSize && std::equal(type.begin(), type.end(), "IHDR")) {
            size = {bigEndian32(bytes, at + kDataOffset), bigEndian32(bytes, at + kDataOffset + 4)};
            return true;
        }
        at += kChunkFraming + length;
    }
    return false;
}

void checkDecoded(std::span<const std::uint8_t> input) {
    const artwork::RgbaImage image = artwork::decodePng(input);
    if (image.isNull()) return;

    FUZZ_EXPECT(image.width >= 1 && image.width <= artwork::kMaxPngSide);
    FUZZ_EXPECT(image.height >= 1 && image.height <= artwork::kMaxPngSide);
    FUZZ_EXPECT(image.pixels.size() == static_cast<std::size_t>(4 * image.width * image.height));
    Size size;
    FUZZ_EXPECT(headerSize(input, size));
    FUZZ_EXPECT(size.width == static_cast<std::uint32_t>(image.width));
    FUZZ_EXPECT(size.height == static_cast<std::uint32_t>(image.height));
    FUZZ_EXPECT(artwork::decodePng(input) == image);  // decoding is repeatable
}

}  // namespace

void runOneInput(std::span<const std::uint8_t> input) {
    checkDecoded(input);
    checkDecoded(withCorrectCrcs(input));
}

}  // namespace fuzz
