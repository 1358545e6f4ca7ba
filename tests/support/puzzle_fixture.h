// A small consistent puzzle and libraries of it, for tests of the game and its window.
#pragma once

#include <cstdint>
#include <vector>

#include "core/level.h"
#include "library/library_encoder.h"
#include "support/temp_directory.h"

namespace fixture {

// A valid solved grid: each row is the one above shifted by three (one within a band).
inline std::uint8_t solvedDigit(int position) {
    const int row = position / 9, column = position % 9;
    return static_cast<std::uint8_t>((row * 3 + row / 3 + column) % 9 + 1);
}

// Givens on every cell whose position is a multiple of three; the given count
// carries a tag so tests can tell records apart.
inline library::PuzzleRecord record(std::uint8_t tag, std::uint8_t technique) {
    library::PuzzleRecord out;
    for (int position = 0; position < 81; ++position) {
        out.solution[position] = solvedDigit(position);
        if (position % 3 == 0) out.givens[position] = solvedDigit(position);
    }
    out.givenCount = tag;
    out.hardestTechnique = technique;
    return out;
}

inline std::int64_t solutionOf(std::int64_t cell) {
    return solvedDigit(static_cast<int>(cell - 1));
}
inline std::int64_t wrongDigitFor(std::int64_t cell) {
    return solutionOf(cell) % 9 + 1;
}
inline bool isGiven(std::int64_t cell) {
    return (cell - 1) % 3 == 0;
}

// A library of the level with one record per tag.
inline void writeLibrary(const TempDirectory& directory, core::Level level,
                         const std::vector<std::uint8_t>& tags, std::uint8_t technique = 8) {
    std::vector<library::PuzzleRecord> records;
    for (const std::uint8_t tag : tags) records.push_back(record(tag, technique));
    directory.write(library::puzzleFileName(level),
                    library::encodeLibrary(static_cast<std::uint8_t>(level), records));
}

}  // namespace fixture
