// Validating a puzzle library file record by record, as `gridforge check` does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "check/spilled_sort.h"
#include "core/level.h"
#include "engine/solver.h"
#include "library/puzzle_record.h"

namespace gridforge {

// How many problems a check keeps to show; the rest are only counted, so a
// file of any size is checked in bounded memory.
inline constexpr std::size_t kProblemsKept = 20;

struct LibraryCheck {
    bool readable = false;              // the file opened and its header is valid
    core::Level level = 0;              // the file's level, once readable
    std::int64_t recordCount = 0;       // as the header claims
    std::int64_t recordsRead = 0;       // whole records found in the file and checked
    std::int64_t problemCount = 0;      // 0 for a sound file
    std::vector<std::string> problems;  // the first kProblemsKept of them
    std::vector<std::string> warnings;  // worth saying, not wrong by the format

    void addProblem(std::string text);
};

// Checks the header, the file size against the record count, every record
// present (recordProblems), and that no two records have the same givens; a
// record that repeats an earlier one is reported as such and not checked
// again.  Records are read a batch at a time and repeats found by a sort that
// spills to a temporary file (RepeatFinder), so memory is bounded whatever the
// size of the file; without a temporary file where one is needed, repeats are
// not looked for and that is a problem.  Warns when the file has the name of
// another level's library.  runEntries sizes the sorts' runs (SpilledSort).
LibraryCheck checkLibrary(const std::filesystem::path& path,
                          std::size_t runEntries = SpilledSort::kRunEntries);

// What is wrong with one record of a file of the given level: digits out of
// range, a solution that is not a valid grid, givens that disagree with it,
// not exactly one solution, a wrong givenCount, a hardestTechnique that
// differs from a fresh rating with the full ladder (or a puzzle the ladder
// cannot finish), and a technique whose level is not the file's.  The exact
// solver gives up after nodeBudget search nodes: uniqueness is then undecided.
std::vector<std::string> recordProblems(const library::PuzzleRecord& record, core::Level fileLevel,
                                        std::int64_t nodeBudget = kOutsideNodeBudget);

// The digit bytes of a record that are out of range: givens outside 0..9 and,
// with solutionToo, solution digits outside 1..9.
std::vector<std::string> digitProblems(const library::PuzzleRecord& record, bool solutionToo);

}  // namespace gridforge
