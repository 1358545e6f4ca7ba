// Validating a puzzle library file record by record, as `gridforge check` does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "library/puzzle_record.h"

namespace gridforge {

struct LibraryCheck {
    bool readable = false;  // the file opened and its header is valid
    int level = 0;          // the file's level, once readable
    std::int64_t recordCount = 0;
    std::vector<std::string> problems;  // empty for a sound file
};

// Checks the header, the file size against the record count, every record
// (recordProblems) and that no two records have the same givens.
LibraryCheck checkLibrary(const std::filesystem::path& path);

// What is wrong with one record of a file of the given level: digits out of
// range, a solution that is not a valid grid, givens that disagree with it,
// not exactly one solution, a wrong givenCount, a hardestTechnique that
// differs from a fresh rating with the full ladder (or a puzzle the ladder
// cannot finish), and a technique whose level is not the file's.
std::vector<std::string> recordProblems(const library::PuzzleRecord& record, int fileLevel);

}  // namespace gridforge
