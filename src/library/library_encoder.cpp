// Encoding library files, little-endian fields written byte by byte so the
// result does not depend on the machine's byte order.
#include "library/library_encoder.h"

namespace library {
namespace {

// Turns a header and a span of records into the bytes of a library file, held in memory. Header
// fields go through a helper that emits the lowest byte first, so 164 in two bytes becomes 164, 0.
// The whole-file encoder starts from the header's bytes and appends the records behind them.
void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> encodeLibraryHeader(const LibraryHeader& header) {
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize);
    // The order of the appends is the format: magic at offset 0, version at 4, level at 5, record
    // size at 6, count at 8 and seed at 12.
    appendLittleEndian(out, static_cast<std::uint32_t>(kMagic), 4);
    out.push_back(kFormatVersion);
    out.push_back(header.fileLevel);
    appendLittleEndian(out, static_cast<std::uint32_t>(kRecordSize), 2);
    appendLittleEndian(out, static_cast<std::uint32_t>(header.recordCount), 4);
    appendLittleEndian(out, header.generatorSeed, 4);
    return out;
}

std::vector<std::uint8_t> encodeLibrary(core::Level fileLevel,
                                        std::span<const PuzzleRecord> records,
                                        std::uint32_t generatorSeed) {
    auto out = encodeLibraryHeader({static_cast<std::uint8_t>(fileLevel),
                                    static_cast<std::int32_t>(records.size()), generatorSeed});
    // Records are copied as they lie in memory, so a change to PuzzleRecord's layout changes the
    // file format.
    const auto* first = reinterpret_cast<const std::uint8_t*>(records.data());
    out.insert(out.end(), first, first + records.size_bytes());
    return out;
}

}  // namespace library
