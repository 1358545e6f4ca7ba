// Encoding library files: the exact header bytes and a round trip through the reader.
#include "library/library_encoder.h"

#include <gtest/gtest.h>

#include "library/library_reader.h"
#include "support/temp_directory.h"

namespace {

TEST(EncodeLibraryHeader, WritesTheFieldsLittleEndian) {
    const auto header = library::encodeLibraryHeader({3, 0x01020304, 0xA1B2C3D4});
    // After the four magic bytes come version 1, the level, and the record size 164 in two bytes,
    // low byte first. The count and the last field have four different bytes each, so a swapped
    // order would show.
    const std::vector<std::uint8_t> expected = {'S', 'D', 'K', 'U', 1,    3,    164,  0,
                                                4,   3,   2,   1,   0xD4, 0xC3, 0xB2, 0xA1};
    EXPECT_EQ(header, expected);
}

TEST(EncodeLibrary, RoundTripsThroughTheReader) {
    std::vector<library::PuzzleRecord> records(2);
    // Setting the first given and the last solution cell means that a field stored at a shifted
    // offset would not read back equal.
    records[0].givens[0] = 5;
    records[0].solution[80] = 9;
    records[0].givenCount = 1;
    records[1].hardestTechnique = 11;
    const auto bytes = library::encodeLibrary(4, records, 77);
    ASSERT_EQ(bytes.size(), 16u + 2 * 164);

    TempDirectory dir;
    const auto file = library::openPuzzleLibrary(dir.write("expert.sdb", bytes));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(library::puzzleCount(file.get()), 2);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Fresh for each index, so nothing left from the record before can make the comparison
        // pass.
        library::PuzzleRecord read;
        ASSERT_TRUE(library::readPuzzleRecord(file.get(), static_cast<std::int64_t>(i), read));
        EXPECT_EQ(read, records[i]);
    }
}

}  // namespace
