// The puzzle library file format: one definition shared by the game's reader
// and the generator's writer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/level.h"

namespace library {

// A library file is a 16-byte header followed by recordCount records of 164
// bytes.  Integers are little-endian.
//
//   offset size field
//        0    4 magic          "SDKU" (0x554B4453 read as a 32-bit integer)
//        4    1 formatVersion  1
//        5    1 fileLevel      1..4 (Easy, Medium, Hard, Expert; core/level.h)
//        6    2 recordSize     164, signed
//        8    4 recordCount    signed; 0 or less means no puzzles
//       12    4 generatorSeed  low 32 bits of the seed the generator used
//                              (0 when unknown); the game never reads it
//       16      records        record n at 16 + n * 164
inline constexpr std::int32_t kMagic = 0x554B4453;
inline constexpr std::uint8_t kFormatVersion = 1;
inline constexpr std::int16_t kRecordSize = 164;
inline constexpr std::int64_t kHeaderSize = 16;
// The header fields that vary between files; magic, version and record size
// are fixed by the format.  The writer encodes it and the reader returns the one
// it validated.
struct LibraryHeader {
    std::uint8_t fileLevel = 1;
    std::int32_t recordCount = 0;
    std::uint32_t generatorSeed = 0;

    friend bool operator==(const LibraryHeader&, const LibraryHeader&) = default;
};

// One puzzle.  Cells are in row-major order, cell i (1..81) at index i - 1.
//   bytes   0..80  givens            0 = empty, 1..9 = given digit
//   bytes  81..161 solution          1..9
//   byte   162     givenCount        number of givens as the generator counted them
//   byte   163     hardestTechnique  technique code 1..11, 0 = none
// The game trusts a record as written and checks nothing inside it.
struct PuzzleRecord {
    std::array<std::uint8_t, 81> givens{};
    std::array<std::uint8_t, 81> solution{};
    std::uint8_t givenCount = 0;
    std::uint8_t hardestTechnique = 0;

    friend bool operator==(const PuzzleRecord&, const PuzzleRecord&) = default;
};
static_assert(sizeof(PuzzleRecord) == kRecordSize, "a record is stored byte for byte");

// The four library files, one per level; the empty text for any other level.
const char* puzzleFileName(std::int64_t level);

}  // namespace library
