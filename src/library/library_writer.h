// Writing library files: the generator's output and the tests' fixtures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "library/puzzle_record.h"

namespace library {

// The 16 header bytes, exactly as stored.
std::vector<std::uint8_t> encodeLibraryHeader(const LibraryHeader& header);

// A whole library file: the header with recordCount = records.size(), then the records.
std::vector<std::uint8_t> encodeLibrary(std::uint8_t fileLevel,
                                        std::span<const PuzzleRecord> records,
                                        std::uint32_t generatorSeed = 0);

struct WriteResult {
    bool ok = false;
    std::string error;  // names the path and the cause when !ok
};

// Writes bytes to path so that readers see either the old file or the whole
// new one: the bytes go to a temporary file in the same directory, which is
// flushed to disk and then renamed into place.
WriteResult writeFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes);

}  // namespace library
