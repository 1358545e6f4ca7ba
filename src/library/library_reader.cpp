// Reading library files through stdio, decoding little-endian fields by hand
// so the result does not depend on the machine's byte order.
#include "library/library_reader.h"

#include <array>
#include <system_error>

#include "core/level.h"
#include "library/platform_file.h"

namespace library {
namespace {

// Reads n bytes at the current position; bytes beyond the end of the file stay 0.
template <std::size_t N>
std::array<std::uint8_t, N> readBytes(std::FILE* file) {
    // The zero fill gives bytes past a short read a defined value.
    std::array<std::uint8_t, N> bytes{};
    const std::size_t got = std::fread(bytes.data(), 1, N, file);
    (void)got;  // a short read leaves zeros, which fail the field's test
    return bytes;
}

std::uint8_t readUnsigned8(std::FILE* file) {
    return readBytes<1>(file)[0];
}

std::int16_t readSigned16(std::FILE* file) {
    const auto b = readBytes<2>(file);
    // The bytes widen to int before they are combined; the cast then restores the sign, so 255,
    // 255 reads as -1.
    return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

std::int32_t readSigned32(std::FILE* file) {
    const auto b = readBytes<4>(file);
    // Each byte is made unsigned 32-bit before shifting, because a top byte of 128 or more shifted
    // by 24 would not fit a signed int.
    const std::uint32_t value = std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) |
                                (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
    return static_cast<std::int32_t>(value);
}

bool isNonEmptyRegularFile(const std::filesystem::path& path) {
    // The error-code overloads turn a missing or unreadable path into false instead of an
    // exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

}  // namespace

std::filesystem::path resolvePuzzlePath(std::int64_t level, const PuzzleLocations& where) {
    const char* name = puzzleFileName(level);
    const std::filesystem::path programDirectory =
        where.programDirectory ? *where.programDirectory : runningProgramPath().parent_path();
    // An empty directory joined with the name would give a relative path, which resolves against
    // the working directory.
    if (!programDirectory.empty()) {
        const auto besideProgram = programDirectory / name;
        if (isNonEmptyRegularFile(besideProgram)) return besideProgram;
    }
    return where.fallbackDirectory / name;
}

LibraryFile openLibraryFile(const std::filesystem::path& path) {
    std::error_code error;
    // fopen succeeds on a directory under Linux; only regular files are libraries.
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    return LibraryFile(openForReading(path));
}

LibraryFile openPuzzleLibrary(const std::filesystem::path& path) {
    LibraryFile file = openLibraryFile(path);
    // A rejected header closes the file here, through the smart pointer's deleter.
    if (file && !readLibraryHeader(file.get())) file.reset();
    return file;
}

std::optional<LibraryHeader> readLibraryHeader(std::FILE* file) {
    // Only this first read seeks; the later ones continue from where the previous one stopped, so
    // their order must match the stored field order.
    if (!seekTo(file, 0) || readSigned32(file) != kMagic) return std::nullopt;
    if (readUnsigned8(file) != kFormatVersion) return std::nullopt;
    LibraryHeader header;
    header.fileLevel = readUnsigned8(file);
    if (!core::isLevel(header.fileLevel)) return std::nullopt;
    if (readSigned16(file) != kRecordSize) return std::nullopt;
    // The count is taken as stored, neither compared with the file's length nor tested for a
    // negative value.
    header.recordCount = readSigned32(file);
    header.generatorSeed = static_cast<std::uint32_t>(readSigned32(file));
    return header;
}

std::int64_t puzzleCount(std::FILE* file) {
    // Four bytes of magic, one of version, one of level and two of record size come before the
    // count.
    constexpr std::int64_t kCountOffset = 8;
    if (!seekTo(file, kCountOffset)) return 0;
    return readSigned32(file);
}

bool readPuzzleRecord(std::FILE* file, std::int64_t index, PuzzleRecord& record) {
    // The count is read from the file again on each call, and a zero or negative one rejects every
    // index.
    if (index < 0 || index >= puzzleCount(file)) return false;
    // Record 2 starts at 16 + 2 * 164 = 344. The seek is needed because reading the count moved
    // the position.
    if (!seekTo(file, kHeaderSize + index * kRecordSize)) return false;
    // A short read may already have overwritten part of record, so its contents are not to be used
    // after false.
    return std::fread(&record, 1, sizeof record, file) == sizeof record;
}

std::int64_t loadRandomPuzzle(std::FILE* file, PuzzleRecord& record, core::RandomSource& random) {
    const std::int64_t count = puzzleCount(file);
    // Leaves before drawing, so the random source is asked only for a positive bound.
    if (count <= 0) return -1;
    const std::int64_t index = random.below(count);
    return readPuzzleRecord(file, index, record) ? index : -1;
}

}  // namespace library
