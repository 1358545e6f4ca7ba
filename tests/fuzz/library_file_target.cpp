// Fuzz target: arbitrary bytes as a puzzle library file, read the way a deal
// reads it, and every answer compared with what the bytes say.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "core/level.h"
#include "core/random_source.h"
#include "fuzz_target.h"
#include "library/library_reader.h"

namespace fuzz {

const char* const kTargetName = "library_file";

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t kVersionOffset = 4;
constexpr std::size_t kLevelOffset = 5;
constexpr std::size_t kRecordSizeOffset = 6;
constexpr std::size_t kCountOffset = 8;

// Byte `offset` of the file, 0 beyond its end (as the reader's short reads are).
std::uint32_t byteAt(Bytes bytes, std::size_t offset) {
    return offset < bytes.size() ? bytes[offset] : 0U;
}

std::uint32_t littleEndian(Bytes bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= byteAt(bytes, offset + i) << (8 * i);
    return value;
}

// The header rules, written from the file layout independently of the reader.
bool headerIsValid(Bytes bytes) {
    const auto level = byteAt(bytes, kLevelOffset);
    return static_cast<std::int32_t>(littleEndian(bytes, 0, 4)) == library::kMagic &&
           byteAt(bytes, kVersionOffset) == library::kFormatVersion && core::isLevel(level) &&
           static_cast<std::int16_t>(littleEndian(bytes, kRecordSizeOffset, 2)) ==
               library::kRecordSize;
}

std::int64_t recordCountOf(Bytes bytes) {
    return static_cast<std::int32_t>(littleEndian(bytes, kCountOffset, 4));
}

std::int64_t recordOffset(std::int64_t index) {
    return library::kHeaderSize + index * library::kRecordSize;
}

// A record can be read when its index is in range and all its bytes are there.
bool recordIsReadable(Bytes bytes, std::int64_t index) {
    if (index < 0 || index >= recordCountOf(bytes)) return false;
    return recordOffset(index + 1) <= static_cast<std::int64_t>(bytes.size());
}

bool recordMatchesBytes(Bytes bytes, std::int64_t index, const library::PuzzleRecord& record) {
    const auto stored =
        bytes.subspan(static_cast<std::size_t>(recordOffset(index)), sizeof(library::PuzzleRecord));
    return std::memcmp(stored.data(), &record, stored.size()) == 0;
}

// One scratch file per process, rewritten for every input, so that the real
// path-based open runs on it.
class ScratchFile {
  public:
    ScratchFile() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/fuzzlibXXXXXX";
        descriptor_ = mkstemp(pattern.data());
        FUZZ_EXPECT(descriptor_ >= 0);
        path_ = pattern;
    }
    ~ScratchFile() {
        close(descriptor_);
        unlink(path_.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    void replaceWith(Bytes bytes) {
        FUZZ_EXPECT(ftruncate(descriptor_, 0) == 0);
        const auto written = pwrite(descriptor_, bytes.data(), bytes.size(), 0);
        FUZZ_EXPECT(written == static_cast<ssize_t>(bytes.size()));
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    int descriptor_ = -1;
    std::filesystem::path path_;
};

// Indexes worth asking for: both ends of the counted range, just outside it,
// the last whole record in the file and the first missing one, and extremes.
std::array<std::int64_t, 10> probeIndexes(Bytes bytes) {
    const std::int64_t count = recordCountOf(bytes);
    const std::int64_t whole =
        (static_cast<std::int64_t>(bytes.size()) - library::kHeaderSize) / library::kRecordSize;
    return {-1,
            0,
            1,
            count - 1,
            count,
            count + 1,
            whole - 1,
            whole,
            std::numeric_limits<std::int32_t>::max(),
            std::numeric_limits<std::int64_t>::min()};
}

void checkRecordReads(std::FILE* file, Bytes bytes) {
    for (const std::int64_t index : probeIndexes(bytes)) {
        library::PuzzleRecord record{};
        const bool read = library::readPuzzleRecord(file, index, record);
        FUZZ_EXPECT(read == recordIsReadable(bytes, index));
        if (read) FUZZ_EXPECT(recordMatchesBytes(bytes, index, record));
    }
}

// The draw is repeated with an identically seeded source to know which record
// the reader must have picked.
void checkRandomDeal(std::FILE* file, Bytes bytes) {
    const std::uint64_t seed = bytes.size();
    core::RandomSource random(seed);
    library::PuzzleRecord record{};
    const std::int64_t dealt = library::loadRandomPuzzle(file, record, random);

    const std::int64_t count = recordCountOf(bytes);
    if (count <= 0) {
        FUZZ_EXPECT(dealt == -1);
        return;
    }
    core::RandomSource replay(seed);
    const std::int64_t chosen = replay.below(count);
    FUZZ_EXPECT(dealt == (recordIsReadable(bytes, chosen) ? chosen : -1));
    if (dealt >= 0) FUZZ_EXPECT(recordMatchesBytes(bytes, dealt, record));
}

// The same header check on a stream over the bytes in memory.
void checkHeaderInMemory(Bytes bytes) {
    if (bytes.empty()) return;  // fmemopen needs a buffer of at least one byte
    std::FILE* stream = fmemopen(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), "rb");
    FUZZ_EXPECT(stream != nullptr);
    const auto header = library::readLibraryHeader(stream);
    FUZZ_EXPECT(header.has_value() == headerIsValid(bytes));
    if (header) FUZZ_EXPECT(header->recordCount == recordCountOf(bytes));
    FUZZ_EXPECT(library::puzzleCount(stream) == recordCountOf(bytes));
    std::fclose(stream);
}

}  // namespace

void runOneInput(Bytes input) {
    static ScratchFile scratch;
    scratch.replaceWith(input);

    const library::LibraryFile file = library::openPuzzleLibrary(scratch.path());
    FUZZ_EXPECT((file != nullptr) == headerIsValid(input));
    checkHeaderInMemory(input);
    if (!file) return;

    FUZZ_EXPECT(library::puzzleCount(file.get()) == recordCountOf(input));
    checkRecordReads(file.get(), input);
    checkRandomDeal(file.get(), input);
}

}  // namespace fuzz
