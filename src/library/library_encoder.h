// Encoding library files: the writing half of the format, beside its reader,
// so that the format has one definition.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/level.h"
#include "library/puzzle_record.h"

namespace library {

// The 16 header bytes, exactly as stored.
std::vector<std::uint8_t> encodeLibraryHeader(const LibraryHeader& header);

// A whole library file: the header with recordCount = records.size(), then
// the records.  The level is stored in one byte, as it comes (1..4 for a
// file the game reads).
std::vector<std::uint8_t> encodeLibrary(core::Level fileLevel,
                                        std::span<const PuzzleRecord> records,
                                        std::uint32_t generatorSeed = 0);

}  // namespace library
