// Fuzz target: arbitrary bytes as a puzzle library file, read the way a deal
// reads it, and every answer compared with what the bytes say.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/random_source.h"
#include "fuzz_target.h"
#include "library/library_reader.h"
#include "library_bytes.h"
#include "scratch_file.h"

namespace fuzz {

const char* const kTargetName = "library_file";

namespace {

// A record can be read when its index is in range and all its bytes are there.
bool recordIsReadable(Bytes bytes, std::int64_t index) {
    if (index < 0 || index >= claimedRecordCount(bytes)) return false;
    return recordOffset(index + 1) <= static_cast<std::int64_t>(bytes.size());
}

bool recordMatchesBytes(Bytes bytes, std::int64_t index, const library::PuzzleRecord& record) {
    const auto stored =
        bytes.subspan(static_cast<std::size_t>(recordOffset(index)), sizeof(library::PuzzleRecord));
    return std::memcmp(stored.data(), &record, stored.size()) == 0;
}

// Indexes worth asking for: both ends of the counted range, just outside it,
// the last whole record in the file and the first missing one, and extremes.
std::array<std::int64_t, 10> probeIndexes(Bytes bytes) {
    const std::int64_t count = claimedRecordCount(bytes);
    const std::int64_t whole = wholeRecords(bytes);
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

    const std::int64_t count = claimedRecordCount(bytes);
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
    if (header) FUZZ_EXPECT(header->recordCount == claimedRecordCount(bytes));
    FUZZ_EXPECT(library::puzzleCount(stream) == claimedRecordCount(bytes));
    std::fclose(stream);
}

}  // namespace

void runOneInput(Bytes input) {
    // One scratch file per process, so that the real path-based open runs on it.
    static ScratchFile scratch;
    scratch.replaceWith(input);

    const library::LibraryFile file = library::openPuzzleLibrary(scratch.path());
    FUZZ_EXPECT((file != nullptr) == headerIsValid(input));
    checkHeaderInMemory(input);
    if (!file) return;

    FUZZ_EXPECT(library::puzzleCount(file.get()) == claimedRecordCount(input));
    checkRecordReads(file.get(), input);
    checkRandomDeal(file.get(), input);
}

}  // namespace fuzz
